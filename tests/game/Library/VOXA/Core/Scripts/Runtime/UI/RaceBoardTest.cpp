// The race board in a headless race: one row per real racer (a virtual one gets none), rows in
// position order with the columns' labels filled, the focused racer's row in the player's
// colours and the camera's move to a rival recolouring the rows, and the mini board showing
// four rows around the focused racer.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"

namespace {

using VOXA::RaceBoard;
using VOXA::RaceBoardEntry;

// Runs a headless race with a board built from two small templates, one for a row and one for a
// cell, and compares the rows on screen with the racers' own positions. Board makes the board, the
// race is started and stepped, and Shown then reads the visible rows back in sibling order. The
// focus camera decides which racer counts as the player for the colours and for the mini board's
// choice of rows.
class RaceBoardTest : public ::testing::Test {
protected:
    RaceBoardTest() {
        engine::Resources::RegisterTemplate("Test/BoardRow", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({300.0f, 30.0f});
            root.AddComponent<RaceBoardEntry>().backgroundImage =
                root.AddComponent<engine::Image>();
        });
        engine::Resources::RegisterTemplate("Test/BoardCell", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Text>();
        });
    }
    // The templates are registered through static calls and would outlive this fixture, so they
    // are cleared for the tests that follow.
    ~RaceBoardTest() override { engine::Resources::Clear(); }

    RaceBoard& Board(VOXA::BoardSize size) {
        engine::GameObject& object = engine::GameObject::Create("Board");
        // The object stays inactive until the prefabs, container and layout are all set, so the
        // board doesn't come to life half configured.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto& board = object.AddComponent<RaceBoard>();
        board.size = size;
        board.entryPrefab = VOXA::PrefabReference(std::string("Test/BoardRow"));
        board.entryTextPrefab = VOXA::PrefabReference(std::string("Test/BoardCell"));
        board.entryContainer = object.transform();
        auto layout = std::make_shared<VOXA::RaceBoardLayout>();
        // Position has to come first: Shown takes the first text of a row and relies on it being
        // the place.
        for (const auto value :
             {VOXA::RaceBoardCellValue::Position, VOXA::RaceBoardCellValue::ProfileName}) {
            VOXA::BoardItem item;
            item.cellValue = value;
            layout->items.push_back(item);
        }
        board.layout = layout;
        object.SetActive(true);
        return board;
    }

    // The rows' first labels (their positions) in sibling order, visible rows only.
    static std::vector<std::string> Shown(const RaceBoard& board) {
        std::vector<std::string> shown;
        const engine::Transform& rows = board.transform();
        for (int i = 0; i < rows.childCount(); ++i) {
            const engine::GameObject& row = rows.GetChild(i).gameObject();
            // Rows are created directly under the board, as its own transform is the container. A
            // child without a RaceBoardEntry would make this dereference null.
            if (row.GetComponent<RaceBoardEntry>()->IsVisible()) {
                shown.push_back(row.GetComponentInChildren<engine::Text>(true)->text());
            }
        }
        return shown;
    }

    game_test::RaceWorld race;
    testing_support::FocusCamera camera;
};

TEST_F(RaceBoardTest, RowsFollowThePositionsAndTheFocusedRacersRowIsColouredApart) {
    race.Initialize(race.Session(3, 2), race.Circuit());
    // A body-less racer (a ghost) is no row.
    engine::GameObject& ghost = engine::GameObject::Create("Ghost");
    ghost.AddComponent<VOXA::Competitor>();
    ghost.AddComponent<VOXA::VOXAEntity>().Initialize(true);

    VOXA::VOXAEntity* player = race.Racer("Player");
    camera.Focus(player);
    RaceBoard& board = Board(VOXA::BoardSize::Full);
    race.Start();
    race.Step(300);
    ASSERT_EQ(board.EntryCount(), 4u);
    // EntryOf takes a reference, and the [0] turns the component pointer into one.
    EXPECT_EQ(board.EntryOf(ghost.GetComponent<VOXA::VOXAEntity>()[0]), nullptr);
    // The real racers' places, in order (the ghost holds a place of its own among them).
    std::vector<int> places;
    int ahead = 0;
    for (const VOXA::VOXAEntity* racer : race.Racers()) {
        if (racer->IsVirtual()) {
            continue;
        }
        places.push_back(racer->Competitor()->Position);
        // Counts the real racers in front of the player rather than using the position itself.
        // With the player third and the ghost second, one real racer is ahead, so the player's row
        // is at index 1, not 2.
        ahead += racer->Competitor()->Position < player->Competitor()->Position ? 1 : 0;
    }
    // The racers don't have to be listed in race order, while the rows are. The ghost's place is
    // missing from the list, so with the ghost second the labels read 1, 3, 4, 5.
    std::sort(places.begin(), places.end());
    std::vector<std::string> expected;
    for (const int place : places) {
        expected.push_back(std::to_string(place));
    }
    EXPECT_EQ(Shown(board), expected);

    const RaceBoardEntry* own = board.EntryOf(*player);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->transform().GetSiblingIndex(), ahead);
    EXPECT_EQ(own->backgroundImage->color(), own->playerColor.backgroundColor);

    VOXA::VOXAEntity* rival = race.Racer("Bot_1");
    camera.Focus(rival);
    // Read without a step in between: the move of the focus recolours the rows at once.
    EXPECT_EQ(own->backgroundImage->color(), own->opponentColor.backgroundColor);
    // Rows come from one template and share their colours, so the player's row can supply the
    // expected colour for the rival's.
    EXPECT_EQ(board.EntryOf(*rival)->backgroundImage->color(), own->playerColor.backgroundColor);
}

// There is no ghost in this race, so the eight places run from 1 to 8 without a gap and a row's
// label is its index plus one.
TEST_F(RaceBoardTest, TheMiniBoardShowsTheLeaderAndTheRowsAroundTheFocus) {
    race.Initialize(race.Session(7, 2), race.Circuit());
    VOXA::VOXAEntity* player = race.Racer("Player");
    camera.Focus(player);
    RaceBoard& board = Board(VOXA::BoardSize::Mini);
    race.Start();
    race.Step(300);
    ASSERT_EQ(board.EntryCount(), 8u);
    const int p = player->Competitor()->Position;
    std::vector<std::string> expected;
    for (int s = 0; s < 8; ++s) {
        // The row index s counts from 0 while the place p counts from 1.
        if (RaceBoard::MiniRowVisible(s, p, 8)) {
            expected.push_back(std::to_string(s + 1));
        }
    }
    // The expected rows come from the board's own rule, so their number is pinned separately; a
    // rule that showed no rows or all eight would otherwise agree with itself.
    EXPECT_EQ(expected.size(), 4u);
    EXPECT_EQ(Shown(board), expected);
}

}  // namespace
