#pragma once
// The top bar of a menu screen: the screen's title, a back button (or the game's logo on a
// stack's root screen), a home button (or, on the home screen, the settings button), a cash
// button and a rating button. Each screen sets it up with Init after its show motion. Every
// button plays its sound and goes through the navigation manager; back and home first ask for
// an interstitial and go on whatever its outcome.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UpBarParent final : public engine::Behaviour {
public:
    std::string sceneTitle;
    engine::Ref<engine::Text> sceneTitleLabel;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> logoScene;
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::GameObject> homeButton;

    // The title in upper case (no title: sceneTitle as it stands), then which buttons show.
    void Init(const std::optional<std::string>& title = std::nullopt);
    void SetTitle(const std::string& title);

    void OnBack();
    void OnGoHome();
    void OnMoreCash();
    void OnSettingPopup();
    void OnRatingPopup();

    void RemapReferences(const engine::ObjectRemap& remap) override;

    // A bar across the top of parent (a screen's canvas object), with every button wired. Its
    // buttons are named "UpBar/Back", "UpBar/Home", "UpBar/Setting", "UpBar/Cash" and
    // "UpBar/Rating" under parent.
    static UpBarParent& Build(engine::GameObject& parent, std::string sceneTitle);
};
