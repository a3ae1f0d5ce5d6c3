// The race, drift and music toasts and the player's finish text: which racer's events count,
// their exact texts and signs, sector colours from lap 2 on, the rolling-start toast's time and
// its blank text skipped, and the finish text following the player's racer, not the camera's.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotification.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftNotification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MusicNotification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishText.h"
#include "support/FocusCamera.h"
#include "support/KitWorld.h"

namespace {

using VOXA::Competitor;
using VOXA::NotificationDisplay;
using VOXA::NotificationProperties;
using VOXA::VOXAEvents;

// No race runs here. The tests set the racers' fields, invoke the kit's events directly and read
// the records that the toasts put on their displays. Each toast has a display of its own, so a
// record's display also tells which kind of toast made it.
class RaceNotificationTest : public ::testing::Test {
protected:
    RaceNotificationTest() {
        kit.UseCodeHub();
        player = &Racer("Player", "Ada", "Lovelace");
        // The player flag and the camera's focus are separate things. Both start on the same
        // racer, and the finish text test moves the camera away to tell them apart.
        player->Entity()->SetIsPlayer(true);
        rival = &Racer("Rival", "Grace", "Hopper");
        camera.Focus(player->Entity());
        engine::GameObject& hud = engine::GameObject::Create("Hud");
        // The object stays inactive until all displays and the text are assigned. Activating it at
        // the end brings the four components to life with their fields set.
        hud.SetActive(false);
        notifications = &hud.AddComponent<VOXA::RaceNotification>();
        notifications->primaryDisplay = Display("Primary");
        notifications->secondaryDisplay = Display("Secondary");
        notifications->sectorDisplay = Display("Sector");
        drift = &hud.AddComponent<VOXA::DriftNotification>();
        drift->display = Display("Drift");
        music = &hud.AddComponent<VOXA::MusicNotification>();
        music->display = Display("Music");
        finish = &hud.AddComponent<VOXA::RaceFinishText>();
        finish->text = engine::GameObject::Create("FinishText").AddComponent<engine::Text>();
        hud.SetActive(true);
    }

    // Makes a racer with a competitor, a drift controller and a named profile. The entity is added
    // and initialised last, when the parts that tests later reach through it are already on the
    // object.
    Competitor& Racer(const std::string& name, const std::string& first, const std::string& last) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& competitor = object.AddComponent<Competitor>();
        object.AddComponent<VOXA::DriftController>();
        auto profile = std::make_shared<VOXA::ProfileDefinition>();
        profile->firstName = first;
        profile->lastName = last;
        object.AddComponent<VOXA::ProfileDefiner>().definition = profile;
        object.AddComponent<VOXA::VOXAEntity>().Initialize(false);
        return competitor;
    }

    static NotificationDisplay& Display(const std::string& name) {
        // Without a toast pool the records stay queued, where the test reads them.
        return engine::GameObject::Create(name).AddComponent<NotificationDisplay>();
    }

    // Every record queued on the display since the last call.
    std::vector<NotificationProperties> Take(const engine::Ref<NotificationDisplay>& display) {
        const auto& queued = display->Queued();
        // A display asked for the first time gets an entry of 0, so its whole queue is returned.
        std::size_t& seen = seen_[display.get()];
        std::vector<NotificationProperties> taken(
            queued.begin() + static_cast<std::ptrdiff_t>(seen), queued.end());
        seen = queued.size();
        return taken;
    }
    // Goes through Take, so it uses the records up as well: a second call without new events
    // returns an empty list.
    std::vector<std::string> Messages(const engine::Ref<NotificationDisplay>& display) {
        std::vector<std::string> messages;
        for (const NotificationProperties& props : Take(display)) {
            messages.push_back(props.message);
        }
        return messages;
    }

    testing_support::KitWorld kit;
    testing_support::FocusCamera camera;
    // These point to components that live on scene objects; the fixture does not own them.
    Competitor* player = nullptr;
    Competitor* rival = nullptr;
    VOXA::RaceNotification* notifications = nullptr;
    VOXA::DriftNotification* drift = nullptr;
    VOXA::MusicNotification* music = nullptr;
    VOXA::RaceFinishText* finish = nullptr;

private:
    // The number of records already handed out, kept per display so that reading one does not
    // affect another.
    std::map<const NotificationDisplay*, std::size_t> seen_;
};

