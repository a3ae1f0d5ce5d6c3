// The kit's screen registry: screens keyed by their id asset, one open at a time, screens made
// from templates on demand, back history and the menu-back input, the fade, the pointer
// setting, and a destroyed screen forgotten at once as active screen and as back target.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OpenUIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIBackButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIMoveHandler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIOpenScreenButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenFader.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenRegister.h"
#include "support/KitWorld.h"

namespace {

using VOXA::UIManager;
using VOXA::UIScreen;
using VOXA::UIScreenID;

// Each call makes a new asset, even for a name used before, so a test that needs one id in two
// places must hand on the pointer, as the twin screen does with a.screenID. The id has no template
// and keeps its default input mode until a test sets them.
std::shared_ptr<UIScreenID> MakeID(const std::string& name) {
    auto id = std::make_shared<UIScreenID>();
    id->name = name;
    return id;
}

// Counts the screen's opens and closes.
struct CountingScreen : UIScreen {
    int opens = 0;
    int closes = 0;
    // The base set-up runs first, then the counters are hooked on. Both listeners capture this,
    // which is sound because the two events belong to the screen itself and cannot outlive it.
    void Initialize() override {
        UIScreen::Initialize();
        OnOpen.AddListener([this] { ++opens; });
        OnClose.AddListener([this] { ++closes; });
    }
};

class UIManagerTest : public ::testing::Test {
protected:
    // The manager is made before the body of a test places its first screen, so a screen that
    // registers on being enabled finds a registry to enter.
    UIManagerTest() {
        kit.UseCodeHub();
        manager = &engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    }

    // A screen placed in the scene under its own id; it registers itself when enabled.
    CountingScreen& Placed(const std::string& name, float fade = 0.0f) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Built inactive, because enabling is what registers the screen: id and fade time have to
        // be in place before SetActive(true), or it would come up without an id.
        object.SetActive(false);
        object.AddComponent<engine::CanvasGroup>();
        auto& screen = object.AddComponent<CountingScreen>();
        screen.screenID = MakeID(name);
        screen.fadeDuration = fade;
        object.SetActive(true);
        return screen;
    }

    // A template (an inactive object outside the race) whose copy is the screen of `id`.
    std::shared_ptr<UIScreenID> Templated(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name + "Template");
        object.SetActive(false);
        object.AddComponent<engine::CanvasGroup>();
        // The template's screen gets no id here. The manager has to write the id onto the copy it
        // makes, which a later test checks through made->screenID.
        object.AddComponent<CountingScreen>();
        auto id = MakeID(name);
        id->screenPrefab = VOXA::PrefabReference(object);
        return id;
    }

    // Walks the screens in the scene instead of asking the manager, so a screen left open by
    // mistake is counted even if the manager's own record says otherwise.
    int OpenCount() const {
        int open = 0;
        for (const UIScreen* screen : engine::FindObjectsOfType<UIScreen>(false)) {
            open += screen->IsOpen() ? 1 : 0;
        }
        return open;
    }

    // Declared first, so the world is up before the constructor body creates objects in it. The
    // manager pointer below owns nothing: the component belongs to its game object.
    testing_support::KitWorld kit;
    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, AScreenRegistersClosedUnderItsIdAndASecondOfTheSameIdIsIgnored) {
    CountingScreen& a = Placed("A");
    EXPECT_EQ(manager->FindScreen(*a.screenID), &a);
    EXPECT_FALSE(a.IsOpen());
    // A closed screen must also refuse input, not just be invisible, or its buttons could be
    // pressed while another screen is shown.
    EXPECT_FALSE(a.canvasGroup()->interactable());

    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<engine::CanvasGroup>();
    // This object is active from the start, so the component is added before it has an id. The id
    // is set afterwards and the registration is then asked for by hand.
    auto& twin = other.AddComponent<CountingScreen>();
    twin.screenID = a.screenID;
    manager->RegisterScreen(twin);
    EXPECT_EQ(manager->FindScreen(*a.screenID), &a);
    // The ignored twin going away leaves the first screen's entry alone.
    engine::DestroyImmediate(other);
    EXPECT_EQ(manager->FindScreen(*a.screenID), &a);

    engine::GameObject& nameless = engine::GameObject::Create("Nameless");
    nameless.AddComponent<engine::CanvasGroup>();
    manager->RegisterScreen(nameless.AddComponent<CountingScreen>());
    EXPECT_TRUE(kit.world.Logged("has no ID!"));
    // Only A is left in the registry: the twin never took its place, and the screen without an id
    // was turned away with a message.
    EXPECT_EQ(manager->ScreenCount(), 1);
}

