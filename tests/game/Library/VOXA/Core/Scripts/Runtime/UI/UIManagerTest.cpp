// The UI manager's screens: opening by id (warning on a missing id, making a screen from its
// template on the first open, one screen open at a time, back targets only with history and
// never the screen itself), closing all in list order, clearing the history, going back, the
// pointer setting, and the console's alpha toggle on a screen.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "support/KitWorld.h"

namespace {

using VOXA::UIManager;
using VOXA::UIPointerBehaviour;
using VOXA::UIScreen;
using VOXA::UIScreenID;

constexpr const char* kNullScreenWarning = "The screen you are trying to open is null!";

// A screen that notes its name in a shared list each time it closes.
struct RecordingScreen : UIScreen {
    std::vector<std::string>* closes = nullptr;
    void Close() override {
        if (closes != nullptr) {
            closes->push_back(gameObject().name());
        }
        UIScreen::Close();
    }
};

std::shared_ptr<UIScreenID> MakeID(const std::string& name) {
    auto id = std::make_shared<UIScreenID>();
    id->name = name;
    return id;
}

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() { kit.UseCodeHub(); }

    // A listed screen "A", "B", ... with its own canvas group and id, open or closed.
    RecordingScreen& AddScreen(const std::string& name, bool open = false) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::CanvasGroup>();
        auto& screen = object.AddComponent<RecordingScreen>();
        screen.screenID = MakeID(name);
        screen.closes = &closes;
        object.SetActive(open);
        manager.screens.emplace_back(screen);
        return screen;
    }

    // The names of the listed screens that are open, in list order.
    std::string OpenNames() const {
        std::string names;
        for (const auto& screen : manager.screens) {
            if (screen && screen->IsOpen()) {
                names += screen->gameObject().name();
            }
        }
        return names;
    }

    // The warning exactly as the kit logger writes it, speaker and all.
    int NullScreenWarnings() const {
        const std::string expected =
            VOXA::Logger::FormatLine(&manager.gameObject().name(), kNullScreenWarning);
        const auto& lines = kit.world.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.type == engine::LogType::Warning && line.text == expected;
        }));
    }

    testing_support::KitWorld kit;
    UIManager& manager = engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    std::vector<std::string> closes;
};