using Strings = std::vector<std::string>;

TEST_F(RaceNotificationTest, TimeScoreAndSpeedTrapToastsAreTheFocusedRacersWithTheirSigns) {
    VOXAEvents::OnTimerExtended.Invoke(*player, -5.0f);
    VOXAEvents::OnTimerExtended.Invoke(*rival, 10.0f);
    VOXAEvents::OnScoreAdded.Invoke(*player, 0.0f);
    VOXAEvents::OnScoreAdded.Invoke(*player, 2.5f);
    VOXAEvents::OnHitSpeedtrap.Invoke(*player, 212.0f);
    const auto shown = Take(notifications->primaryDisplay);
    ASSERT_EQ(shown.size(), 4u) << "the rival's extension is not the focused racer's";
    // A negative value brings its own minus sign, while zero and positive values get a plus. The
    // number has no padding zeros, so 2.5 stays "+2.5". The speed trap text differs in having a
    // space after its plus.
    EXPECT_EQ(shown[0].message, "-5");
    // The time extension is marked to go first and the speed trap toast is not.
    EXPECT_TRUE(shown[0].prioritize);
    EXPECT_EQ(shown[1].message, "+0");
    EXPECT_EQ(shown[2].message, "+2.5");
    EXPECT_EQ(shown[3].message, "+ 212 KM/h");
    EXPECT_FALSE(shown[3].prioritize);
}

TEST_F(RaceNotificationTest, FinalLapAndBestLapTexts) {
    // With three laps, the event at lap 2 gives no toast and the one at lap 3 does. The rival's
    // event in between is ignored, so exactly one message is left.
    player->TotalLaps = 3;
    player->CurrentLap = 2;
    VOXAEvents::OnLapCompleted.Invoke(*player);
    player->CurrentLap = 3;
    VOXAEvents::OnLapCompleted.Invoke(*rival);
    VOXAEvents::OnLapCompleted.Invoke(*player);
    EXPECT_EQ(Messages(notifications->primaryDisplay), (Strings{"Final Lap!"}));

    // Unlike the lap toast, this one does not need the camera's focus. It needs the racer to be in
    // the Racing state, so the same event is sent before and after the state is set. The 61.5
    // seconds read as 1 minute and 1.5 seconds.
    rival->LapTimes = {65.25f, 61.5f};
    VOXAEvents::OnSetNewBestLapTime.Invoke(*rival);
    EXPECT_TRUE(Messages(notifications->primaryDisplay).empty()) << "only a racer still racing";
    rival->SetState(VOXA::RaceState::Racing);
    VOXAEvents::OnSetNewBestLapTime.Invoke(*rival);
    EXPECT_EQ(Messages(notifications->primaryDisplay), (Strings{"Best Lap 01:01.500"}));
}

TEST_F(RaceNotificationTest, SectorToastsAreSilentOnLapOneThenColouredBySign) {
    // The same event with the same value is sent on lap 1 and on lap 2, so the lap alone decides
    // whether a toast appears.
    player->CurrentLap = 1;
    VOXAEvents::OnHitSector.Invoke(*player, -1.25f);
    EXPECT_TRUE(Take(notifications->sectorDisplay).empty());
    player->CurrentLap = 2;
    VOXAEvents::OnHitSector.Invoke(*player, -1.25f);
    VOXAEvents::OnHitSector.Invoke(*player, 0.5f);
    VOXAEvents::OnHitSector.Invoke(*rival, -3.0f);
    const auto shown = Take(notifications->sectorDisplay);
    ASSERT_EQ(shown.size(), 2u);
    // The sign stands in front of the formatted time: -1.25 becomes "-00:01.250" in the fast
    // colour, and 0.5 becomes "+00:00.500" in the slow one.
    EXPECT_EQ(shown[0].message, "-00:01.250");
    EXPECT_EQ(shown[0].messageColor, notifications->fastColor);
    EXPECT_EQ(shown[1].message, "+00:00.500");
    EXPECT_EQ(shown[1].messageColor, notifications->slowColor);
}

