/*
 * Drives the connection watchdog frame by frame in a simulated world. Tests set whether a network
 * is reported (reachable) and what a probe would answer (online), then step time and look at the
 * decision, the recorded change events, the number of probes and the popup.
 */
#include "game/Scripts/Manager/InternetWatchdog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/support/SdkWorld.h"

namespace {

class InternetWatchdogTest : public ::testing::Test {
protected:
    InternetWatchdog& Watchdog() {
        auto& object = engine::GameObject::Create("InternetWatchdog");
        // Adding the component to an inactive object keeps its routine from starting, so the
        // change callback is in place before the first check can report anything.
        object.SetActive(false);
        InternetWatchdog& dog = object.AddComponent<InternetWatchdog>();
        dog.InternetStatusChanged = [this](bool online) { changes.push_back(online); };
        object.SetActive(true);  // the routine starts, and checks on its first frame
        return dog;
    }
    testing_support::SdkWorld w;
    std::vector<bool> changes;
};

TEST_F(InternetWatchdogTest, WithoutNetworkTheProbeDecidesAndThePopupOpens) {
    w.reachable = false;
    w.online = false;
    InternetWatchdog& dog = Watchdog();
    w.Step(2);
    EXPECT_TRUE(dog.running());
    EXPECT_EQ(w.probes, 1);
    EXPECT_FALSE(dog.IsConnectedToInternet());
    EXPECT_TRUE(changes.empty());  // false was already the decision
    EXPECT_TRUE(InternetPopup::IsShowing());
    // The network comes back: within the minute (real time, also while paused) it is seen.
    w.reachable = true;
    engine::Time::SetTimeScale(0.0f);
    // Stops just short of the minute, with the time scale at 0, so the old decision must still
    // stand. The two seconds after it cross the minute and bring the next check.
    w.StepSeconds(59.0, 0.5);
    EXPECT_FALSE(dog.IsConnectedToInternet());
    w.StepSeconds(2.0, 0.5);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(dog.IsConnectedToInternet());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_FALSE(InternetPopup::IsShowing());
    EXPECT_EQ(w.probes, 1);  // a reported network is not probed
}

TEST_F(InternetWatchdogTest, AReportedNetworkCountsAsOnlineWithoutAProbe) {
    InternetWatchdog& dog = Watchdog();
    w.Step(2);
    EXPECT_TRUE(dog.IsConnectedToInternet());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(w.probes, 0);
    w.StepSeconds(130.0, 0.5);  // two more checks, no change: no event
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InternetWatchdogTest, CheckNowAnswersWithTheNewDecision) {
    InternetWatchdog& dog = Watchdog();
    w.Step(2);
    ASSERT_TRUE(dog.IsConnectedToInternet());
    w.reachable = false;
    w.online = false;
    EXPECT_FALSE(dog.CheckNow());
    EXPECT_TRUE(InternetPopup::IsShowing());
    w.reachable = true;
    EXPECT_TRUE(dog.CheckNow());
    // The callback list also shows that a forced check reports its changes, one entry for each
    // change of decision.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(InternetWatchdogTest, AReturnToTheFrontChecksAtOnceAndStopStopsIt) {
    InternetWatchdog& dog = Watchdog();
    w.Step(2);
    w.reachable = false;
    w.online = false;
    w.Step(10);
    EXPECT_TRUE(dog.IsConnectedToInternet());  // the next periodic check is a minute away
    // Getting the focus back triggers a check without waiting for the minute, as ten frames alone
    // did not.
    w.world.engine().SendApplicationFocus(true);
    w.Step(2);
    EXPECT_FALSE(dog.IsConnectedToInternet());
    // The decision is still offline here, so reloading the UI would have a reason to open the
    // popup; with the setting off it must stay hidden.
    dog.SetShowPopup(false);
    InternetPopup::Hide();
    dog.ReloadUI();
    EXPECT_FALSE(InternetPopup::IsShowing());
    dog.StopCheck();
    EXPECT_FALSE(dog.running());
    EXPECT_TRUE(w.world.Logged("PingServiceStop"));
}

}  // namespace
