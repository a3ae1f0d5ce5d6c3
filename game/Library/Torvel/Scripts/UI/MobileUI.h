#pragma once
// The mobile player rig's on-screen controls: the driving schemes the player cycles through
// (the chosen one is remembered), and the action buttons wired to the rig's input. Exists on a
// phone only; on a desktop the object deactivates itself when it is created.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Mek {

class BaseControls;
class CarControllerInput;
class PlayerController;

class MobileUI : public engine::Behaviour {
public:
    static constexpr const char* ControlsIndexKey = "MobileControlsIndex";

    engine::Ref<CarControllerInput> UserInput;
    engine::Ref<Mek::PlayerController> PlayerController;
    engine::Ref<engine::Text> CurrentControlText;
    std::vector<engine::Ref<BaseControls>> AllControls;
    engine::Ref<engine::Button> NextGearBtn;
    engine::Ref<engine::Button> PrevGearBtn;
    engine::Ref<engine::Button> SwitchLightsBtn;
    engine::Ref<engine::Button> SwitchLeftTurnSignalBtn;
    engine::Ref<engine::Button> SwitchRightTurnSignalBtn;
    engine::Ref<engine::Button> SwitchAlarmBtn;
    engine::Ref<engine::Button> ConnectTrailerBtn;
    engine::Ref<engine::Button> ResetCarBtn;
    engine::Ref<engine::Button> ChangeViewBtn;
    engine::Ref<engine::Button> RestoreCarBtn;
    engine::Ref<engine::Button> RestartSceneBtn;
    engine::Ref<engine::Button> SetNextCarBtn;
    engine::Ref<engine::Button> ExitFromCar;
    int SelectedIndex = 0;
    engine::Ref<engine::Button> SelectNextControl;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void SelectControl(int index);
    void OnSelectNextControl();
};

// Builds the mobile controls under `root`: the three schemes (tilt, buttons, wheel), the
// scheme switch and the action buttons, feeding `input`.
void BuildMobileUI(engine::GameObject& root, CarControllerInput& input);

}  // namespace Mek
