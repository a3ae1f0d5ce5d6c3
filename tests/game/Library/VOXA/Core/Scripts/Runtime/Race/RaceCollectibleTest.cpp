// Pick-ups on the track: collected once per racing competitor (never before the start), the
// kinds' effects (score, the racer's own timer, nitrous), the visual hidden once the player has
// it, and everything available again after a restart.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCollectible.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/NitrousCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ScoreCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TimeCollectible.h"
#include "game/support/RaceWorld.h"

namespace {

using engine::GameObject;

// Puts pick-ups next to a small race of the player and one rider, and hands them contacts directly
// instead of riding bikes into them. A test sets the race up with Start, makes its pick-up, and
// calls Race once contacts should count; Touch then plays the part of the physics. Results are
// read from the competitor's score, the recorded events and the pick-up's own account of who has
// it.
class RaceCollectibleTest : public ::testing::Test {
protected:
    // Builds the trigger collider before the pick-up component, so the object is a complete
    // trigger when the component joins it. The visual is a child object, so hiding it leaves the
    // pick-up itself active.
    template <class T>
    T& MakePickup(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        auto& trigger = object.AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        T& pickup = object.AddComponent<T>();
        pickup.visual = GameObject::CreateChild(object, "Visual");
        return pickup;
    }
    // The session is edited before Initialize, which sets the race up from it. Laps and a 60 s
    // limit apply together, so a timer exists in either mode, shared by default or one for each
    // racer.
    void Start(VOXA::RaceTimerMode timers = VOXA::RaceTimerMode::Global) {
        auto session = race.Session(1, 3, &race.StandingTemplate());
        session->raceType->timerMode = timers;
        session->raceType->raceDurationMode = VOXA::RaceDurationMode::LapAndTime;
        session->sessionTimeLimit = 60.0f;
        race.Initialize(session, race.Circuit());
    }
    // Waits for the rider itself to be racing, since a contact counts only for a racing
    // competitor. A failed ASSERT leaves this helper, not the test that called it.
    void Race() {
        race.Start();
        ASSERT_TRUE(race.StepUntil([&] { return race.CompetitorOf("Bot_1").IsRacing(); }));
    }
    // A contact of one of the racer's colliders with the pick-up's trigger.
    void Touch(VOXA::RaceCollectible& pickup, const std::string& racer) {
        // Passes the collider of the racer's Body child, not the racer, so the pick-up has to find
        // the competitor from a part of the bike.
        pickup.OnTriggerEnter(*race.Racer(racer)
                                   ->transform()
                                   .Find("Body")
                                   ->gameObject()
                                   .GetComponent<engine::Collider>());
    }

    game_test::RaceWorld race;
};

TEST_F(RaceCollectibleTest, EachRacingCompetitorCollectsAScorePickUpOnce) {
    Start();
    auto& pickup = MakePickup<VOXA::ScoreCollectible>("Score");
    pickup.value = 100.0f;
    Touch(pickup, "Player");
    EXPECT_FALSE(pickup.IsCollected()) << "nothing before the start";
    EXPECT_EQ(race.CompetitorOf("Player").Score, 0.0f);

    Race();
    // Drops the events of the start, leaving just the scores from here on to be compared.
    race.ClearEvents();
    Touch(pickup, "Bot_1");
    Touch(pickup, "Bot_1");
    EXPECT_EQ(race.CompetitorOf("Bot_1").Score, 100.0f) << "taken twice, counted once";
    EXPECT_TRUE(pickup.visual->activeSelf()) << "still there for the player";
    Touch(pickup, "Player");
    Touch(pickup, "Player");
    EXPECT_EQ(race.CompetitorOf("Player").Score, 100.0f);
    EXPECT_FALSE(pickup.visual->activeSelf());
    EXPECT_EQ(race.EventsNamed({"OnScoreAdded"}),
              (std::vector<std::string>{"OnScoreAdded Bot_1 100", "OnScoreAdded Player 100"}));

    // The argument false finishes the racers without disqualifying them. The contact that follows
    // comes after the finish, and the restart must still leave the pick-up free.
    race.manager.ForceFinishRace(false);
    Touch(pickup, "Player");
    race.manager.RestartRace();
    EXPECT_FALSE(pickup.IsCollected());
    EXPECT_TRUE(pickup.visual->activeSelf());
    Race();
    Touch(pickup, "Player");
    // A total of 200 would mean that the score of the first race had been carried over.
    EXPECT_EQ(race.CompetitorOf("Player").Score, 100.0f) << "the restart cleared the score";
    EXPECT_TRUE(pickup.IsCollectedBy(*race.Racer("Player")));
}

TEST_F(RaceCollectibleTest, ATimePickUpExtendsOnlyARacersOwnTimer) {
    Start();
    auto& pickup = MakePickup<VOXA::TimeCollectible>("Time");
    pickup.value = 5.0f;
    Race();
    race.ClearEvents();
    Touch(pickup, "Player");
    // With the shared timer there is nothing of the racer's own to extend, yet the pick-up is
    // still used up.
    EXPECT_TRUE(pickup.IsCollectedBy(*race.Racer("Player"))) << "consumed without effect";
    EXPECT_TRUE(race.EventsNamed({"OnTimerExtended"}).empty());
}

TEST_F(RaceCollectibleTest, ATimePickUpAddsSecondsToThePerRacerTimer) {
    Start(VOXA::RaceTimerMode::PerCompetitor);
    auto& pickup = MakePickup<VOXA::TimeCollectible>("Time");
    pickup.value = 5.0f;
    Race();
    race.ClearEvents();
    Touch(pickup, "Player");
    // The event carries the racer and the seconds added, here the pick-up's value of 5.
    EXPECT_EQ(race.EventsNamed({"OnTimerExtended"}),
              (std::vector<std::string>{"OnTimerExtended Player 5"}));
}

TEST_F(RaceCollectibleTest, ANitrousPickUpIsConsumedWithoutTouchingABike) {
    Start();
    auto& pickup = MakePickup<VOXA::NitrousCollectible>("Nitrous");
    pickup.regenValue = 0.5f;
    Race();
    Touch(pickup, "Player");
    // The racer here need not have nitrous to refill: the pick-up counts as collected all the
    // same, and its visual goes.
    EXPECT_TRUE(pickup.IsCollectedBy(*race.Racer("Player")));
    EXPECT_FALSE(pickup.visual->activeSelf());
}

}  // namespace
