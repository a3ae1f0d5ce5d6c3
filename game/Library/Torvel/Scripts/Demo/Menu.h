#pragma once
// The scene menu of the package's demo scenes: one button per scene, loading it by name; when
// the menu may hide, escape toggles it (a menu listing fewer than two scenes stays hidden) and
// on a desktop the cursor is locked while it is hidden. Split-screen play is not offered.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Library/Torvel/Scripts/Utils/SceneField.h"

namespace engine {
class Button;
}

namespace Mek {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Menu : public engine::Behaviour {
public:
    struct ButtonScene {
        engine::Ref<engine::Button> Btn;
        SceneField Scene;
    };

    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;
    engine::Ref<engine::GameObject> MainParent;
    engine::Ref<engine::GameObject> SplitScreenParent;
    engine::Ref<engine::GameObject> GamepadPlayer1;
    engine::Ref<engine::GameObject> GamepadPlayer2;
    engine::Ref<engine::GameObject> HelpTextGO;
    CursorLockMode CursorMode = CursorLockMode::Locked;

    static int LastSelectedGamepadP1();
    static void SetLastSelectedGamepadP1(int value);
    static int LastSelectedGamepadP2();
    static void SetLastSelectedGamepadP2(int value);
    // The cursor lock the menu asked for last (the window applies it where it can).
    static CursorLockMode CursorLockState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    int LoadableScenes() const;
};

}  // namespace Mek
