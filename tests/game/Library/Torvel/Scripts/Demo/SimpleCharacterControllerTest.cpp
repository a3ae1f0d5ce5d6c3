// The walking character without an input says so; leaving a car with its steering wheel on
// the left puts the character on the left, facing the car's way; the scene menu's escape key.
#include "game/Library/Torvel/Scripts/Demo/SimpleCharacterController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Demo/CharacterInput.h"
#include "game/Library/Torvel/Scripts/Demo/Menu.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

namespace Vec3 = engine::Vec3;

// The controller is added with its Input left empty, and the first step must report that in the
// log. The tests in this file share BikeRig for the world and its log; the next one also uses its
// bike as the car being left.
TEST(SimpleCharacterController, WithoutAnInputItSaysSo) {
    BikeRig rig;
    engine::GameObject::Create("Walker").AddComponent<Mek::SimpleCharacterController>();
    rig.Step();
    EXPECT_TRUE(
        rig.world.log().Has(engine::LogType::Error, {"Input for CharacterController is null"}));
}

TEST(SimpleCharacterController, LeavingACarPutsTheCharacterOnTheSteeringWheelsSide) {
    BikeRig rig;
    Mek::BikeController& car = *rig.bike;
    // The sign of the wheel's x decides the side: a wheel at -0.4 puts the character on the left,
    // one at 0.4 on the right.
    const struct {
        float wheelX;
        float side;
    } cases[] = {{-0.4f, -1.0f}, {0.4f, 1.0f}};
    engine::GameObject& wheel = engine::GameObject::CreateChild(car.gameObject(), "SteeringWheel");
    engine::GameObject& view = engine::GameObject::Create("View");
    // The walker is never given a camera by hand, yet its Camera is used below, so this tagged one
    // has to be in the scene before the first step.
    view.SetTag("MainCamera");
    view.AddComponent<engine::Camera>();
    engine::GameObject& person = engine::GameObject::Create("Walker");
    person.AddComponent<engine::CapsuleCollider>().SetRadius(0.4f);
    auto& walker = person.AddComponent<Mek::SimpleCharacterController>();
    walker.Input.Reset(&person.AddComponent<Mek::CharacterInput>());
    rig.Step();
    for (const auto& c : cases) {
        // The wheel is moved between cases on the same car, so the side has to be worked out at
        // each exit and not remembered.
        wheel.transform().SetLocalPosition({c.wheelX, 0.5f, 0.0f});
        // The character is inactive while riding, and leaving the car has to switch it back on.
        person.SetActive(false);
        walker.OnExitFromCar(&car);
        ASSERT_TRUE(person.activeSelf());
        const engine::Vector3 offset = person.transform().position() - car.transform().position();
        // The sideways distance is the capsule radius plus half the car's width, which sets the
        // character right beside the body. With a half width of 0.3 it would be 0.4 + 0.3 = 0.7,
        // negative on the left.
        EXPECT_NEAR(Vec3::Dot(offset, car.transform().right()),
                    c.side * (0.4f + car.bounds().extents.x), 1e-3f);
        // Two unit vectors with a dot product of 1 point the same way, so this checks the heading.
        EXPECT_NEAR(Vec3::Dot(person.transform().forward(), car.transform().forward()), 1.0f,
                    1e-4f);
        EXPECT_EQ(walker.Camera->transform().parent(), walker.CameraParent.get());
    }
}

TEST(Menu, EscapeTogglesAMenuOfTwoScenesButNotOfOne) {
    BikeRig rig;
    engine::InputSystem::current().AddKeyboard();
    engine::SceneManager::RegisterScene("MenuTestA", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("MenuTestB", [](engine::Scene&) {});
    engine::GameObject& root = engine::GameObject::Create("Menu");
    // Kept inactive until the options and the scene list are set, because the menu already acts on
    // them when it wakes: the main part must be hidden straight after activation.
    root.SetActive(false);
    engine::GameObject& main = engine::GameObject::CreateChild(root, "Main");
    auto& menu = root.AddComponent<Mek::Menu>();
    menu.CanHideMainMenu = true;
    menu.MainParent.Reset(&main);
    menu.ButtonScenes.push_back({nullptr, {"MenuTestA"}});
    root.SetActive(true);
    EXPECT_FALSE(main.activeSelf());
    EXPECT_EQ(Mek::Menu::CursorLockState(), Mek::CursorLockMode::Locked);
    // The release gets a step of its own, so that the next call counts as a new press and not as a
    // key still held.
    const auto escape = [&] {
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{engine::Key::Escape, true});
        rig.Step();
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{engine::Key::Escape, false});
        rig.Step();
    };
    escape();
    EXPECT_FALSE(main.activeSelf()) << "one scene: nothing to choose";
    // Added while the menu is running, so the number of scenes has to be looked up at each press.
    menu.ButtonScenes.push_back({nullptr, {"MenuTestB"}});
    escape();
    EXPECT_TRUE(main.activeSelf());
    // The cursor follows the menu: free while there is something to click, locked again once it
    // closes.
    EXPECT_EQ(Mek::Menu::CursorLockState(), Mek::CursorLockMode::None);
    escape();
    EXPECT_FALSE(main.activeSelf());
    EXPECT_EQ(Mek::Menu::CursorLockState(), Mek::CursorLockMode::Locked);
}

}  // namespace
}  // namespace torvel_test