TEST_F(RaceNotificationTest, FinishesOfAnyRacerAndTheRollingStart) {
    // Finish toasts come for both racers although the camera shows just the player. The place is
    // written as an ordinal, 2 as "2nd", and a disqualification replaces it.
    rival->Position = 2;
    VOXAEvents::OnCompetitorFinished.Invoke(*rival);
    player->IsDisqualified = true;
    VOXAEvents::OnCompetitorFinished.Invoke(*player);
    EXPECT_EQ(Messages(notifications->secondaryDisplay),
              (Strings{"Grace Hopper finished 2nd", "Ada Lovelace has been disqualified"}));

    VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::RollingStart);
    const auto shown = Take(notifications->primaryDisplay);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Get ready to race");
    // The expected time is taken from the active race settings, so the toast ends one second
    // before the rolling start's wait does.
    EXPECT_FLOAT_EQ(shown[0].duration,
                    VOXA::VOXACore::Instance()->RaceSettings().rollingStartCountdownWait - 1.0f);
    // A message made of spaces is skipped just like an empty one. The event is the same as above,
    // so the text is what keeps the toast away.
    for (const char* blank : {"", "   "}) {
        notifications->rollingStartMessage = blank;
        VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::RollingStart);
        EXPECT_TRUE(Take(notifications->primaryDisplay).empty());
    }
}

TEST_F(RaceNotificationTest, DriftAndMusicToasts) {
    VOXA::DriftController& mine = *player->Entity()->DriftController();
    // Points get a thousands separator, so 1250 reads "+1,250". The failed drift is sent as a
    // positive 300 and the toast adds the minus.
    VOXAEvents::OnDriftComplete.Invoke(mine, 1250);
    VOXAEvents::OnDriftFail.Invoke(mine, 300);
    VOXAEvents::OnDriftMessage.Invoke(mine, "Great Drift!");
    // The rival's drift must not count: four events leave three records.
    VOXAEvents::OnDriftComplete.Invoke(*rival->Entity()->DriftController(), 99);
    const auto shown = Take(drift->display);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].message, "Drift Complete +1,250 pts");
    EXPECT_EQ(shown[0].sound, "drift_complete");
    EXPECT_EQ(shown[0].messageColor, drift->driftCompleteMessageColor);
    EXPECT_EQ(shown[1].message, "Drift Failed -300 pts");
    EXPECT_EQ(shown[1].sound, "drift_fail");
    EXPECT_EQ(shown[2].message, "Great Drift!");
    EXPECT_EQ(shown[2].sound, "drift_message");

    VOXA::SoundData track{.name = "Neon Highway"};
    VOXAEvents::OnMusicPlay.Invoke(track);
    EXPECT_EQ(Messages(music->display), (Strings{"Neon Highway"}));
}

TEST_F(RaceNotificationTest, TheFinishTextFollowsThePlayersRacerWhicheverTheCameraShows) {
    // With the camera on the rival, his finish would fill the text if it followed the camera. It
    // stays empty until the player finishes.
    camera.Focus(rival->Entity());
    rival->Position = 1;
    VOXAEvents::OnCompetitorFinished.Invoke(*rival);
    EXPECT_EQ(finish->text->text(), "");
    // The place comes from FinalPosition, the one place field this test sets on the player.
    player->FinalPosition = 3;
    VOXAEvents::OnCompetitorFinished.Invoke(*player);
    // Searching backwards from index 0 can match only at the start, so this checks the first line
    // and leaves the lines after it open.
    EXPECT_EQ(finish->text->text().rfind("Finished 3rd\n", 0), 0u) << finish->text->text();
    player->IsDisqualified = true;
    VOXAEvents::OnCompetitorFinished.Invoke(*player);
    // Here the whole text is compared: the disqualification replaces the place and the lines below
    // it, although FinalPosition is still 3.
    EXPECT_EQ(finish->text->text(), "Disqualified");
}

}  // namespace
