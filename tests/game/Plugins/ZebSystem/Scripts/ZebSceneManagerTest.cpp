/*
 * Sends navigation requests to a ZebSceneManager in a simulated world and checks the stacks, the
 * busy flag, the shields and the journal of controller hooks after the frames have run. A request
 * mostly just queues work, so a test calls the manager, steps the world with Settle, then reads
 * the result. Tests that compare hooks clear the journal first, which leaves just the hooks of the
 * step under test. Later groups cover scenes that never report their load, the ZebApplication
 * registry used without a manager, asynchronous loading, destroying and preloading.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ZebTestScenes.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebApplication.h"

namespace zeb_test {
namespace {

using Stack = std::vector<std::string>;

class ZebSceneManagerTest : public NavigationFixture {};

// Runs a table of requests against one manager. Each row starts from the stacks the row before it
// left, so the order matters and a new row must fit the state around it. "home closes everything",
// for example, needs the popup opened by the row before, and leaves HomeScene alone on its stack
// for the later switch back.
TEST_F(ZebSceneManagerTest, StacksAfterRequestSequences) {
    struct Step {
        const char* what;
        std::function<void(ZebSceneManager&)> request;
        Stack screens;
        Stack popups;
    };
    const Step steps[] = {
        {"home", [](auto& m) { m.Screen("HomeScene"); }, {"HomeScene"}, {}},
        {"add garage",
         [](auto& m) { m.AddScreen("GarageScene"); },
         {"HomeScene", "GarageScene"},
         {}},
        {"add customise",
         [](auto& m) { m.AddScreen("CustomizeScene"); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {}},
        {"popup",
         [](auto& m) { m.PopUp("SettingsPopup"); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {"SettingsPopup"}},
        {"second popup",
         [](auto& m) { m.PopUp("RatingPopup"); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {"SettingsPopup", "RatingPopup"}},
        {"close takes the front popup",
         [](auto& m) { m.Close(); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {"SettingsPopup"}},
        {"close the other popup",
         [](auto& m) { m.Close(); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {}},
        {"back", [](auto& m) { m.Close(); }, {"HomeScene", "GarageScene"}, {}},
        {"add again",
         [](auto& m) { m.AddScreen("CustomizeScene"); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {}},
        {"popup before home",
         [](auto& m) { m.PopUp("SettingsPopup"); },
         {"HomeScene", "GarageScene", "CustomizeScene"},
         {"SettingsPopup"}},
        {"home closes everything", [](auto& m) { m.GoHome(); }, {"HomeScene"}, {}},
        {"another main screen", [](auto& m) { m.Screen("SurveyScene"); }, {"SurveyScene"}, {}},
        {"back to the cached stack", [](auto& m) { m.Screen("HomeScene"); }, {"HomeScene"}, {}},
    };
    ZebSceneManager& m = MakeManager();
    for (const Step& step : steps) {
        step.request(m);
        // One request per settle: the whole transition must be over before the stacks are read,
        // otherwise the busy check below would fail.
        Settle();
        EXPECT_EQ(m.CurrentStack(), step.screens) << step.what;
        EXPECT_EQ(m.PopupStack(), step.popups) << step.what;
        EXPECT_FALSE(m.IsBusy()) << step.what;
        // Reads zero once a transition is over, with or without a popup on the stack.
        EXPECT_EQ(m.ShieldEmptyCount(), 0) << step.what;
        // Only the top screen and the popups are on screen.
        for (const auto& name : step.screens) {
            // With HomeScene and GarageScene stacked, HomeScene must be inactive and GarageScene
            // active. The covered screen stays on the stack but is switched off.
            EXPECT_EQ(m.IsSceneActive(name), name == step.screens.back())
                << step.what << " " << name;
        }
        for (const auto& name : step.popups) {
            EXPECT_TRUE(m.IsSceneActive(name)) << step.what << " " << name;
        }
    }
}

// Pins the exact hook order for a first open, a covered screen, a popup, a close and a reopened
// cached scene. HomeScene has no motion and GarageScene slides, and their first opens differ:
// HomeScene gets focus and OnShow before Start, GarageScene after it and with OnAnimEnded last.
TEST_F(ZebSceneManagerTest, OpeningCallsTheHooksInOrderAndOnSetBeforeStart) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene", 42);
    Settle();
    EXPECT_EQ(Hooks("HomeScene"),
              (Stack{"Awake", "OnEnable", "OnSet", "OnFocus(1)", "OnShow", "Start", "OnEnableFS"}));
    // The cast must name the exact type passed to Screen; std::any_cast throws on a mismatch, so
    // this checks the type as well as the value.
    EXPECT_EQ(std::any_cast<int>(Controller("HomeScene")->lastData), 42);

    lines.clear();
    m.AddScreen("GarageScene", std::string("bike"));
    Settle();
    // A covered screen loses focus and is disabled but gets no OnHide. That hook comes when the
    // screen itself is closed, as GarageScene shows further down.
    EXPECT_EQ(Hooks("HomeScene"), (Stack{"OnFocus(0)", "OnDisable"}));
    EXPECT_EQ(Hooks("GarageScene"), (Stack{"Awake", "OnEnable", "OnSet", "Start", "OnEnableFS",
                                           "OnFocus(1)", "OnShow", "OnAnimEnded"}));

    lines.clear();
    m.PopUp("SettingsPopup");
    Settle();
    // A popup takes the focus but leaves the screen below enabled, hence no OnDisable here.
    EXPECT_EQ(Hooks("GarageScene"), (Stack{"OnFocus(0)"}));

    lines.clear();
    m.Close();
    Settle();
    EXPECT_EQ(Hooks("SettingsPopup"), (Stack{"OnFocus(0)", "OnHide", "OnDisable"}));
    EXPECT_EQ(Hooks("GarageScene"), (Stack{"OnFocus(1)"}));  // focus back only, no OnShow

    lines.clear();
    m.Close();
    Settle();
    EXPECT_EQ(Hooks("GarageScene"), (Stack{"OnFocus(0)", "OnHide", "OnDisable"}));
    // The uncovered screen is enabled and focused again without OnSet or OnShow, so a controller
    // can't rely on OnShow to refresh itself after a return.
    EXPECT_EQ(Hooks("HomeScene"), (Stack{"OnEnable", "OnEnableFS", "OnFocus(1)"}));

    // A cached scene comes back without a load: no wake step, the new data reaches OnSet.
    lines.clear();
    m.AddScreen("GarageScene", std::string("again"));
    Settle();
    EXPECT_EQ(Hooks("GarageScene"),
              (Stack{"OnEnable", "OnEnableFS", "OnSet", "OnFocus(1)", "OnShow", "OnAnimEnded"}));
    EXPECT_EQ(std::any_cast<std::string>(Controller("GarageScene")->lastData), "again");
}

// Switching to a main screen whose stack is cached brings that stack back as it was, with
// GarageScene on top. The data and callback passed along are dropped, because no new scene is
// opened.
TEST_F(ZebSceneManagerTest, AStackSwitchShowsTheCachedTopWithoutOnSet) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    Settle();
    m.Screen("SurveyScene");
    Settle();
    EXPECT_FALSE(m.IsSceneActive("GarageScene"));
    EXPECT_NE(m.GetRoot("GarageScene"), nullptr);  // cached

    lines.clear();
    bool activated = false;
    m.Screen("HomeScene", 1, [&](ZebController&) { activated = true; });
    Settle();
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene"}));
    // No OnSet in the list: the 1 passed with the request never reaches the scene that is shown.
    // OnShow does run here, unlike on a return by Close.
    EXPECT_EQ(Hooks("GarageScene"), (Stack{"OnEnable", "OnEnableFS", "OnFocus(1)", "OnShow"}));
    EXPECT_FALSE(activated);  // the request's callbacks are not used on this path
}

// Asking for the main screen that is already current means "return to its root". At the root that
// is a no-op; from three screens deep it drops the two above.
TEST_F(ZebSceneManagerTest, ScreenForTheCurrentMainScreenGoesBackToRoot) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    lines.clear();
    m.Screen("HomeScene");
    Settle();
    // Looks at the whole journal, so no scene at all may have received a hook.
    EXPECT_TRUE(lines.empty());

    m.AddScreen("GarageScene");
    m.AddScreen("CustomizeScene");
    Settle();
    m.Screen("HomeScene");
    Settle();
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
    EXPECT_TRUE(m.IsSceneActive("HomeScene"));
    EXPECT_FALSE(m.IsSceneActive("CustomizeScene"));
}

// A refused request must leave the stacks alone and free the busy flag, or the requests after it
// would wait forever. Three refusals are tried: a screen with no main screen below it, a screen
// already on the stack, and a popup on the stack but off screen.
TEST_F(ZebSceneManagerTest, RefusalsLogTheirWarningAndReleaseTheFlag) {
    ZebSceneManager& m = MakeManager();
    m.AddScreen("GarageScene");
    // Two frames are enough for a refusal, since nothing is loaded or animated.
    Settle(2);
    EXPECT_TRUE(world.Logged("Main screen is not exist, can't add this screen above!"));
    EXPECT_FALSE(m.IsBusy());

    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    Settle();
    m.AddScreen("GarageScene");
    Settle(2);
    EXPECT_TRUE(world.Logged("This screen was added to stack!"));
    // GarageScene is on HomeScene's stack but isn't its root, so it can't be made a main screen;
    // the stack stays as it was.
    m.Screen("GarageScene");
    Settle(2);
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene"}));

    m.PopUp("SettingsPopup");
    m.PopUp("RatingPopup");
    Settle();
    // On the stack and off screen (its root switched off by hand): refused.
    m.GetRoot("RatingPopup")->SetActive(false);
    m.PopUp("RatingPopup");
    Settle(2);
    EXPECT_TRUE(world.Logged("This popup was added to stack!"));
    EXPECT_FALSE(m.IsBusy());
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup", "RatingPopup"}));
}

// Asking for a popup that is already on screen makes the request wait while it holds the busy
// flag. Close calls made in that time pass the flag, otherwise the two would wait for each other.
// Here two closes are needed, one for the popup in front and one for the waiting one, and then the
// request opens SettingsPopup afresh.
TEST_F(ZebSceneManagerTest, APopupUnderAnotherWaitsUntilBothHaveClosed) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.PopUp("SettingsPopup");
    m.PopUp("RatingPopup");
    Settle();
    m.PopUp("SettingsPopup");  // on screen under the rating popup: waits for it to close
    Settle(2);
    m.Close();  // takes the rating popup
    Settle();
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup"}));
    m.Close();  // still passes, and takes the settings popup
    Settle();
    EXPECT_FALSE(m.IsBusy());
    // The popup is listed after two closes because the waiting request has put it back.
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup"}));
    EXPECT_TRUE(m.IsSceneActive("SettingsPopup"));
    // One popup is open, so the first shield is on and the second, needed while two were stacked,
    // is off again.
    EXPECT_TRUE(m.IsShieldActive(0));
    EXPECT_FALSE(m.IsShieldActive(1));
    // The hand-over is over: the next close waits for the flag again.
    m.AddScreen("GarageScene");
    // Issued while AddScreen is still at work. The result shows that the close took the popup and
    // not the screen being added.
    m.Close();
    Settle();
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene"}));
    EXPECT_TRUE(m.PopupStack().empty());
}

// Four requests made in the same frame must run one after the other in call order, with no
// settling by the caller in between.
TEST_F(ZebSceneManagerTest, RequestsWaitForTheBusyFlagInOrder) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    m.AddScreen("CustomizeScene");
    m.PopUp("SettingsPopup");
    world.Step();
    EXPECT_TRUE(m.IsBusy());
    // Accepts both states, so the test doesn't fix the frame in which the first screen enters the
    // stack.
    EXPECT_TRUE(m.CurrentStack().empty() || m.CurrentStack() == Stack{"HomeScene"});
    // Four queued transitions need more frames than the default of 60, which is meant for one or
    // two.
    Settle(120);
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene", "CustomizeScene"}));
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup"}));
    // The popup opened over the customise screen, which then lost the focus.
    EXPECT_EQ(Hooks("CustomizeScene").back(), "OnFocus(0)");
}

// The simple case of a waiting popup request: the popup is in front, so a single close sets the
// request free. The journal then shows the close hooks followed by the opening hooks of the same
// cached scene, with no Awake between them.
TEST_F(ZebSceneManagerTest, APopupOnScreenOpensAgainOnceClosed) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.PopUp("SettingsPopup");
    Settle();
    lines.clear();
    m.PopUp("SettingsPopup");
    Settle(5);
    EXPECT_TRUE(m.IsBusy());  // held while it waits
    m.Close();                // runs at once instead of waiting for the flag
    Settle();
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup"}));
    EXPECT_TRUE(m.IsSceneActive("SettingsPopup"));
    EXPECT_EQ(Hooks("SettingsPopup"), (Stack{"OnFocus(0)", "OnHide", "OnDisable", "OnEnable",
                                             "OnEnableFS", "OnSet", "OnFocus(1)", "OnShow"}));
    EXPECT_FALSE(m.IsBusy());
}

// Callers may chain work on the completion callback, so it must run even when there was nothing to
// close, and must not run twice. The cases share one manager; each one has to end with HomeScene
// alone and no popup, which the checks after it confirm, so that the next starts from the same
// state.
TEST_F(ZebSceneManagerTest, EveryCompletionCallbackRunsExactlyOnce) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    struct Case {
        const char* what;
        std::function<void(ZebSceneManager&, NoParamCallback)> request;
    };
    const Case cases[] = {
        {"close with nothing to close", [](auto& m, auto cb) { m.Close(false, cb); }},
        {"close a popup that is not open",
         [](auto& m, auto cb) { m.ClosePopUp("RatingPopup", false, cb); }},
        {"close a popup",
         [](auto& m, auto cb) {
             m.PopUp("SettingsPopup");
             m.Close(false, cb);
         }},
        {"close a named popup",
         [](auto& m, auto cb) {
             m.PopUp("SettingsPopup");
             m.ClosePopUp("SettingsPopup", true, cb);
         }},
        {"close a screen",
         [](auto& m, auto cb) {
             m.AddScreen("GarageScene");
             m.Close(false, cb);
         }},
        {"two closes of one popup",
         [](auto& m, auto cb) {
             m.PopUp("SettingsPopup");
             m.ClosePopUp("SettingsPopup", false, cb);
             // The second close finds the popup already closed, or closing, and must still answer
             // its own callback.
             m.ClosePopUp("SettingsPopup", false, cb);
         }},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The callback holds a reference to calls, which lives for one pass of the loop. Settling
        // in the same pass lets the callback run while the variable exists.
        c.request(m, [&] { ++calls; });
        Settle();
        // The last case hands the same callback to two requests, so it counts two runs; the others
        // count one.
        const int expected = std::string(c.what) == "two closes of one popup" ? 2 : 1;
        EXPECT_EQ(calls, expected) << c.what;
        EXPECT_FALSE(m.IsBusy()) << c.what;
        EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"})) << c.what;
        EXPECT_TRUE(m.PopupStack().empty()) << c.what;
    }
}

// The callback gets false for a scene that isn't on the current stack and true when the scene is
// reached or is already on top.
TEST_F(ZebSceneManagerTest, BackToSceneAnswersWhetherItCouldGoThere) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    m.AddScreen("CustomizeScene");
    m.AddScreen("UpgradeScene");
    Settle(120);
    std::vector<bool> answers;
    m.BackToScene("ShopScene", [&](bool ok) { answers.push_back(ok); });
    m.BackToScene("UpgradeScene", [&](bool ok) { answers.push_back(ok); });
    // No frame has been stepped since the calls, so both answers came from inside BackToScene
    // itself.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    m.BackToScene("GarageScene", [&](bool ok) { answers.push_back(ok); });
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene"}));
    // The screens passed on the way back are destroyed and not cached, although their test specs
    // ask for caching. Opening CustomizeScene again would need a new load.
    EXPECT_EQ(m.GetRoot("CustomizeScene"), nullptr);  // destroyed on the way
    EXPECT_TRUE(m.IsSceneActive("GarageScene"));
}

// With nothing left to close, GoHome turns into a quit request: it logs the default quit message
// and leaves the stack alone.
TEST_F(ZebSceneManagerTest, GoHomeOnTheHomeScreenOnlyQuits) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    m.GoHome();
    Settle();
    EXPECT_TRUE(world.Logged("Quit: Please override this"));
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
}

// The menu sits outside the stacks, so loading it must neither block a screen request made in the
// same frame nor be undone by a later stack switch.
TEST_F(ZebSceneManagerTest, MenuAndScreenRequestedTogetherBothProceed) {
    ZebSceneManager& m = MakeManager();
    m.LoadMenu("TopScene");
    m.Screen("HomeScene");
    Settle();
    ASSERT_NE(m.Menu(), nullptr);
    EXPECT_EQ(m.Menu()->name(), "TopScene");
    EXPECT_TRUE(m.IsSceneActive("TopScene"));
    EXPECT_TRUE(m.IsSceneActive("HomeScene"));
    EXPECT_FALSE(m.IsSceneInAnyStack("TopScene"));
    // A later main-screen switch keeps the menu: it lives under the manager.
    m.Screen("SurveyScene");
    Settle();
    EXPECT_TRUE(m.IsSceneActive("TopScene"));
}

TEST_F(ZebSceneManagerTest, FirstSceneOpensAtStartUp) {
    // The first scene name is set in the configure step, before the manager wakes, because
    // start-up reads it without any later request.
    ZebSceneManager& m =
        MakeManager([](ZebSceneManager& made) { made.m_FirstSceneName = "HomeScene"; });
    Settle();
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
    EXPECT_EQ(ZebSceneManager::Instance(), &m);
    EXPECT_NE(m.SceneRoot(), nullptr);
    // The manager's object has to be in the persistent scene so that it outlives the scenes it
    // loads and unloads.
    EXPECT_EQ(m.gameObject().scene(), &engine::SceneManager::persistentScene());
}

// Both popups have the same test spec; the manager's own list decides that SettingsPopup is
// destroyed on closing while RatingPopup stays cached.
TEST_F(ZebSceneManagerTest, NotAdditiveScenesAreDestroyedWhenTheyClose) {
    ZebSceneManager& m =
        MakeManager([](ZebSceneManager& made) { made.m_NotAdditiveSceneList = {"SettingsPopup"}; });
    m.Screen("HomeScene");
    m.PopUp("RatingPopup");
    Settle();
    m.Close();
    Settle();
    EXPECT_NE(m.GetRoot("RatingPopup"), nullptr);  // cached
    m.PopUp("SettingsPopup");
    Settle();
    m.Close();
    Settle();
    EXPECT_EQ(m.GetRoot("SettingsPopup"), nullptr);
    // The registry entry has to go along with the root. If it stayed, the load below would be
    // dropped as a duplicate and the popup would never open.
    EXPECT_FALSE(ZebApplication::IsRegistered("SettingsPopup"));
    m.PopUp("SettingsPopup");  // loads again
    Settle();
    EXPECT_TRUE(m.IsSceneActive("SettingsPopup"));
}

// Same fixture with three scenes that never report: the final false gives their roots another
// name, so the manager waits for them until it gives up. HomeScene still loads normally and shows
// that the manager works on afterwards.
class ZebSceneManagerLoadTest : public NavigationFixture {
protected:
    std::vector<SceneSpec> Scenes() const override {
        return {{"HomeScene", Motion::None, {0}},
                {"GarageScene", Motion::None, {0}, false},
                {"SettingsPopup", Motion::None, {0}, false},
                {"SurveyScene", Motion::None, {0}, false}};
    }
};

// Covers a time-out on the very first screen, when there is no earlier stack to fall back on. The
// stack must end up empty and the flag free, so that the next Screen call succeeds.
TEST_F(ZebSceneManagerLoadTest, AMainScreenThatNeverReportsLeavesNoStackEntry) {
    ZebSceneManager& m = MakeManager();
    m.Screen("SurveyScene");
    world.Step(60 * 11);
    EXPECT_TRUE(world.Logged("Scene SurveyScene did not report its load"));
    EXPECT_FALSE(m.IsBusy());
    EXPECT_TRUE(m.CurrentStack().empty());
    m.Screen("HomeScene");
    Settle();
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
}

// Two failing requests are queued, and the popup starts its wait only when the screen's wait has
// ended. GarageScene is still pending after 300 frames and given up by 660, then SettingsPopup
// gets a further 660 of its own.
TEST_F(ZebSceneManagerLoadTest, AScreenThatNeverReportsIsGivenUpAfterTheTimeOut) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    m.AddScreen("GarageScene");
    m.PopUp("SettingsPopup");
    world.Step(60 * 5);
    EXPECT_TRUE(m.IsBusy());  // still waiting, well within the time-out
    world.Step(60 * 6);
    EXPECT_TRUE(world.Logged("Scene GarageScene did not report its load"));
    world.Step(60 * 11);
    EXPECT_TRUE(world.Logged("Scene SettingsPopup did not report its load"));
    EXPECT_FALSE(m.IsBusy());
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
    EXPECT_TRUE(m.PopupStack().empty());
    // The failed popup must not leave its shield on, which would keep covering HomeScene.
    EXPECT_FALSE(m.IsShieldActive(0));
    EXPECT_EQ(m.ShieldEmptyCount(), 0);
    EXPECT_TRUE(m.IsSceneActive("HomeScene"));
}

// With the time scale at zero a wait on scaled time would never end, and a failed load in a paused
// game would block navigation for good.
TEST_F(ZebSceneManagerLoadTest, TheTimeOutRunsOnRealTime) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    engine::Time::SetTimeScale(0.0f);
    m.AddScreen("GarageScene");
    world.Step(60 * 11);
    EXPECT_FALSE(m.IsBusy());
    // The scale is static state shared by the tests. The check above is an EXPECT, so this line is
    // reached even when it fails.
    engine::Time::SetTimeScale(1.0f);
}

// Uses the registry directly, with no manager and no fixture. The journal is null here, so the
// controller's notes are dropped.
TEST(ZebApplicationTest, ASecondLoadOfARegisteredSceneIsDropped) {
    testing_support::TestWorld world;
    RegisterTestScene({"HomeScene", Motion::None, {}});
    ZebApplication::Clear();
    int first = 0;
    int second = 0;
    ZebApplication::LoadLevel("HomeScene", false, true, [&](engine::GameObject&) { ++first; });
    ZebApplication::LoadLevel("HomeScene", false, true, [&](engine::GameObject&) { ++second; });
    EXPECT_TRUE(world.Logged("Loaded this scene before. Please check again."));
    auto* root = engine::GameObject::Find("HomeScene");
    ASSERT_NE(root, nullptr);
    // Without a manager the root does not report; the callback runs when told.
    EXPECT_EQ(first, 0);
    ZebApplication::OnLoaded(*root);
    ZebApplication::OnLoaded(*root);  // the entry stays: a cached scene needs no new one
    // Both OnLoaded calls ran the first callback. The second callback was thrown away together
    // with its refused load, hence the zero below.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    ZebApplication::OnUnloaded(*root);
    EXPECT_FALSE(ZebApplication::IsRegistered("HomeScene"));
    ZebApplication::Clear();
}

}  // namespace
}  // namespace zeb_test

namespace zeb_test {
namespace {

// Loading asynchronously may change the timing but not the order of the requests or the stacks
// they lead to.
TEST_F(ZebSceneManagerTest, AsynchronousLoadsGiveTheSameStacks) {
    ZebSceneManager& m = MakeManager([](ZebSceneManager& made) { made.m_IsLoadAsync = true; });
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    m.PopUp("SettingsPopup");
    Settle(120);
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "GarageScene"}));
    EXPECT_EQ(m.PopupStack(), (Stack{"SettingsPopup"}));
    EXPECT_EQ(Hooks("GarageScene").front(), "Awake");
}

// DestroyScenesFrom refuses an unknown scene, an open popup and a scene on the current stack, each
// with its own message, and leaves the roots in place. It works on a stack that has been switched
// away from.
TEST_F(ZebSceneManagerTest, DestroyingScenesExplainsWhatItRefuses) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    m.PopUp("SettingsPopup");
    Settle(120);
    m.DestroyScenesFrom("ShopScene");
    EXPECT_TRUE(world.Logged("No exist scene to destroy: ShopScene"));
    m.DestroyScenesFrom("SettingsPopup");
    EXPECT_TRUE(world.Logged("This pop up is active now: SettingsPopup"));
    m.DestroyScenesFrom("GarageScene");
    EXPECT_TRUE(world.Logged("Can't destroy this scene. It's in an active stack: GarageScene"));
    EXPECT_NE(m.GetRoot("GarageScene"), nullptr);

    // A cached stack can go: its scenes are destroyed from the top down to the name.
    m.Close();
    // Close took the popup, so GarageScene is still above HomeScene when this call turns their
    // stack into a cached one.
    m.Screen("SurveyScene");
    Settle();
    m.DestroyScenesFrom("HomeScene");
    world.Step();
    EXPECT_EQ(m.GetRoot("HomeScene"), nullptr);
    EXPECT_EQ(m.GetRoot("GarageScene"), nullptr);
    EXPECT_NE(m.GetRoot("SettingsPopup"), nullptr);  // cached, on no stack
    m.Screen("HomeScene");                           // loads again from scratch
    Settle();
    // GarageScene doesn't come back: the cached stack went with its scenes, so HomeScene starts a
    // new one.
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene"}));
    EXPECT_TRUE(m.IsSceneActive("HomeScene"));
}

// A preload wakes the scene and leaves its root inactive. Opening it later starts at OnEnable, as
// for a cached scene.
TEST_F(ZebSceneManagerTest, PreloadedScenesOpenWithoutALoad) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    int loaded = 0;
    m.PreLoadScene("ShopScene", [&](engine::GameObject& root) {
        ++loaded;
        EXPECT_FALSE(root.activeSelf());
    });
    Settle();
    EXPECT_EQ(loaded, 1);
    lines.clear();
    m.AddScreen("ShopScene");
    Settle();
    EXPECT_EQ(Hooks("ShopScene").front(), "OnEnable");  // woke at the preload already
    EXPECT_EQ(m.CurrentStack(), (Stack{"HomeScene", "ShopScene"}));
}

}  // namespace
}  // namespace zeb_test
