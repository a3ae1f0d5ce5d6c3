// The HUD's race-wide clocks in a headless race: the session timer's four kinds (the race time
// running every frame, the session time that reads 0 in a lap race, the session's fastest lap
// after each lap and the track's stored record), each starting on the time placeholder; and the
// did-not-finish countdown, hidden from its wake and at every race initialisation, shown from
// the race core's timer start to its stop and counting in minutes and seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DnfTimer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DnfTimerUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SessionTimerUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"

namespace {

using VOXA::SessionTimerType;
using VOXA::Helpers::UIHelper;

VOXA::SessionTimerUI& Clock(SessionTimerType type) {
    engine::GameObject& object = engine::GameObject::Create("Clock");
    object.SetActive(false);
    auto& clock = object.AddComponent<VOXA::SessionTimerUI>();
    clock.type = type;
    clock.text = object.AddComponent<engine::Text>();
    object.SetActive(true);
    return clock;
}

std::string MinSecMs(float seconds) {
    return UIHelper::FormatTimeText(seconds, VOXA::TimeFormat::MinSecMs, false);
}

TEST(SessionTimerUI, EachKindShowsItsClockFromThePlaceholderOn) {
    game_test::RaceWorld race;
    testing_support::FocusCamera camera;
    VOXA::Track& track = race.Circuit();
    race.Initialize(race.Session(2, 3), track);
    // The track's stored record, as the kit save keeps it.
    ASSERT_NE(track.definition, nullptr);
    track.definition->SaveBestLap(83.25f);
    camera.Focus(race.Racer("Player"));

    VOXA::SessionTimerUI& raceTime = Clock(SessionTimerType::RaceTime);
    VOXA::SessionTimerUI& session = Clock(SessionTimerType::SessionTime);
    VOXA::SessionTimerUI& fastest = Clock(SessionTimerType::FastestLapInSession);
    VOXA::SessionTimerUI& record = Clock(SessionTimerType::PersonalBestLapTime);
    race.Step();
    EXPECT_EQ(raceTime.text->text(), "--:--.---");
    EXPECT_EQ(fastest.text->text(), "--:--.---") << "no lap yet";
    EXPECT_EQ(record.text->text(), "01:23.250");

    race.Start();
    race.Step(200);
    const float now = race.manager.GetRaceTime();
    ASSERT_GT(now, 0.0f);
    EXPECT_EQ(raceTime.text->text(), MinSecMs(now));
    EXPECT_EQ(session.text->text(), "--:--.---") << "a lap race has no session clock";

    // After the first completed lap the fastest of the session shows.
    ASSERT_TRUE(race.StepUntil([&] {
        for (VOXA::VOXAEntity* racer : race.Racers()) {
            if (!racer->Competitor()->LapTimes.empty()) {
                return true;
            }
        }
        return false;
    }));
    race.Step();
    float best = std::numeric_limits<float>::infinity();
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        best = std::min(best, racer->Competitor()->GetBestLapTime());
    }
    EXPECT_EQ(fastest.text->text(), MinSecMs(best));
    EXPECT_EQ(record.text->text(), MinSecMs(track.GetBestLap()));
}

TEST(DnfTimerUI, ShowsFromTheTimersStartToItsStopInMinutesAndSeconds) {
    game_test::RaceWorld race;
    race.hub.raceSettings->dnfTimerStartMode = VOXA::DnfTimerStartMode::AfterFirstFinish;
    race.hub.raceSettings->dnfTimeLimit = 90.0f;

    engine::GameObject& holder = engine::GameObject::Create("Dnf");
    engine::GameObject& panel = engine::GameObject::Create("Countdown");
    panel.transform().SetParent(&holder.transform(), false);
    holder.SetActive(false);
    auto& dnf = holder.AddComponent<VOXA::DnfTimerUI>();
    dnf.container = panel;
    dnf.text = panel.AddComponent<engine::Text>();
    holder.SetActive(true);
    EXPECT_FALSE(panel.activeSelf()) << "hidden from the wake";

    race.Initialize(race.Session(2, 3), race.Circuit());
    race.Start();
    race.Step(10);
    EXPECT_FALSE(panel.activeSelf());
    VOXA::DnfTimer* timer = race.manager.GetDnfTimer();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->Countdown(), nullptr);
    // As the race core does once enough racers are in.
    timer->Countdown()->ResetTimer();
    timer->Countdown()->StartTimer();
    race.Step();
    EXPECT_TRUE(panel.activeSelf());
    race.Step(100);  // two seconds of the race's steps
    // Minutes and seconds of the time left (written as the frame's widgets update).
    EXPECT_EQ(dnf.text->text().substr(0, 4), "01:2") << "90 s less two";
    EXPECT_EQ(dnf.text->text().size(), 5u);
    timer->Countdown()->StopTimer();
    race.Step();
    EXPECT_FALSE(panel.activeSelf());

    VOXA::VOXAEvents::OnDnfTimerStart.Invoke();
    EXPECT_TRUE(panel.activeSelf());
    VOXA::VOXAEvents::OnRaceInitialized.Invoke();
    EXPECT_FALSE(panel.activeSelf()) << "every race initialisation hides it";
}

}  // namespace
