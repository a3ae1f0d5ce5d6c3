// The on-screen controls: the stick's scaling, tilt steering's dead zone and full lock, the
// wheel's output and its return, the remembered scheme, and a held button released when it is
// disabled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/UI/AccelerometerControls.h"
#include "game/Library/Torvel/Scripts/UI/ButtonControls.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"
#include "game/Library/Torvel/Scripts/UI/MobileButtonsPanel.h"
#include "game/Library/Torvel/Scripts/UI/MobileStickUI.h"
#include "game/Library/Torvel/Scripts/UI/MobileUI.h"
#include "game/Library/Torvel/Scripts/UI/SettingsSwitches.h"
#include "game/Library/Torvel/Scripts/UI/SteerWheelUI.h"
#include "support/TestWorld.h"

namespace torvel_test {
namespace {

// Each axis loses a dead zone of 30 and is divided by 230. A drag of 200 gives 170 / 230, about
// 0.74, and 500 gives the same because the travel stops at 200. The first case is about 32 long
// yet yields zero, so the dead zone applies per axis and not to the length.
TEST(MobileStickUI, TheFullRadiusGivesLessThanOne) {
    testing_support::TestWorld world;
    auto& stick = engine::GameObject::Create("Stick").AddComponent<Mek::MobileStickUI>();
    const struct {
        engine::Vector2 drag;
        engine::Vector2 expected;
    } cases[] = {{{20.0f, -25.0f}, {0.0f, 0.0f}},
                 {{200.0f, 0.0f}, {170.0f / 230.0f, 0.0f}},
                 {{500.0f, 0.0f}, {170.0f / 230.0f, 0.0f}},
                 {{0.0f, -130.0f}, {0.0f, -100.0f / 230.0f}}};
    for (const auto& c : cases) {
        engine::PointerEventData end(nullptr);
        // Ending the drag recentres the stick, so no case starts from the offset of the one
        // before.
        stick.OnEndDrag(end);
        stick.Move(c.drag);
        EXPECT_NEAR(stick.InputValue().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(stick.InputValue().y, c.expected.y, 1e-5f);
    }
    engine::PointerEventData begin(nullptr);
    stick.OnBeginDrag(begin);
    EXPECT_TRUE(stick.IsPressed());
    // The last case left the stick pushed down. Hiding it must clear both the press and the value,
    // since no end of the drag will arrive to do it.
    stick.gameObject().SetActive(false);
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.InputValue(), (engine::Vector2{0.0f, 0.0f}));
}

TEST(AccelerometerControls, TiltBeyondTheDeadZoneReachesFullLock) {
    testing_support::TestWorld world;
    auto& tilt = engine::GameObject::Create("Tilt").AddComponent<Mek::AccelerometerControls>();
    // The reading times 90 is the tilt in degrees. The first 5 are ignored and the next 45 are
    // stretched over the 90 degrees of lock, so 27.5 gives (27.5 - 5) * 2 = 45. A reading of -0.9
    // means -81 degrees and is held at -90.
    const struct {
        float x;
        float angle;
    } cases[] = {{0.0f, 0.0f},           {5.0f / 90.0f, 0.0f},   {-5.0f / 90.0f, 0.0f},
                 {27.5f / 90.0f, 45.0f}, {50.0f / 90.0f, 90.0f}, {-0.9f, -90.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(tilt.TiltAngle(c.x), c.angle, 1e-3f) << c.x;
    }
}

TEST(SteerWheelUI, TurningCounterClockwiseSteersLeftAndReleasedItCentres) {
    testing_support::TestWorld world;
    auto& wheel = engine::GameObject::Create("Wheel").AddComponent<Mek::SteerWheelUI>();
    wheel.CurrentSteerAngle = 90.0f;
    // While the wheel is held it does not turn back by itself, so the angle set above survives the
    // step.
    wheel.WheelIsPressed = true;
    wheel.PrevTouchPos = {0.0f, 0.0f};  // no movement measured this frame
    world.Step();
    // A positive angle is a turn to the left and gives a negative output; 90 degrees yield half,
    // so full output lies at 180.
    EXPECT_NEAR(wheel.HorizontalControl(), -0.5f, 1e-5f);
    wheel.WheelIsPressed = false;
    // Each step takes off 36 degrees, so 90 are gone in the third one. The remaining steps show
    // that the wheel stays at the centre and does not swing past it.
    world.Step(6, 0.1);  // 360 degrees a second
    EXPECT_NEAR(wheel.CurrentSteerAngle, 0.0f, 1e-3f);
    EXPECT_NEAR(wheel.HorizontalControl(), 0.0f, 1e-5f);
}

TEST(ButtonCustom, DisablingAHeldButtonReleasesIt) {
    testing_support::TestWorld world;
    auto& button = engine::GameObject::Create("Pedal").AddComponent<Mek::ButtonCustom>();
    int ups = 0;
    int exits = 0;
    button.OnPointerUpAction.Add([&] { ++ups; });
    button.OnPointerExitAction.Add([&] { ++exits; });
    engine::PointerEventData pointer(nullptr);
    button.OnPointerEnter(pointer);
    button.OnPointerDown(pointer);
    ASSERT_TRUE(button.Pressed());
    // No pointer event follows when a button vanishes under the finger, so it has to raise both
    // the release and the exit itself. Without them a pedal's listeners would go on as if it were
    // held.
    button.gameObject().SetActive(false);
    EXPECT_FALSE(button.Pressed());
    EXPECT_FALSE(button.PointerEnter());
    // Each action fires once and no more, so listeners can pair every press with a single release.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(exits, 1);
}

// Index of the first scheme that is switched on, or -1 when none is.
int ActiveScheme(const Mek::MobileUI& ui) {
    for (std::size_t i = 0; i < ui.AllControls.size(); ++i) {
        if (ui.AllControls[i]->gameObject().activeSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A world on a phone platform with the touch controls built and one input for them to feed. The
// world comes first, because the constructor creates its objects in it.
struct PhoneUI {
    testing_support::TestWorld world;
    Mek::CarControllerInput* input = nullptr;
    Mek::MobileUI* ui = nullptr;

    PhoneUI() {
        // The platform has to change before the controls are built, since they hide themselves
        // when they wake on a desktop.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        input = &engine::GameObject::Create("Input").AddComponent<Mek::CarControllerInput>();
        ui = &Build();
    }
    // The platform is global to the process, so it is put back or later tests would run as if on a
    // phone.
    ~PhoneUI() { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }
    // Another start of the controls, as the next run makes them.
    Mek::MobileUI& Build() {
        // The earlier controls are not removed, and the ui member still points to them. Callers
        // that want the new ones must use the returned reference.
        engine::GameObject& root = engine::GameObject::Create("MobileUI");
        root.SetActive(false);
        Mek::BuildMobileUI(root, *input);
        root.SetActive(true);
        world.Step();
        return *root.GetComponent<Mek::MobileUI>();
    }
};

TEST(MobileUI, SchemesCycleAndTheNextRunStartsWithTheLastChosen) {
    PhoneUI phone;
    ASSERT_EQ(phone.ui->AllControls.size(), 3u);
    EXPECT_EQ(ActiveScheme(*phone.ui), 0);
    // The choice wraps from 2 back to 0 and stops at 1 on purpose: a fresh start gives 0, so
    // finding 1 in the next build proves that it was remembered.
    for (const int expected : {1, 2, 0, 1}) {
        phone.ui->OnSelectNextControl();
        EXPECT_EQ(ActiveScheme(*phone.ui), expected);
    }
    EXPECT_EQ(ActiveScheme(phone.Build()), 1);
}

TEST(MobileUI, AFingerSlidingOntoBoostSwitchesItOnAndLiftingReleasesTheThrottle) {
    PhoneUI phone;
    phone.ui->OnSelectNextControl();
    // The cast yields null if the second scheme is of another type, and the assertion then ends
    // the test before the pointer is used.
    auto* scheme = dynamic_cast<Mek::ButtonControls*>(phone.ui->AllControls[1].get());
    ASSERT_NE(scheme, nullptr);
    engine::PointerEventData finger(nullptr);
    scheme->AccelerationBtn->OnPointerDown(finger);
    EXPECT_FLOAT_EQ(phone.input->Acceleration(), 1.0f);
    // Boost and steering react to the finger entering and leaving, not to a press, so a finger
    // that slides across from the pedal is enough.
    scheme->BoostBtn->OnPointerEnter(finger);
    EXPECT_TRUE(phone.input->Boost());
    scheme->AccelerationBtn->OnPointerUp(finger);
    EXPECT_FLOAT_EQ(phone.input->Acceleration(), 0.0f);
    scheme->LeftSteerBtn->OnPointerEnter(finger);
    EXPECT_FLOAT_EQ(phone.input->TargetHorizontal(), -1.0f);
    scheme->LeftSteerBtn->OnPointerExit(finger);
    EXPECT_FLOAT_EQ(phone.input->TargetHorizontal(), 0.0f);
}

TEST(MobileUI, OnADesktopTheControlsAreHidden) {
    // PhoneUI would switch to a phone platform, so this test builds the controls itself and leaves
    // the platform alone.
    testing_support::TestWorld world;
    auto& input = engine::GameObject::Create("Input").AddComponent<Mek::CarControllerInput>();
    engine::GameObject& root = engine::GameObject::Create("MobileUI");
    root.SetActive(false);
    Mek::BuildMobileUI(root, input);
    root.SetActive(true);
    // There is no step in between, so the controls must switch themselves off while they are being
    // activated.
    EXPECT_FALSE(root.activeSelf());
}

TEST(MobileButtonsPanel, APanelLeftOpenOpensAtOnceAndAClosedOneSlides) {
    PhoneUI phone;
    auto* panel = phone.ui->GetComponentInChildren<Mek::MobileButtonsPanel>(true);
    ASSERT_NE(panel, nullptr);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, panel->CloseY);
    panel->OpenButton->onClick.Invoke();
    // The open state changes with the click, while the panel itself needs several frames to get
    // there.
    EXPECT_TRUE(Mek::MobileButtonsPanel::ButtonsPanelIsOpen());
    phone.world.Step();
    EXPECT_GT(rect->anchoredPosition().y, panel->OpenY);  // sliding, not there yet
    phone.world.Step(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, panel->OpenY);

    // Nobody clicks this time. Build runs a single step, which was not enough for the slide above,
    // so a panel already at OpenY must have been placed there directly.
    Mek::MobileUI& next = phone.Build();
    auto* reopened = next.GetComponentInChildren<Mek::MobileButtonsPanel>(true);
    EXPECT_FLOAT_EQ(reopened->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                    reopened->OpenY);
}

TEST(SettingsSwitches, FrameRateAndQualityCycle) {
    PhoneUI phone;
    auto* frames = phone.ui->GetComponentInChildren<Mek::TargetFrameSwitch>(true);
    auto* quality = phone.ui->GetComponentInChildren<Mek::QualitySwitch>(true);
    ASSERT_TRUE(frames != nullptr && quality != nullptr);
    engine::PointerEventData click(nullptr);
    // The switch has two settings: the first click leaves 60 for 30 and the second one returns to
    // it.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    frames->OnPointerClick(click);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(frames->CurrentFpsText->text(), "Max FPS: 30");
    frames->OnPointerClick(click);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    const int levels = engine::QualitySettings::levelCount();
    ASSERT_GT(levels, 0);
    const int start = engine::QualitySettings::GetQualityLevel();
    // The expected level wraps at the count, whatever that is: with three levels and a start at 1
    // the clicks give 2, 0 and 1. The last click always lands on the starting level, which is why
    // the text is checked against that name.
    for (int i = 1; i <= levels; ++i) {
        quality->OnPointerClick(click);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), (start + i) % levels);
    }
    EXPECT_EQ(quality->CurrentFpsText->text(),
              "Quality: " + engine::QualitySettings::names()[static_cast<std::size_t>(start)]);
}

TEST(MobileUI, ThePhonesRigTemplateCarriesControlsFeedingItsInput) {
    testing_support::TestWorld world;
    // PhoneUI is not used because it brings controls and an input of its own, and here both have
    // to come with the player rig.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Mek::PlayerController& rig = Mek::PlayerController::GetOrCreatePlayerController();
    auto* ui = rig.GetComponentInChildren<Mek::MobileUI>(true);
    auto* input = rig.GetComponentInChildren<Mek::CarControllerInput>(true);
    ASSERT_TRUE(ui != nullptr && input != nullptr);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    // The controls must feed the input inside the same rig, and so must each of the schemes
    // checked below; one wired elsewhere would leave the player's touches without effect.
    EXPECT_EQ(ui->UserInput.get(), input);
    ASSERT_EQ(ui->AllControls.size(), 3u);
    for (const auto& scheme : ui->AllControls) {
        EXPECT_EQ(scheme->UserInput(), input);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace torvel_test
