// The scene component that starts a race by itself: it finds a track in the scene and
// initialises the race with the shared selection's session, else with its own.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceInitializer.h"

#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/support/RaceWorld.h"

namespace {

TEST(RaceInitializerTest, StartsTheRaceWithTheSelectedSessionElseItsOwn) {
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        game_test::RaceWorld race;
        VOXA::Track& track = race.Circuit();
        auto own = race.Session(1, 3, &race.StandingTemplate());
        auto chosen = race.Session(3, 3, &race.StandingTemplate());
        if (selected) {
            VOXA::VOXACore::runtimeData.SelectedSession = chosen;
        }
        auto& initializer =
            engine::GameObject::Create("RaceInitializer").AddComponent<VOXA::RaceInitializer>();
        initializer.session = own;
        race.Step();
        EXPECT_TRUE(race.manager.Initialized());
        EXPECT_EQ(race.manager.Track(), &track);
        EXPECT_EQ(race.RacerCount(), selected ? 4 : 2);
    }
}

TEST(RaceInitializerTest, WithoutATrackInTheSceneNothingStarts) {
    game_test::RaceWorld race;
    auto& initializer =
        engine::GameObject::Create("RaceInitializer").AddComponent<VOXA::RaceInitializer>();
    initializer.session = race.Session(1, 3, &race.StandingTemplate());
    race.Step();
    EXPECT_FALSE(race.manager.Initialized());
}

}  // namespace
