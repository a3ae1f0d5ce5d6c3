// A race started from the menus is drawn as the showcase's: the race host screen's race gets
// the race camera on the player's racer and a bike and rider on every racer.
#include "game/Art/RaceLooks.h"

#include <gtest/gtest.h>

#include "game/Art/RacerBike.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scripts/Core/GameService.h"
#include "game/support/RaceFlowWorld.h"

namespace {

TEST(RaceLooksTest, TheHostedRaceHasItsCameraOnThePlayerAndEveryRacerABike) {
    game_test::RaceFlowWorld f;
    // Installed before the campaign starts, so the looks are already in place when the game scene
    // brings up its level.
    game::RaceLooks::Install();
    f.Open();
    f.GiveFirstBike();
    GameService::Instance().StartCampaign(*f.sheets().GetLevel(0), true);
    // The instance is tested for null before IsLoading is called, because the scene may not exist
    // during the first steps of the wait. The level object is read only once loading has ended.
    ASSERT_TRUE(f.StepUntil(
        [] { return GameScene::Instance() != nullptr && !GameScene::Instance()->IsLoading(); },
        6.0));
    engine::GameObject* level = GameScene::Instance()->CurrentLevelObject();
    ASSERT_NE(level, nullptr);
    auto* looks = level->GetComponent<game::HostedRaceLooks>();
    ASSERT_NE(looks, nullptr);
    ASSERT_NE(looks->camera(), nullptr);
    const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    ASSERT_NE(race, nullptr);
    int racers = 0;
    for (const auto& entry : race->Entities()->Items()) {
        ASSERT_NE(entry.get(), nullptr);
        EXPECT_NE(game::RacerBike::Of(entry->gameObject()), nullptr);
        ++racers;
        // The bike check above applies to every entry, while the camera's target is compared with
        // the player's transform alone.
        if (entry->IsPlayer()) {
            const VOXA::CameraManager* cameras = VOXA::CameraManager::Instance();
            ASSERT_NE(cameras, nullptr);
            EXPECT_EQ(cameras->Target(), &entry->transform());
        }
    }
    // The player is counted along with the opponents, so a level with 4 slots needs 4 entries in
    // the set.
    EXPECT_EQ(racers, f.sheets().GetLevel(0)->Slots);
    // The dressing is set through a static call and so is not tied to f; clearing it keeps it from
    // reaching races in later tests.
    GameScene::SetRaceDressing(nullptr);
}

}  // namespace
