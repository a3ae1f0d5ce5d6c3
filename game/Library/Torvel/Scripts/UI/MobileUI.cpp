/*
 * Runs the touch interface and can also build it from nothing. At run time Awake binds the
 * steering schemes to the input, and Start connects the buttons and shows the scheme remembered
 * from last time; after that the work is done by click handlers. BuildMobileUI creates the canvas,
 * the schemes and the buttons and stores them in the fields those two methods read. A button that
 * is absent is simply not connected, so a layout may offer fewer of them.
 */
#include "game/Library/Torvel/Scripts/UI/MobileUI.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/Demo/GameController.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/UI/AccelerometerControls.h"
#include "game/Library/Torvel/Scripts/UI/ButtonControls.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"
#include "game/Library/Torvel/Scripts/UI/MobileButtonsPanel.h"
#include "game/Library/Torvel/Scripts/UI/SettingsSwitches.h"
#include "game/Library/Torvel/Scripts/UI/SteerWheelControls.h"
#include "game/Library/Torvel/Scripts/UI/SteerWheelUI.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

void MobileUI::Awake() {
    // Off mobile the whole object is switched off before any scheme is bound to the input.
    if (!GameSettings::IsMobilePlatform()) {
        gameObject().SetActive(false);
        return;
    }
    for (const engine::Ref<BaseControls>& scheme : AllControls) {
        if (scheme) {
            scheme->Init(UserInput.get());
        }
    }
}

void MobileUI::Start() {
    // A reference that is already set wins; otherwise the controller is looked for among the
    // parents. BuildMobileUI leaves it unset and so depends on this search.
    if (!PlayerController) {
        PlayerController.Reset(GetComponentInParent<Mek::PlayerController>());
    }
    if (SelectNextControl) {
        SelectNextControl->onClick.AddListener([this] { OnSelectNextControl(); });
    }
    SelectedIndex = engine::PlayerPrefs::GetInt(ControlsIndexKey, 0);
    SelectControl(SelectedIndex);
    // Ignores a missing button. BuildMobileUI creates none for the turn signals or the trailer, so
    // those three calls do nothing in its layout.
    const auto wire = [](engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) {
            button->onClick.AddListener(std::move(action));
        }
    };
    // Turns a method of the input into a click handler. UserInput is read at the click, not
    // captured now, so the handler follows a later change of it and does nothing while it is
    // empty.
    const auto onInput = [this](void (CarControllerInput::*action)()) {
        return [this, action] {
            if (UserInput) {
                (UserInput.get()->*action)();
            }
        };
    };
    wire(NextGearBtn, onInput(&CarControllerInput::NextGear));
    wire(PrevGearBtn, onInput(&CarControllerInput::PrevGear));
    wire(SwitchLightsBtn, onInput(&CarControllerInput::SwitchLights));
    wire(SwitchLeftTurnSignalBtn, onInput(&CarControllerInput::SwitchLeftTurnSignal));
    wire(SwitchRightTurnSignalBtn, onInput(&CarControllerInput::SwitchRightTurnSignal));
    wire(SwitchAlarmBtn, onInput(&CarControllerInput::SwitchAlarm));
    wire(ConnectTrailerBtn, onInput(&CarControllerInput::ConnectTrailer));
    wire(ResetCarBtn, onInput(&CarControllerInput::ResetCar));
    wire(ChangeViewBtn, onInput(&CarControllerInput::ChangeView));
    wire(RestoreCarBtn, onInput(&CarControllerInput::RestoreCar));
    wire(RestartSceneBtn, [] {
        // The game controller is fetched at each click, so it need not exist when the interface
        // starts.
        if (GameController* game = GameController::Instance()) {
            game->RestartScene();
        }
    });
    wire(SetNextCarBtn, [] {
        if (GameController* game = GameController::Instance()) {
            game->SetNextCar();
        }
    });
    if (ExitFromCar) {
        // Decided once, here: the button is hidden and gets no handler if the player cannot leave
        // the car at this moment.
        const bool canExit = PlayerController && PlayerController->CanExitFromCar();
        ExitFromCar->gameObject().SetActive(canExit);
        if (canExit) {
            ExitFromCar->onClick.AddListener([this] {
                if (PlayerController) {
                    PlayerController->ExitFromCar();
                }
            });
        }
    }
}