TEST_F(UIManagerTest, OpeningAScreenClosesTheOthersAndSetsItsInputMode) {
    auto& input = engine::GameObject::Create("Input").AddComponent<VOXA::InputManager>();
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    // The mode is set on the id after B has registered and still takes effect, so it is read from
    // the asset when the screen opens. A keeps the default, UI.
    b.screenID->onOpenInputMode = VOXA::InputMode::Gameplay;
    manager->OpenScreen(a.screenID, false);
    EXPECT_EQ(input.ActiveInputMode, VOXA::InputMode::UI);
    manager->OpenScreen(b.screenID, false);
    EXPECT_TRUE(b.IsOpen());
    EXPECT_FALSE(a.IsOpen());
    // Opening B closed A, so the count stays at one instead of rising to two.
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(manager->ActiveScreen.get(), &b);
    EXPECT_EQ(input.ActiveInputMode, VOXA::InputMode::Gameplay);
    // Closing leaves the active screen and the input mode as they were.
    manager->CloseAllScreens();
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(manager->ActiveScreen.get(), &b);
    EXPECT_EQ(input.ActiveInputMode, VOXA::InputMode::Gameplay);
}

TEST_F(UIManagerTest, ReopeningTheOpenScreenClosesAndOpensItWhileItsOwnOpenDoesNothing) {
    CountingScreen& a = Placed("A");
    manager->OpenScreen(a.screenID, false);
    // The second call on the open screen closes it and opens it again: opens goes 1 then 2, and
    // closes goes 0 then 1.
    manager->OpenScreen(a.screenID, false);
    EXPECT_EQ(a.closes, 1);  // registering closed a screen that was not open: no close
    EXPECT_EQ(a.opens, 2);
    // The screen's own Open returns without raising the event when it is already open, so the
    // count stays at 2. Only the manager's call forces a reopen.
    a.Open();
    EXPECT_EQ(a.opens, 2);
}

TEST_F(UIManagerTest, AnIdNotRegisteredIsMadeFromItsTemplateAndOpenedWithHistory) {
    CountingScreen& a = Placed("A");
    manager->OpenScreen(a.screenID, false);
    const auto pause = Templated("Pause");
    manager->OpenScreen(pause, false);
    UIScreen* made = manager->FindScreen(*pause);
    // An ASSERT, since the checks below dereference the pointer and a failed creation must end the
    // test here.
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsOpen());
    EXPECT_EQ(made->screenID, pause);
    // The call passed false, yet A is recorded as the back target: a screen made on demand is
    // opened with history whatever the caller asked for.
    EXPECT_EQ(made->PreviousScreen.get(), &a);
    EXPECT_EQ(made->transform().parent()->gameObject().name(), "[VOXA] Runtime Objects");
    // Made once: the next open finds it.
    manager->OpenScreen(pause, false);
    EXPECT_EQ(manager->ScreenCount(), 2);

    // An id with no template and a null id both end in a logged message instead of a crash, so a
    // badly set up button does no further harm.
    manager->CreateScreen(MakeID("NoTemplate"), false);
    EXPECT_TRUE(kit.world.Logged("could not be created!"));
    manager->OpenScreen(nullptr, true);
    EXPECT_TRUE(kit.world.Logged("The screen you are trying to open is null!"));
}

TEST_F(UIManagerTest, OnAPhoneTheMobileTemplateIsMadeWhenTheIdHasOne) {
    const auto race = Templated("Race");
    engine::GameObject& mobile = engine::GameObject::Create("RaceMobile");
    mobile.SetActive(false);
    mobile.AddComponent<engine::CanvasGroup>();
    mobile.AddComponent<CountingScreen>();
    race->screenPrefabMobile = VOXA::PrefabReference(mobile);
    // The platform is a global setting. It is put back straight after the one call that depends on
    // it and before the first ASSERT, which could leave the test early and let Android leak into
    // later tests.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    manager->CreateScreen(race, false);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ASSERT_NE(manager->FindScreen(*race), nullptr);
    // The clone's name tells which of the two templates was copied.
    EXPECT_EQ(manager->FindScreen(*race)->gameObject().name(), "RaceMobile(Clone)");
    EXPECT_FALSE(manager->FindScreen(*race)->IsOpen()) << "made without opening";

    const auto desk = Templated("Desk");
    // This id has both templates too, so the platform alone decides: on the desktop player the
    // ordinary one is copied although a mobile one is set.
    desk->screenPrefabMobile = VOXA::PrefabReference(mobile);
    manager->CreateScreen(desk, true);
    EXPECT_EQ(manager->FindScreen(*desk)->gameObject().name(), "DeskTemplate(Clone)");
    EXPECT_TRUE(manager->FindScreen(*desk)->IsOpen());
}

