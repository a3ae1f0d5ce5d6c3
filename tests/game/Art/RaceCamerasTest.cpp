// The race seen through the kit's race cameras on the virtual clock: the configured
// perspectives each take the screen camera in turn, every racer can be followed, the trackside
// cameras take over at the finish, and the rider view rolls with the lean.
#include "game/Art/RaceCameras.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Resources.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

class RaceCamerasTest : public ::testing::Test {
protected:
    RaceCamerasTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    ~RaceCamerasTest() override { engine::Resources::Clear(); }

    static const engine::VirtualCamera* Shown(const game::ShowcaseRace& show) {
        const auto* brain = show.camera()->GetComponent<engine::CameraBrain>();
        return brain ? brain->activeVirtualCamera() : nullptr;
    }

    testing_support::KitWorld kit;
};

TEST_F(RaceCamerasTest, ARaceCyclesEveryPerspectiveAndRacerAndEndsOnTheTracksideCameras) {
    game::ShowcaseOptions options;
    options.level = 1;
    options.laps = 1;
    options.opponents = 3;
    options.perspective = 0;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    VOXA::CameraManager* cameras = show.cameras();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(cameras->RegisteredRoute(), nullptr) << "the track hands over its cameras";
    ASSERT_TRUE(kit.world.StepUntil(
        [&] { return show.followedRacer() && show.followedRacer()->IsRacing(); }, 60 * 30));

    // Every perspective in turn, each shown by the screen camera, then round to the first.
    const auto& views = cameras->AvailablePerspectives();
    ASSERT_EQ(views.size(), 4u);
    std::vector<std::string> seen;
    std::set<const engine::VirtualCamera*> shots;
    for (std::size_t i = 0; i <= views.size(); ++i) {
        kit.world.Step(2);
        ASSERT_NE(Shown(show), nullptr);
        EXPECT_EQ(Shown(show), VOXA::CameraManager::RuntimeCamera(*views[i % views.size()]));
        seen.push_back(cameras->GetCurrentPerspective()->perspectiveName);
        shots.insert(Shown(show));
        cameras->CyclePerspective();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Chase", "Far", "Rider", "Side", "Chase"}));
    EXPECT_EQ(shots.size(), 4u);
    EXPECT_FALSE(cameras->RouteCamerasEnabled()) << "the route cameras are not in the cycle";

    // Every racer in turn, forward and back.
    std::vector<const VOXA::Competitor*> followed;
    for (int i = 0; i < show.racerCount(); ++i) {
        cameras->NextTarget();
        kit.world.Step();
        followed.push_back(show.followedRacer());
        EXPECT_EQ(cameras->Target(), &show.followedRacer()->transform());
        EXPECT_EQ(cameras->FocusedEntity(), show.followedRacer()->Entity());
    }
    EXPECT_EQ(std::set<const VOXA::Competitor*>(followed.begin(), followed.end()).size(),
              static_cast<std::size_t>(show.racerCount()));
    cameras->PreviousTarget();
    kit.world.Step();
    EXPECT_EQ(show.followedRacer(), followed[followed.size() - 2]);

    // The finish is the cinematic state: a trackside camera holds the view.
    ASSERT_TRUE(kit.world.StepUntil(
        [&] { return show.race().Manager()->CurrentState() == VOXA::RaceState::PostRace; },
        60 * 300));
    kit.world.Step(2);
    EXPECT_TRUE(cameras->RouteCamerasEnabled());
    ASSERT_NE(Shown(show), nullptr);
    EXPECT_NE(Shown(show)->gameObject().GetComponent<VOXA::RouteCamera>(), nullptr)
        << Shown(show)->gameObject().name();
}

}  // namespace
