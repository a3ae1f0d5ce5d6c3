// The lap history and the target-score board. The history lists the focused racer's laps as
// they are completed, is rebuilt for a new camera target and emptied by a restart. The
// target-score board has a row per target with its icon and formatted value, shows the focused
// racer's result and highlights the row of its place; one place past the last target clears
// every highlight and places further down keep the last ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"

namespace {

using VOXA::Helpers::UIHelper;

// The fixture registers the two row templates by name, and each test builds its own board, whose
// entryPrefab refers to a template through that same string. The boards read a real headless race
// through the camera's focused racer, so a test has to focus somebody before it expects rows or a
// score.
class RaceHistoryBoardsTest : public ::testing::Test {
protected:
    RaceHistoryBoardsTest() {
        engine::Resources::RegisterTemplate("Test/LapRow", [](engine::GameObject& root) {
            // The height of 20 is the step between stacked rows: the history test expects its
            // second row at y = -20 because of it.
            root.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 20.0f});
            auto& entry = root.AddComponent<VOXA::LapHistoryBoardEntry>();
            entry.lapText = root.AddComponent<engine::Text>();
            engine::GameObject& time = engine::GameObject::Create("Time");
            time.transform().SetParent(&root.transform(), false);
            entry.timeText = time.AddComponent<engine::Text>();
        });
        // A target row carries its highlight picture on the root and its icon and two labels on
        // children. Nothing here gives the labels a text, so whatever a test reads from them was
        // written by the board.
        engine::Resources::RegisterTemplate("Test/TargetRow", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& entry = root.AddComponent<VOXA::TargetScoreEntry>();
            entry.highlightGraphic = root.AddComponent<engine::Image>();
            engine::GameObject& icon = engine::GameObject::Create("Icon");
            icon.transform().SetParent(&root.transform(), false);
            entry.icon = icon.AddComponent<engine::Image>();
            // The icon starts disabled, so an enabled icon in a finished row proves that the board
            // switched it on, and a disabled one that the board left it alone.
            entry.icon->SetEnabled(false);
            // Both labels are made the same way. The conditional below yields the field itself,
            // not its value, so the new Text is stored in nameText for "Name" and in valueText for
            // the other.
            for (const char* name : {"Name", "Value"}) {
                engine::GameObject& label = engine::GameObject::Create(name);
                label.transform().SetParent(&root.transform(), false);
                (std::string(name) == "Name" ? entry.nameText : entry.valueText) =
                    label.AddComponent<engine::Text>();
            }
        });
    }
    // The templates are registered outside the fixture object, so they are cleared here and the
    // next test's constructor registers them afresh. This body runs before the race and camera
    // members are destroyed.
    ~RaceHistoryBoardsTest() override { engine::Resources::Clear(); }

    // Builds a lap board with its scroll view and content. The object stays inactive until the
    // prefab and scroll view are set, so the board does not come alive with half its fields
    // missing.
    VOXA::LapHistoryBoard& History() {
        engine::GameObject& object = engine::GameObject::Create("Laps");
        object.SetActive(false);
        engine::GameObject& content = engine::GameObject::Create("Content");
        content.transform().SetParent(&object.transform(), false);
        auto& scroll = object.AddComponent<engine::ScrollRect>();
        scroll.SetContent(&content.AddComponent<engine::RectTransform>());
        auto& board = object.AddComponent<VOXA::LapHistoryBoard>();
        board.entryPrefab = VOXA::PrefabReference(std::string("Test/LapRow"));
        board.scrollView = scroll;
        object.SetActive(true);
        return board;
    }
    // Every line as "lap time".
    static std::vector<std::string> Lines(const VOXA::LapHistoryBoard& board) {
        std::vector<std::string> lines;
        for (const auto& entry : board.Entries()) {
            lines.push_back(entry->lapText->text() + " " + entry->timeText->text());
        }
        return lines;
    }
    // Builds the lines the board should show from the racer's own lap times, so no test has to
    // know how fast a racer rides. Laps count from 1: times of 65.25 and 61.5 give "1 01:05.250"
    // and "2 01:01.500".
    static std::vector<std::string> Expected(const VOXA::Competitor& competitor) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < competitor.LapTimes.size(); ++i) {
            lines.push_back(std::to_string(i + 1) + " " +
                            UIHelper::FormatTimeText(competitor.LapTimes[i],
                                                     VOXA::TimeFormat::MinSecMs, false));
        }
        return lines;
    }

    // The race is declared before the camera, so it is built first and destroyed last.
    game_test::RaceWorld race;
    testing_support::FocusCamera camera;
};