TEST_F(UIManagerTest, BackWalksTheHistoryAsItWasBuiltAndMenuBackWaitsForAModalWindow) {
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    CountingScreen& c = Placed("C");
    // Builds the chain A, B, C: B's back target becomes A and C's becomes B, while A, opened
    // first, has none.
    manager->OpenScreen(a.screenID, true);
    manager->OpenScreen(b.screenID, true);
    manager->OpenScreen(c.screenID, true);
    EXPECT_TRUE(manager->HasScreenHistory());
    VOXA::InputManager::MenuBackEvent.Invoke();
    EXPECT_EQ(manager->ActiveScreen.get(), &b);
    // Going back must not record history of its own. If the step from C to B had made C the back
    // target of B, this call would return to C and the two would alternate for ever instead of
    // reaching A.
    manager->OpenPreviousScreen();
    EXPECT_EQ(manager->ActiveScreen.get(), &a);
    EXPECT_TRUE(a.IsOpen());
    // A has no back target: nothing changes.
    manager->OpenPreviousScreen();
    EXPECT_EQ(manager->ActiveScreen.get(), &a);
    // Walking back past C leaves its own back target alone.
    EXPECT_EQ(c.PreviousScreen.get(), &b);

    manager->OpenScreen(c.screenID, false);
    engine::GameObject& windowTemplate = engine::GameObject::Create("Window");
    // The window serves only as a template, so it stays inactive and the copy is what gets shown.
    windowTemplate.SetActive(false);
    auto& window = windowTemplate.AddComponent<VOXA::ModalWindow>();
    // Loops over the addresses of the fields, so that each assignment lands in the window itself.
    // The buttons are children of the template, which lets a copy of the window bring its own
    // along.
    for (auto* slot : {&window.confirmButton, &window.declineButton}) {
        engine::GameObject& button = engine::GameObject::Create("Button");
        button.transform().SetParent(&windowTemplate.transform());
        *slot = button.AddComponent<engine::Button>();
    }
    for (auto* slot : {&window.headerText, &window.contentText}) {
        engine::GameObject& text = engine::GameObject::Create("Text");
        text.transform().SetParent(&windowTemplate.transform());
        *slot = text.AddComponent<engine::Text>();
    }
    // The modal manager takes its window from the UI settings, so the template has to be listed
    // there before Show is called.
    VOXA::VOXACore::Instance()->UISettings().modalWindowPrefabs = {
        VOXA::PrefabReference(windowTemplate)};
    auto& modals = engine::GameObject::Create("Modals").AddComponent<VOXA::ModalWindowManager>();
    VOXA::ModalWindowProperties properties{.header = "Quit?", .confirmButtonText = "Yes"};
    modals.Show(properties, 0);
    ASSERT_TRUE(modals.IsOpen());
    // This is the same event that stepped back from C to B above. With a window open it must be
    // used up by the window, and the active screen stays C.
    VOXA::InputManager::MenuBackEvent.Invoke();
    EXPECT_FALSE(modals.IsOpen());
    EXPECT_EQ(manager->ActiveScreen.get(), &c) << "the press only closed the window";
}

