#pragma once
// "SettingsPopup": the version, the music and sound sliders (acting at once on the kit's mixer
// and kept in the kit's save record, written when the popup closes) and one toggle per on-screen
// control type, each named as the type it picks. Read once when it wakes; cached afterwards.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class SettingsPopup final : public ZebController {
public:
    static constexpr const char* kVersion = "1.0.0";

    engine::Ref<engine::Text> version;
    engine::Ref<engine::Slider> music;
    engine::Ref<engine::Slider> sound;
    std::vector<engine::Ref<engine::Toggle>> controlToggles;

    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    static void RegisterScene();
};