TEST_F(RaceHistoryBoardsTest, TheLapHistoryFollowsTheFocusedRacersLaps) {
    race.Initialize(race.Session(2, 4), race.Circuit());
    VOXA::VOXAEntity* player = race.Racer("Player");
    VOXA::VOXAEntity* rival = race.Racer("Bot_1");
    camera.Focus(player);
    VOXA::LapHistoryBoard& board = History();
    race.Start();
    // The lap count is reached by riding, not by setting LapTimes. The assertion stops the test if
    // the racer never gets there, since the checks below need two laps.
    ASSERT_TRUE(race.StepUntil([&] { return player->Competitor()->LapTimes.size() >= 2; }));
    EXPECT_EQ(Lines(board), Expected(*player->Competitor()));
    // Exactly two rows also rules out a lap listed twice, and it guards the indexes 0 and 1 used
    // next.
    ASSERT_EQ(board.Entries().size(), 2u);
    EXPECT_EQ(board.Entries()[0]->lapText->text(), "1");
    // Stacked down from the content's top.
    const auto* second = board.Entries()[1]->gameObject().GetComponent<engine::RectTransform>();
    // The second row is one template height below the first: 1 * 20 downwards, with no spacing
    // added.
    EXPECT_EQ(second->anchoredPosition().y, -20.0f);

    // Another racer's laps are not listed; a new target rebuilds the list with its laps.
    ASSERT_TRUE(race.StepUntil([&] { return rival->Competitor()->LapTimes.size() >= 2; }));
    // The rival has completed two laps by now, yet the list still equals the player's. It is
    // compared with the player's current lap times, as he may have gone on riding meanwhile.
    EXPECT_EQ(Lines(board), Expected(*player->Competitor()));
    camera.Focus(rival);
    // The focus changes between frames, so the board gets one step to notice the new target before
    // its rows are read.
    race.Step();
    EXPECT_EQ(Lines(board), Expected(*rival->Competitor()));
    // A target that is no racer empties it.
    camera.Focus(nullptr);
    race.Step();
    EXPECT_TRUE(board.Entries().empty());

    camera.Focus(player);
    race.Step();
    // The rows must be back before the restart, otherwise the empty list checked after it would
    // prove nothing.
    ASSERT_FALSE(board.Entries().empty());
    VOXA::VOXAEvents::OnRaceRestart.Invoke();
    race.Step();
    EXPECT_TRUE(board.Entries().empty());
    // Emptying the entry list is not enough, because the rows are scene objects under the content.
    // A leftover child would still be there to see although Entries() is empty.
    EXPECT_EQ(board.transform().Find("Content")->childCount(), 0) << "their rows destroyed";
}

TEST_F(RaceHistoryBoardsTest, TheTargetBoardHighlightsThePlaceTheFocusedRacerHolds) {
    // There are two icons for three targets on purpose: the row at index 2 has none to take.
    race.hub.uiSettings->targetScoreIcons = {{"Gold", "ui/gold", engine::Color(1, 0.8f, 0, 1)},
                                             {"Silver", "ui/silver", engine::Color::white}};
    auto session = race.Session(4, 2);
    // Three targets make three rows, so places 1 to 3 have a row, 4 is the first without one and 5
    // lies beyond that.
    session->targetScores = {100.0f, 200.0f, 300.0f};
    race.Initialize(session, race.Circuit());
    VOXA::VOXAEntity* player = race.Racer("Player");
    camera.Focus(player);

    engine::GameObject& object = engine::GameObject::Create("Targets");
    engine::GameObject& rows = engine::GameObject::Create("Rows");
    rows.transform().SetParent(&object.transform(), false);
    auto& board = object.AddComponent<VOXA::TargetScoreBoard>();
    board.entryPrefab = VOXA::PrefabReference(std::string("Test/TargetRow"));
    board.entryLayoutGroup = rows.transform();
    board.scoreText = object.AddComponent<engine::Text>();
    // The place is set before Initialize, so the first highlight checked below comes from the
    // initialisation itself, without a Refresh.
    player->Competitor()->Position = 2;
    board.Initialize();

    ASSERT_EQ(board.Entries().size(), 3u);
    const VOXA::TargetScoreEntry& gold = *board.Entries()[0];
    EXPECT_EQ(gold.nameText->text(), "Gold");
    EXPECT_EQ(gold.valueText->text(), UIHelper::FormatTargetScoreText(0));
    EXPECT_TRUE(gold.icon->enabled());
    EXPECT_EQ(gold.icon->sprite(), "ui/gold");
    // No icon for the third: the row keeps its template's name and picture.
    const VOXA::TargetScoreEntry& third = *board.Entries()[2];
    EXPECT_EQ(third.nameText->text(), "");
    EXPECT_FALSE(third.icon->enabled());
    // The score text is compared with the shared formatter's result for the focused racer, so this
    // checks whose result is shown, not how it is worded.
    EXPECT_EQ(board.scoreText->text(), UIHelper::FormatFinishText(*player));

    // Reads the highlight state of all rows afresh on each call, in row order, so one comparison
    // shows both the lit row and that the others are dark.
    const auto highlighted = [&] {
        std::vector<bool> on;
        for (const auto& entry : board.Entries()) {
            on.push_back(entry->IsHighlighted());
        }
        return on;
    };
    // Places count from 1 and rows from 0, so place 2 lights the row at index 1.
    EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false}));
    // The highlight also recolours the value text. Each row is compared with its own colours, the
    // lit one with highlightColor and a dark one with normalColor.
    EXPECT_EQ(board.Entries()[1]->valueText->color(), board.Entries()[1]->highlightColor.textColor);
    EXPECT_EQ(gold.valueText->color(), gold.normalColor.textColor);
    struct Step {
        int position;
        std::vector<bool> on;
    };
    // The order of the steps matters, as each starts from the highlights the one before left.
    // Place 5 is tried twice: after 4 has cleared the rows it leaves them dark, and after 3 it
    // leaves the third row lit.
    const Step steps[] = {
        {1, {true, false, false}},  {3, {false, false, true}},
        {4, {false, false, false}},  // one past the last target: none
        {5, {false, false, false}}, {3, {false, false, true}},
        {5, {false, false, true}},  // further down: the last highlight stays
    };
    for (const Step& step : steps) {
        // Puts the place into the failure message, as all steps share the same check.
        SCOPED_TRACE(step.position);
        player->Competitor()->Position = step.position;
        // Refresh is called by hand and no race step runs in between, so the place just set is the
        // one the board reads.
        board.Refresh();
        EXPECT_EQ(highlighted(), step.on);
    }
}

}  // namespace
