/*
 * Builds a menu screen's top bar and keeps it in step with the navigation. Build makes the widgets
 * and binds each button to a method through a weak handle; Init then sets the title and picks
 * which of the paired buttons show, from the navigation's current state. Popup buttons go straight
 * to the navigation, while back and home do so from the callback of an interstitial request. Init
 * has to run again when the navigation state changes, as nothing here watches it.
 */
#include "game/Scenes/TopScene/UpBarParent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/TopScene/MenuLayout.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UIButton.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"

namespace {

std::string UpperCase(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values. It
    // works byte by byte, so "Select Track" becomes "SELECT TRACK", but multi-byte letters are not
    // converted as letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// An empty or dead reference is skipped, so a bar may leave out some of these objects.
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(show);
    }
}

void OpenPopup(const char* name) {
    UISounds::PlaySound(Constants::ShowPopupSound);
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->PopUp(name);
    }
}

}  // namespace

void UpBarParent::Init(const std::optional<std::string>& title) {
    if (engine::Text* label = sceneTitleLabel.get()) {
        // Only a title passed in is put in upper case. The stored sceneTitle is not changed by it,
        // so a later Init without a title goes back to that one.
        label->SetText(title ? UpperCase(*title) : sceneTitle);
    }
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr) {
        return;
    }
    const bool canBack = navigation->CanBack();
    // Back and logo share the left end, and settings and home share one rectangle on the right, so
    // each pair is switched by one flag and its opposite.
    Show(backButton, canBack);
    Show(logoScene, !canBack);
    const bool home = navigation->IsCurrentHomeScene();
    Show(settingButton, home);
    Show(homeButton, !home);
}

// The text is shown as given, without upper case, and is not stored: the next Init replaces it.
void UpBarParent::SetTitle(const std::string& title) {
    if (engine::Text* label = sceneTitleLabel.get()) {
        label->SetText(title);
    }
}

// The callback captures nothing and looks the navigation up when it runs, so it still works if
// this bar has been destroyed while the interstitial was up. The outcome passed to it is ignored.
void UpBarParent::OnBack() {
    GameService::Instance().ShowAdInter(
        [](bool) {
            UISounds::PlaySound(Constants::SwitchBackSound);
            if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
                navigation->Close(false);
            }
        },
        false);
}

void UpBarParent::OnGoHome() {
    GameService::Instance().ShowAdInter(
        [](bool) {
            // Sound and navigation both wait for the callback, so the screen does not change
            // underneath the interstitial.
            UISounds::PlaySound(Constants::SwitchBackSound);
            if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
                navigation->GoHome();
            }
        },
        false);
}

void UpBarParent::OnMoreCash() {
    OpenPopup(ScenePath::NotEnoughCashPopup);
}

void UpBarParent::OnSettingPopup() {
    OpenPopup(ScenePath::SettingsPopup);
}

void UpBarParent::OnRatingPopup() {
    OpenPopup(ScenePath::RatingPopup);
}

void UpBarParent::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    sceneTitleLabel = remap.Remap(sceneTitleLabel);
    backButton = remap.Remap(backButton);
    logoScene = remap.Remap(logoScene);
    settingButton = remap.Remap(settingButton);
    homeButton = remap.Remap(homeButton);
}

UpBarParent& UpBarParent::Build(engine::GameObject& parent, std::string sceneTitle) {
    engine::GameObject& strip =
        MenuLayout::MakePanel(parent, "UpBar", {{0.0f, 0.88f}, {1.0f, 1.0f}},
                              engine::Color{0.04f, 0.05f, 0.08f, 0.9f})
            .gameObject();
    auto& bar = strip.AddComponent<UpBarParent>();
    bar.sceneTitle = std::move(sceneTitle);
    // The label reads bar.sceneTitle because the parameter was moved from just above.
    bar.sceneTitleLabel =
        MenuLayout::MakeLabel(strip, "Title", {{0.3f, 0.0f}, {0.7f, 1.0f}}, bar.sceneTitle, 34);
    bar.sceneTitleLabel->SetFontStyle(engine::FontStyle::Bold);
    const engine::Ref<UpBarParent> self(bar);
    // Turns a method into a click handler. It captures the Ref by value and checks it on each
    // click, so a handler that outlives the bar does nothing.
    const auto press = [self](void (UpBarParent::*action)()) {
        return [self, action] {
            if (UpBarParent* open = self.get()) {
                (open->*action)();
            }
        };
    };
    bar.backButton = MenuLayout::MakeButton(strip, "Back", {{0.01f, 0.12f}, {0.1f, 0.88f}}, "BACK",
                                            press(&UpBarParent::OnBack))
                         .gameObject();
    bar.logoScene =
        MenuLayout::MakeLabel(strip, "Logo", {{0.01f, 0.0f}, {0.2f, 1.0f}}, "BIKE RACE", 30)
            .gameObject();
    MenuLayout::MakeButton(strip, "Cash", {{0.62f, 0.12f}, {0.76f, 0.88f}}, "+ CASH",
                           press(&UpBarParent::OnMoreCash));
    MenuLayout::MakeButton(strip, "Rating", {{0.77f, 0.12f}, {0.87f, 0.88f}}, "RATE",
                           press(&UpBarParent::OnRatingPopup));
    bar.settingButton = MenuLayout::MakeButton(strip, "Setting", {{0.88f, 0.12f}, {0.99f, 0.88f}},
                                               "SETTINGS", press(&UpBarParent::OnSettingPopup))
                            .gameObject();
    // Same rectangle as the settings button: until Init has run, both are there on top of each
    // other.
    bar.homeButton = MenuLayout::MakeButton(strip, "Home", {{0.88f, 0.12f}, {0.99f, 0.88f}}, "HOME",
                                            press(&UpBarParent::OnGoHome))
                         .gameObject();
    return bar;
}
