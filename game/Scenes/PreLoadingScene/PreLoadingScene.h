#pragma once
// A ten-second loading bar, then the main screen named in its data. Nothing in the game opens it.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class PreLoadingScene final : public ZebController {
public:
    static constexpr float kSeconds = 10.0f;
    engine::Ref<engine::Slider> slider;

    void OnEnable() override;
    void OnDisable() override;
    void OnSet(const std::any& data) override;
    float progress() const { return progress_; }
    const std::string& nextScene() const { return _nextScene; }

private:
    engine::Routine Fill();
    std::string _nextScene;
    float progress_ = 0.0f;
};