// Turns on the scheme at this index and turns off the others, so two schemes never feed the input
// together. An index outside the list turns them all off and leaves the label unchanged.
void MobileUI::SelectControl(int index) {
    for (std::size_t i = 0; i < AllControls.size(); ++i) {
        if (AllControls[i]) {
            AllControls[i]->gameObject().SetActive(static_cast<int>(i) == index);
        }
    }
    if (index >= 0 && index < static_cast<int>(AllControls.size()) &&
        AllControls[static_cast<std::size_t>(index)] && CurrentControlText) {
        CurrentControlText->SetText(
            AllControls[static_cast<std::size_t>(index)]->gameObject().name());
    }
}

void MobileUI::OnSelectNextControl() {
    const int count = static_cast<int>(AllControls.size());
    // Nothing to choose from: keep the stored choice rather than invent one.
    if (count == 0) {
        return;
    }
    // The index came straight from the preferences and may be out of range, even negative; the
    // double remainder brings it back. With three schemes, 2 goes to 0, and -5 goes to -4, whose
    // remainder -1 becomes 2.
    SelectedIndex = ((SelectedIndex + 1) % count + count) % count;
    engine::PlayerPrefs::SetInt(ControlsIndexKey, SelectedIndex);
    SelectControl(SelectedIndex);
}

void MobileUI::RemapReferences(const engine::ObjectRemap& remap) {
    UserInput = remap.Remap(UserInput);
    PlayerController = remap.Remap(PlayerController);
    CurrentControlText = remap.Remap(CurrentControlText);
    for (auto& scheme : AllControls) {
        scheme = remap.Remap(scheme);
    }
    // The list holds the addresses of the fields so that each is replaced in place. A new button
    // field must be added to it, or it would keep pointing at the object it was copied from.
    for (engine::Ref<engine::Button>* button :
         {&NextGearBtn, &PrevGearBtn, &SwitchLightsBtn, &SwitchLeftTurnSignalBtn,
          &SwitchRightTurnSignalBtn, &SwitchAlarmBtn, &ConnectTrailerBtn, &ResetCarBtn,
          &ChangeViewBtn, &RestoreCarBtn, &RestartSceneBtn, &SetNextCarBtn, &ExitFromCar,
          &SelectNextControl}) {
        *button = remap.Remap(*button);
    }
}

