#pragma once
// The standings popup "FullResultPopup" over the result popup: one row per racer of the race,
// finished or not, in place order.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class FullResultPopup : public ZebController {
public:
    static constexpr const char* kSceneName = "FullResultPopup";

    // The row template (a LeaderboardItem, kept inactive) and the list the rows go under.
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::Transform> content;

    void OnEnable() override;
    void OnDisable() override;
    void OnBack();
    void ReloadUI();
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    static void RegisterScene();
};