TEST_F(UIManagerTest, TheBackButtonShowsOnlyWhileTheActiveScreenHasABackTarget) {
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    engine::GameObject& buttonObject = engine::GameObject::Create("Back");
    // The component sits on an object of its own, because the button's object is the one being
    // switched off. On that object it would go inactive together with the button and could not
    // bring it back.
    auto& back = engine::GameObject::Create("BackHolder").AddComponent<VOXA::UIBackButton>();
    back.button = buttonObject.AddComponent<engine::Button>();
    manager->OpenScreen(a.screenID, true);
    // The button's visibility is brought up to date as frames run, so each check comes after a
    // step.
    kit.world.Step();
    EXPECT_FALSE(buttonObject.activeSelf());
    manager->OpenScreen(b.screenID, true);
    kit.world.Step();
    EXPECT_TRUE(buttonObject.activeSelf());
    // Going back lands on A, which has no back target, so the next frame hides the button again.
    back.button->onClick.Invoke();
    kit.world.Step();
    EXPECT_EQ(manager->ActiveScreen.get(), &a);
    EXPECT_FALSE(buttonObject.activeSelf());
}

TEST_F(UIManagerTest, AFadeRunsOnRealTimeAndClosingDuringItLeavesTheScreenClosed) {
    CountingScreen& now = Placed("Now");
    manager->OpenScreen(now.screenID, false);
    // With a fade time of zero the screen is fully visible at once, without a frame in between.
    EXPECT_FLOAT_EQ(now.canvasGroup()->alpha(), 1.0f);

    CountingScreen& slow = Placed("Slow", 0.5f);
    // Scaled time now stands still, as in a paused game. A fade driven by it would stay at its
    // starting alpha, so any progress below must come from real time.
    engine::Time::SetTimeScale(0.0f);
    manager->OpenScreen(slow.screenID, false);
    // Fifteen frames at 60 a second are 0.25 s, half of the 0.5 s fade. The wide bounds ask only
    // that the fade is under way, not for an exact curve.
    kit.world.Step(15);
    const float halfway = slow.canvasGroup()->alpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.9f);
    EXPECT_TRUE(slow.IsOpen());
    manager->CloseScreen(slow.screenID);
    // Thirty frames are 0.5 s, long enough for the interrupted fade in to finish if it were still
    // running. An alpha of 0 shows that it was stopped and did not win over the close.
    kit.world.Step(30);
    EXPECT_FLOAT_EQ(slow.canvasGroup()->alpha(), 0.0f);
    // The time scale is global and has to be restored for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIManagerTest, ADestroyedScreenIsNoLongerActiveNorAnyonesBackTarget) {
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    manager->OpenScreen(a.screenID, true);
    manager->OpenScreen(b.screenID, true);
    // Opening A again from B gives A a back target of B, so that destroying B has a reference to
    // clear.
    manager->OpenScreen(a.screenID, true);
    ASSERT_EQ(a.PreviousScreen.get(), &b);
    // Keeps the id alive by itself, since b must not be touched once its screen is destroyed.
    const auto id = b.screenID;
    manager->DestroyScreen(id);
    // In the same frame, before the object is gone.
    EXPECT_EQ(manager->FindScreen(*id), nullptr);
    EXPECT_EQ(a.PreviousScreen.get(), nullptr);
    manager->OpenScreen(id, true);  // made again: here without a template, only a warning
    EXPECT_TRUE(kit.world.Logged("could not be created!"));

    // A is the active screen now. Destroying it must clear the manager's record of it, or the next
    // step back would follow a dead screen.
    manager->DestroyScreen(a.screenID);
    EXPECT_EQ(manager->ActiveScreen.get(), nullptr);
    EXPECT_FALSE(manager->HasScreenHistory());
    // Runs one more frame with the destroyed screens gone and the manager still alive.
    kit.world.Step();
}

TEST_F(UIManagerTest, ClearingTheHistoryForgetsEveryBackTargetAndTheActiveScreen) {
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    manager->OpenScreen(a.screenID, true);
    manager->OpenScreen(b.screenID, true);
    manager->ClearScreenHistory();
    EXPECT_EQ(b.PreviousScreen.get(), nullptr);
    EXPECT_EQ(manager->ActiveScreen.get(), nullptr);
    // Clearing drops only the records: the screen on display stays open although the manager no
    // longer counts it as active.
    EXPECT_TRUE(b.IsOpen());
}