namespace {

// Both anchors are the same point, so the size is fixed and does not follow the parent's. With the
// pivot in the middle, position is the distance from that anchor to the centre of the rectangle.
engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchor, const engine::Vector2& position,
                            const engine::Vector2& size) {
    engine::GameObject& object = engine::GameObject::CreateChild(parent, name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Makes a square, mostly transparent button. The type defaults to a plain click button; the
// driving controls ask for ButtonCustom because they must know how long they are held.
template <class T = engine::Button>
T& Key(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
       const engine::Vector2& position, float size = 120.0f) {
    engine::RectTransform& rect = Rect(parent, name, anchor, position, {size, size});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
    auto& button = rect.gameObject().AddComponent<T>();
    button.SetTargetGraphic(&image);
    return button;
}

// Carries the four new buttons to the caller, which stores them in its own scheme's fields. The
// schemes share no buttons.
struct Pedals {
    ButtonCustom* acceleration;
    ButtonCustom* brake;
    ButtonCustom* handBrake;
    ButtonCustom* boost;
};

// Everything hangs from the bottom right corner, so a negative x moves inwards. The accelerator
// covers 20 to 180 units from the edge, the brake 210 to 350 and the handbrake 385 to 495; boost
// sits above the accelerator, starting at a height of 235 where that one ends at 190.
Pedals AddPedals(engine::GameObject& scheme) {
    return {&Key<ButtonCustom>(scheme, "Acceleration", {1, 0}, {-100, 110}, 160),
            &Key<ButtonCustom>(scheme, "BrakeReverse", {1, 0}, {-280, 100}, 140),
            &Key<ButtonCustom>(scheme, "HandBrake", {1, 0}, {-440, 90}, 110),
            &Key<ButtonCustom>(scheme, "Boost", {1, 0}, {-100, 290}, 110)};
}

engine::GameObject& Scheme(engine::GameObject& canvas, const std::string& name) {
    engine::RectTransform& rect = Rect(canvas, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Moving the anchors to opposite corners makes the zero size mean no difference from the
    // parent, so the scheme fills the canvas and its own children can anchor to the screen's
    // corners.
    rect.SetAnchors({0, 0}, {1, 1});
    return rect.gameObject();
}

}  // namespace

// Only creates objects and fills in references; the click handlers are added later by Start.
void BuildMobileUI(engine::GameObject& root, CarControllerInput& input) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Draws this canvas over those with a lower order.
    canvas.SetSortingOrder(20);
    root.AddComponent<engine::CanvasScaler>();
    auto& ui = root.AddComponent<MobileUI>();
    ui.UserInput.Reset(&input);

    // The scheme's name is also what the player reads, since SelectControl shows the object's name
    // as the current control.
    engine::GameObject& tilt = Scheme(root, "Accelerometer");
    auto& tiltControls = tilt.AddComponent<AccelerometerControls>();
    const Pedals tiltPedals = AddPedals(tilt);
    tiltControls.AccelerationBtn.Reset(tiltPedals.acceleration);
    tiltControls.BrakeReverseBtn.Reset(tiltPedals.brake);
    tiltControls.HandBrakeBtn.Reset(tiltPedals.handBrake);
    tiltControls.BoostBtn.Reset(tiltPedals.boost);

    engine::GameObject& buttons = Scheme(root, "Buttons");
    auto& buttonControls = buttons.AddComponent<ButtonControls>();
    const Pedals buttonPedals = AddPedals(buttons);
    buttonControls.AccelerationBtn.Reset(buttonPedals.acceleration);
    buttonControls.BrakeReverseBtn.Reset(buttonPedals.brake);
    buttonControls.HandBrakeBtn.Reset(buttonPedals.handBrake);
    buttonControls.BoostBtn.Reset(buttonPedals.boost);
    // Steering sits at the bottom left, away from the pedals. The two buttons cover 35 to 185 and
    // 215 to 365 units from the edge, which leaves a gap of 30 between them.
    buttonControls.LeftSteerBtn.Reset(&Key<ButtonCustom>(buttons, "Left", {0, 0}, {110, 110}, 150));
    buttonControls.RightSteerBtn.Reset(
        &Key<ButtonCustom>(buttons, "Right", {0, 0}, {290, 110}, 150));

    engine::GameObject& wheel = Scheme(root, "SteerWheel");
    auto& wheelControls = wheel.AddComponent<SteerWheelControls>();
    const Pedals wheelPedals = AddPedals(wheel);
    wheelControls.AccelerationBtn.Reset(wheelPedals.acceleration);
    wheelControls.BrakeReverseBtn.Reset(wheelPedals.brake);
    wheelControls.HandBrakeBtn.Reset(wheelPedals.handBrake);
    wheelControls.BoostBtn.Reset(wheelPedals.boost);
    engine::RectTransform& wheelRect = Rect(wheel, "Wheel", {0, 0}, {200, 200}, {280, 280});
    wheelRect.gameObject().AddComponent<engine::Image>().SetColor(
        engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
    wheelControls.SteerWheelUI.Reset(&wheelRect.gameObject().AddComponent<SteerWheelUI>());

    // The order matters: the saved choice is an index into this list, so reordering it changes
    // what a stored number selects. The first entry is the one used when nothing has been saved.
    ui.AllControls = {engine::Ref<BaseControls>(&tiltControls),
                      engine::Ref<BaseControls>(&buttonControls),
                      engine::Ref<BaseControls>(&wheelControls)};
    ui.SelectNextControl.Reset(&Key(root, "SelectNextControl", {0.5f, 1}, {0, -60}, 90));
    engine::RectTransform& label = Rect(root, "CurrentControl", {0.5f, 1}, {0, -130}, {400, 40});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    // The label must not catch touches meant for what lies under it.
    text.SetRaycastTarget(false);
    ui.CurrentControlText.Reset(&text);
    ui.ChangeViewBtn.Reset(&Key(root, "ChangeView", {1, 1}, {-70, -70}, 90));
    ui.ResetCarBtn.Reset(&Key(root, "ResetCar", {1, 1}, {-180, -70}, 90));
    ui.SwitchLightsBtn.Reset(&Key(root, "SwitchLights", {1, 1}, {-290, -70}, 90));
    ui.ExitFromCar.Reset(&Key(root, "ExitFromCar", {0, 1}, {70, -70}, 90));

    // The extra buttons slide down from above the top edge.
    engine::RectTransform& panelRect = Rect(root, "ButtonsPanel", {0.5f, 1}, {0, 150}, {700, 120});
    auto& panel = panelRect.gameObject().AddComponent<MobileButtonsPanel>();
    // The panel is 120 high and placed by its centre, so at 150 it covers 90 to 210 units above
    // the top edge, out of sight. At -200 it covers 140 to 260 below it.
    panel.CloseY = 150.0f;
    panel.OpenY = -200.0f;
    engine::GameObject& extras = panelRect.gameObject();
    // The open and close buttons share one place, which works because Show leaves only one of them
    // active. They belong to the root, not to the panel, so they stay put while it slides.
    panel.OpenButton.Reset(&Key(root, "OpenPanel", {0.5f, 1}, {-200, -60}, 70));
    panel.CloseButton.Reset(&Key(root, "ClosePanel", {0.5f, 1}, {-200, -60}, 70));
    ui.NextGearBtn.Reset(&Key(extras, "NextGear", {0, 0.5f}, {60, 0}, 90));
    ui.PrevGearBtn.Reset(&Key(extras, "PrevGear", {0, 0.5f}, {160, 0}, 90));
    ui.SwitchAlarmBtn.Reset(&Key(extras, "SwitchAlarm", {0, 0.5f}, {260, 0}, 90));
    ui.RestoreCarBtn.Reset(&Key(extras, "RestoreCar", {0, 0.5f}, {360, 0}, 90));
    ui.RestartSceneBtn.Reset(&Key(extras, "RestartScene", {0, 0.5f}, {460, 0}, 90));
    ui.SetNextCarBtn.Reset(&Key(extras, "SetNextCar", {0, 0.5f}, {560, 0}, 90));
    // The first pass makes the frame rate switch and the second the quality switch. Both take
    // their label through a field called CurrentFpsText.
    for (const bool quality : {false, true}) {
        engine::RectTransform& rect = Rect(extras, quality ? "Quality" : "MaxFps", {1, 0.5f},
                                           {quality ? -90.0f : -250.0f, 0.0f}, {150, 90});
        rect.gameObject().AddComponent<engine::Image>().SetColor(
            engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
        engine::RectTransform& label =
            Rect(rect.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {150, 90});
        auto& text = label.gameObject().AddComponent<engine::Text>();
        // Lets a tap on the words reach the image behind them.
        text.SetRaycastTarget(false);
        if (quality) {
            rect.gameObject().AddComponent<QualitySwitch>().CurrentFpsText.Reset(&text);
        } else {
            rect.gameObject().AddComponent<TargetFrameSwitch>().CurrentFpsText.Reset(&text);
        }
    }
}

}  // namespace Mek