// Three listed screens A, B, C. `open` names those open before, `active` the active one (or
// none); `target` is opened (a letter, or empty for a missing id).
struct OpenCase {
    const char* name;
    std::string open;
    char active;
    char target;
    bool addToHistory;
    std::string openAfter;
    char activeAfter;
    char previousOfTarget;  // '-' for none
    bool warns;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenScreenTable : public UIManagerTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenScreenTable, ClosesTheRestAndLinksTheBackTarget) {
    const OpenCase& c = GetParam();
    std::vector<RecordingScreen*> byLetter;
    for (const char letter : std::string("ABC")) {
        byLetter.push_back(
            &AddScreen(std::string(1, letter), c.open.find(letter) != std::string::npos));
    }
    const auto screen = [&](char letter) -> RecordingScreen* {
        return letter >= 'A' && letter <= 'C' ? byLetter[letter - 'A'] : nullptr;
    };
    manager.ActiveScreen = screen(c.active);

    RecordingScreen* target = screen(c.target);
    manager.OpenScreen(target != nullptr ? target->screenID : nullptr, c.addToHistory);

    EXPECT_EQ(OpenNames(), c.openAfter);
    EXPECT_EQ(manager.ActiveScreen.get(), screen(c.activeAfter));
    if (target != nullptr) {
        EXPECT_EQ(target->previousScreen.get(), screen(c.previousOfTarget));
    }
    for (RecordingScreen* other : byLetter) {
        if (other != target) {
            EXPECT_EQ(other->previousScreen.get(), nullptr) << other->gameObject().name();
        }
    }
    EXPECT_EQ(NullScreenWarnings(), c.warns ? 1 : 0);
    EXPECT_EQ(manager.screens.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    UIManager, OpenScreenTable,
    ::testing::Values(
        OpenCase{"MissingIdOnlyWarns", "AB", 'A', '-', true, "AB", 'A', '-', true},
        OpenCase{"WithHistoryTheActiveIsTheBackTarget", "A", 'A', 'B', true, "B", 'B', 'A', false},
        OpenCase{"WithoutHistoryNoBackTarget", "A", 'A', 'B', false, "B", 'B', '-', false},
        OpenCase{"WithHistoryButNoneActive", "", '-', 'B', true, "B", 'B', '-', false},
        OpenCase{"EveryOtherOpenScreenCloses", "ABC", 'C', 'B', true, "B", 'B', 'C', false},
        OpenCase{"ReopeningTheActiveIsNotItsOwnBack", "A", 'A', 'A', true, "A", 'A', '-', false},
        OpenCase{"AfterAllClosedTheLastActiveIsTheBackTarget", "", 'A', 'C', true, "C", 'C', 'A',
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIManagerTest, ReopeningTheActiveKeepsTheBackTargetItHad) {
    RecordingScreen& race = AddScreen("Race", true);
    RecordingScreen& pause = AddScreen("Pause");
    manager.ActiveScreen = race;
    manager.OpenScreen(pause.screenID, true);
    manager.OpenScreen(pause.screenID, true);
    EXPECT_EQ(pause.previousScreen.get(), &race);
    EXPECT_TRUE(pause.IsOpen());
    // The screen being opened is not closed on the way.
    EXPECT_EQ(closes, (std::vector<std::string>{"Race"}));
}

class FirstOpenTest : public UIManagerTest {
protected:
    FirstOpenTest() {
        templateGroup = &screenTemplate.AddComponent<engine::CanvasGroup>();
        auto& screen = screenTemplate.AddComponent<UIScreen>();
        screen.canvasGroup = *templateGroup;
        pauseID->screenPrefab = VOXA::PrefabReference(screenTemplate);
    }

    engine::GameObject& screenTemplate = engine::GameObject::CreateTemplate("PauseScreen");
    engine::CanvasGroup* templateGroup = nullptr;
    std::shared_ptr<UIScreenID> pauseID = MakeID("Pause");
};

TEST_F(FirstOpenTest, MakesTheScreenUnderTheManagerAndOpensItLikeAnyOther) {
    RecordingScreen& race = AddScreen("Race", true);
    manager.ActiveScreen = race;

    manager.OpenScreen(pauseID, true);

    ASSERT_EQ(manager.screens.size(), 2u);
    UIScreen* made = manager.screens[1].get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(manager.FindScreen(*pauseID), made);
    EXPECT_FALSE(made->gameObject().isTemplate());
    EXPECT_EQ(made->transform().parent(), &manager.transform());
    EXPECT_EQ(made->screenID, pauseID);
    // The copy fades its own group, not the template's.
    EXPECT_EQ(made->canvasGroup.get(), made->gameObject().GetComponent<engine::CanvasGroup>());
    EXPECT_NE(made->canvasGroup.get(), templateGroup);
    EXPECT_TRUE(made->IsOpen());
    EXPECT_FALSE(race.IsOpen());
    EXPECT_EQ(manager.ActiveScreen.get(), made);
    EXPECT_EQ(made->previousScreen.get(), &race);

    // The second open finds the same screen.
    manager.OpenScreen(race.screenID, false);
    manager.OpenScreen(pauseID, false);
    EXPECT_EQ(manager.screens.size(), 2u);
    EXPECT_EQ(manager.ActiveScreen.get(), made);
    EXPECT_EQ(NullScreenWarnings(), 0);
}

TEST_F(FirstOpenTest, ATemplateThatMakesNoScreenOnlyWarns) {
    RecordingScreen& race = AddScreen("Race", true);
    manager.ActiveScreen = race;
    engine::GameObject& bare = engine::GameObject::CreateTemplate("NotAScreen");
    const auto bareID = MakeID("Bare");
    bareID->screenPrefab = VOXA::PrefabReference(bare);
    const auto emptyID = MakeID("Empty");

    manager.OpenScreen(bareID, true);
    manager.OpenScreen(emptyID, true);

    EXPECT_EQ(NullScreenWarnings(), 2);
    EXPECT_EQ(manager.screens.size(), 1u);
    EXPECT_TRUE(race.IsOpen());
    EXPECT_EQ(manager.ActiveScreen.get(), &race);
    kit.world.Step();
    EXPECT_EQ(engine::GameObject::Find("NotAScreen(Clone)"), nullptr);
}

TEST_F(UIManagerTest, CloseAllScreensClosesEveryListedScreenInListOrder) {
    RecordingScreen& b = AddScreen("B", true);
    RecordingScreen& c = AddScreen("C");
    RecordingScreen& a = AddScreen("A", true);
    // A screen destroyed since it was listed is passed over.
    RecordingScreen& gone = AddScreen("Gone", true);
    engine::DestroyImmediate(gone.gameObject());

    manager.CloseAllScreens();

    EXPECT_EQ(closes, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_FALSE(c.IsOpen());
}

TEST_F(UIManagerTest, ClearScreenHistoryForgetsEveryBackTargetAndTheActiveScreen) {
    RecordingScreen& race = AddScreen("Race", true);
    RecordingScreen& pause = AddScreen("Pause");
    RecordingScreen& options = AddScreen("Options");
    manager.ActiveScreen = race;
    manager.OpenScreen(pause.screenID, true);
    manager.OpenScreen(options.screenID, true);
    ASSERT_EQ(options.previousScreen.get(), &pause);
    ASSERT_EQ(pause.previousScreen.get(), &race);

    manager.ClearScreenHistory();

    for (const UIScreen* screen : {static_cast<UIScreen*>(&race), static_cast<UIScreen*>(&pause),
                                   static_cast<UIScreen*>(&options)}) {
        EXPECT_EQ(screen->previousScreen.get(), nullptr) << screen->gameObject().name();
    }
    EXPECT_EQ(manager.ActiveScreen.get(), nullptr);
    // Nothing is closed; with no active screen, the next open has no back target.
    EXPECT_TRUE(options.IsOpen());
    manager.OpenScreen(race.screenID, true);
    EXPECT_EQ(race.previousScreen.get(), nullptr);
}

TEST_F(UIManagerTest, BackOpensThePreviousScreenAndKeepsTheChain) {
    RecordingScreen& race = AddScreen("Race", true);
    RecordingScreen& pause = AddScreen("Pause");
    RecordingScreen& options = AddScreen("Options");
    manager.ActiveScreen = race;
    manager.OpenScreen(pause.screenID, true);
    manager.OpenScreen(options.screenID, true);

    options.Back();
    EXPECT_EQ(OpenNames(), "Pause");
    EXPECT_EQ(manager.ActiveScreen.get(), &pause);
    EXPECT_EQ(pause.previousScreen.get(), &race);
    pause.Back();
    EXPECT_EQ(OpenNames(), "Race");
    EXPECT_EQ(manager.ActiveScreen.get(), &race);
    // The first screen has nowhere to go back to.
    race.Back();
    EXPECT_EQ(OpenNames(), "Race");
}

TEST_F(UIManagerTest, SetPointerBehaviourIsStoredOnTheInputModule) {
    EXPECT_EQ(manager.inputModule.pointerBehavior,
              UIPointerBehaviour::SingleMouseOrPenButMultiTouchAndTrack);
    for (const UIPointerBehaviour behaviour :
         {UIPointerBehaviour::SingleUnifiedPointer,
          UIPointerBehaviour::SingleMouseOrPenButMultiTouchAndTrack}) {
        manager.SetPointerBehaviour(behaviour);
        EXPECT_EQ(manager.inputModule.pointerBehavior, behaviour);
    }
}

TEST_F(UIManagerTest, TheConsoleTogglesTheScreensAlphaWithoutClosingIt) {
    // The group is found on the screen's own object when none was set.
    RecordingScreen& race = AddScreen("Race", true);
    engine::CanvasGroup* group = race.gameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_EQ(race.canvasGroup.get(), group);

    struct Step {
        float before;
        float after;
    };
    for (const Step step : {Step{1.0f, 0.0f}, Step{0.0f, 1.0f}, Step{0.4f, 0.0f}}) {
        group->SetAlpha(step.before);
        race.ToggleAlpha();
        EXPECT_EQ(group->alpha(), step.after) << "from " << step.before;
        EXPECT_TRUE(race.IsOpen());
    }
    EXPECT_TRUE(closes.empty());
}

}  // namespace