TEST_F(UIManagerTest, ScreensPlacedInactiveAreRegisteredByTheRegister) {
    engine::GameObject& holder = engine::GameObject::Create("Screens");
    holder.SetActive(false);
    std::vector<std::shared_ptr<UIScreenID>> ids;
    for (const char* name : {"One", "Two"}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetParent(&holder.transform());
        // Each screen is switched off in its own right, so activating the holder does not enable
        // it. Only the register component can bring it into the registry.
        object.SetActive(false);
        object.AddComponent<engine::CanvasGroup>();
        auto& screen = object.AddComponent<CountingScreen>();
        screen.screenID = MakeID(name);
        ids.push_back(screen.screenID);
    }
    holder.AddComponent<VOXA::UIScreenRegister>();
    holder.SetActive(true);
    for (const auto& id : ids) {
        ASSERT_NE(manager->FindScreen(*id), nullptr);
        // activeSelf looks at the screen's own flag, so the register must have switched each one
        // on, not merely its parent.
        EXPECT_TRUE(manager->FindScreen(*id)->gameObject().activeSelf());
    }
}

TEST_F(UIManagerTest, TheFaderIgnoresASecondFadeAndWarnsWithoutItsImage) {
    auto& fader = engine::GameObject::Create("Fader").AddComponent<VOXA::UIScreenFader>();
    fader.FadeOut(1.0f);
    EXPECT_TRUE(
        kit.world.Logged("Cannot perform fade because the fade image has not been assigned!"));
    // A refused fade must not leave the fader marked as busy, or the real fade below would be
    // ignored as a second one.
    EXPECT_FALSE(fader.IsFading());

    engine::GameObject& image = engine::GameObject::Create("Image");
    fader.fadeImage = image.AddComponent<engine::Image>();
    fader.FadeOut(0.5f);
    EXPECT_TRUE(fader.IsFading());
    fader.FadeIn(0.5f);  // ignored while the fade out runs
    // Forty frames are about 0.67 s: past the 0.5 s fade out, but short of the 1 s that two fades
    // in a row would take. A fade in that was queued instead of dropped would still be running.
    kit.world.Step(40);
    EXPECT_FALSE(fader.IsFading());
    // A fade out ends with the image fully transparent, and the ignored fade in has not changed
    // that.
    EXPECT_FLOAT_EQ(fader.fadeImage->color().a, 0.0f);
}

TEST_F(UIManagerTest, TheOpenerComponentsOpenTheirScreenWithHistory) {
    CountingScreen& a = Placed("A");
    CountingScreen& b = Placed("B");
    CountingScreen& c = Placed("C");
    manager->OpenScreen(a.screenID, false);
    engine::GameObject& opener = engine::GameObject::Create("Opener");
    // Inactive until its screen is set, so the component cannot wake up with an empty field.
    opener.SetActive(false);
    opener.AddComponent<VOXA::OpenUIScreen>().screen = b.screenID;
    opener.SetActive(true);
    kit.world.Step();
    EXPECT_EQ(manager->ActiveScreen.get(), &b);
    EXPECT_EQ(b.PreviousScreen.get(), &a);

    engine::GameObject& buttonObject = engine::GameObject::Create("ToC");
    auto& button = buttonObject.AddComponent<engine::Button>();
    buttonObject.AddComponent<VOXA::UIOpenScreenButton>().screen = c.screenID;
    // Gives the new component a frame before its button is clicked.
    kit.world.Step();
    button.onClick.Invoke();
    EXPECT_EQ(manager->ActiveScreen.get(), &c);
    EXPECT_EQ(c.PreviousScreen.get(), &b);
}

TEST_F(UIManagerTest, MovesRaiseTheirDirectionsEvent) {
    auto& handler = engine::GameObject::Create("Moves").AddComponent<VOXA::UIMoveHandler>();
    std::vector<std::string> heard;
    handler.OnMoveLeft.AddListener([&] { heard.push_back("left"); });
    handler.OnMoveRight.AddListener([&] { heard.push_back("right"); });
    handler.OnMoveUp.AddListener([&] { heard.push_back("up"); });
    handler.OnMoveDown.AddListener([&] { heard.push_back("down"); });
    // Five moves go in and four words come out: None, placed second, raises no event. The order
    // differs from that of the listeners, so a direction wired to the wrong event shows up.
    for (const auto direction :
         {engine::MoveDirection::Up, engine::MoveDirection::None, engine::MoveDirection::Left,
          engine::MoveDirection::Down, engine::MoveDirection::Right}) {
        engine::AxisEventData move(engine::EventSystem::current());
        move.moveDir = direction;
        handler.OnMove(move);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"up", "left", "down", "right"}));
}

}  // namespace
