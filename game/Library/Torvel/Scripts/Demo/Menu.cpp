/*
 * Runs a scene-picking menu: waking wires the buttons to load their scenes by name, and each frame
 * checks for escape to flip the main panel. The panel's own active flag is the record of whether
 * the menu is shown, and the wanted cursor mode is written alongside it. The chosen gamepads live
 * in PlayerPrefs, apart from any Menu instance.
 */
#include "game/Library/Torvel/Scripts/Demo/Menu.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

namespace {

// One value for the whole process, shared by all Menu instances; the last write wins, and it reads
// None until a menu sets another mode.
CursorLockMode& Cursor() {
    static CursorLockMode mode = CursorLockMode::None;
    return mode;
}

}  // namespace

int Menu::LastSelectedGamepadP1() {
    return engine::PlayerPrefs::GetInt("GamePadP1");
}
void Menu::SetLastSelectedGamepadP1(int value) {
    engine::PlayerPrefs::SetInt("GamePadP1", value);
}
int Menu::LastSelectedGamepadP2() {
    return engine::PlayerPrefs::GetInt("GamePadP2");
}
void Menu::SetLastSelectedGamepadP2(int value) {
    engine::PlayerPrefs::SetInt("GamePadP2", value);
}
CursorLockMode Menu::CursorLockState() {
    return Cursor();
}

int Menu::LoadableScenes() const {
    return static_cast<int>(std::count_if(ButtonScenes.begin(), ButtonScenes.end(), [](auto& b) {
        return engine::SceneManager::HasScene(b.Scene.SceneName);
    }));
}

void Menu::Awake() {
    if (MainParent) {
        MainParent->SetActive(!CanHideMainMenu);
    }
    if (!GameSettings::IsMobilePlatform()) {
        Cursor() = CanHideMainMenu ? CursorMode : CursorLockMode::None;
    }
    for (const ButtonScene& entry : ButtonScenes) {
        if (entry.Btn) {
            // The scene name is copied into the listener, so a click does not depend on
            // ButtonScenes staying unchanged.
            entry.Btn->onClick.AddListener(
                [name = entry.Scene.SceneName] { engine::SceneManager::LoadScene(name); });
        }
    }
    if (GameSettings::IsMobilePlatform() && HelpTextGO) {
        HelpTextGO->SetActive(false);
    }
}

void Menu::Start() {
    if (!InputHelper::InputSupportSplitScreen && SplitScreenParent) {
        SplitScreenParent->SetActive(false);
    }
}

void Menu::Update() {
    if (!CanHideMainMenu || !InputHelper::EscapeWasPresed() || !MainParent) {
        return;
    }
    // A hidden panel opens only with at least two loadable scenes, while a shown one always
    // closes: with three entries of which one is found, escape leaves it hidden.
    const bool show = !MainParent->activeSelf() && LoadableScenes() >= 2;
    MainParent->SetActive(show);
    if (!GameSettings::IsMobilePlatform()) {
        Cursor() = show ? CursorLockMode::None : CursorMode;
    }
}

void Menu::RemapReferences(const engine::ObjectRemap& remap) {
    for (ButtonScene& entry : ButtonScenes) {
        entry.Btn = remap.Remap(entry.Btn);
    }
    MainParent = remap.Remap(MainParent);
    SplitScreenParent = remap.Remap(SplitScreenParent);
    GamepadPlayer1 = remap.Remap(GamepadPlayer1);
    GamepadPlayer2 = remap.Remap(GamepadPlayer2);
    HelpTextGO = remap.Remap(HelpTextGO);
}

}  // namespace Mek
