// The race cameras as the player drives them in the window: the input definition's keys (C
// cycles the perspective, = and - step to the next and previous racer) reach the camera manager
// as the input manager's events, and the look input reaches the rear view.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

using engine::Key;

class CameraInputTest : public ::testing::Test {
protected:
    CameraInputTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        input = &kit.world.engine().GetOrAddSystem<engine::InputSystem>();
        input->AddKeyboard();
    }
    ~CameraInputTest() override { engine::Resources::Clear(); }

    void Tap(Key key) {
        input->QueueEvent(engine::KeyEvent{key, true});
        kit.world.Step();
        input->QueueEvent(engine::KeyEvent{key, false});
        kit.world.Step();
    }

    testing_support::KitWorld kit;
    engine::InputSystem* input = nullptr;
};

TEST_F(CameraInputTest, TheKeysCycleTheViewAndStepTheRacerAndTheLookInputLooksBack) {
    game::ShowcaseOptions options;
    options.level = 0;
    options.opponents = 3;
    options.perspective = 0;
    options.playerRides = true;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    VOXA::CameraManager* cameras = show.cameras();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(VOXA::InputManager::Instance(), nullptr);
    VOXA::InputManager::Instance()->SetInputMode(VOXA::InputMode::Gameplay);
    kit.world.Step(3);
    ASSERT_EQ(cameras->PerspectiveIndex(), 0);

    Tap(Key::C);
    EXPECT_EQ(cameras->PerspectiveIndex(), 1);
    Tap(Key::C);
    Tap(Key::C);
    Tap(Key::C);
    EXPECT_EQ(cameras->PerspectiveIndex(), 0) << "round the four views";

    const int first = show.followed();
    Tap(Key::Equals);
    EXPECT_EQ(show.followed(), (first + 1) % show.racerCount());
    EXPECT_EQ(cameras->Target(), &show.followedRacer()->transform());
    Tap(Key::Minus);
    Tap(Key::Minus);
    EXPECT_EQ(show.followed(), (first + show.racerCount() - 1) % show.racerCount());

    // The chase view allows looking back: a look up of half or more takes the screen.
    ASSERT_NE(cameras->RearViewCamera(), nullptr);
    VOXA::InputManager::CameraLookEvent.Invoke({0.0f, 0.5f});
    kit.world.Step(2);
    EXPECT_TRUE(cameras->RearViewCamera()->LookingBack());
    VOXA::InputManager::CameraLookEvent.Invoke({0.0f, 0.49f});
    kit.world.Step(2);
    EXPECT_FALSE(cameras->RearViewCamera()->LookingBack());
}

}  // namespace
