// Checkpoint repair: a damaged checkpoint set of a stored level comes back as the builder made it.
#include "game/Scenes/LevelBuilder/CheckpointRepair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace {

// Each test gets a freshly built level, so it can damage its own without touching another's. The
// error text is dropped: if the circuit cannot be loaded, value() throws and the test fails there.
LevelTemplate Harbour() {
    std::string error;
    const auto circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/harbour_loop.json", error);
    return BuildLevelTemplate(circuit.value());
}

// The sizes are asserted first because the loop indexes both lists. A failed ASSERT leaves only
// this helper, so the calling test still runs on.
void ExpectSameCheckpoints(const std::vector<TemplateCheckpoint>& actual,
                           const std::vector<TemplateCheckpoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].type, expected[i].type) << expected[i].name;
        EXPECT_FLOAT_EQ(actual[i].combinedWidth, expected[i].combinedWidth) << expected[i].name;
        // The halves are checked against the actual width, not the expected one, so a checkpoint
        // that was widened must have had its halves redone too.
        EXPECT_FLOAT_EQ(actual[i].leftWidth + actual[i].rightWidth, actual[i].combinedWidth);
        EXPECT_FLOAT_EQ(actual[i].position.x, expected[i].position.x) << expected[i].name;
        EXPECT_FLOAT_EQ(actual[i].position.z, expected[i].position.z) << expected[i].name;
    }
}

TEST(CheckpointRepair, ABuiltLevelNeedsNone) {
    LevelTemplate level = Harbour();
    // The copy is taken first because the repair edits the level in place.
    const std::vector<TemplateCheckpoint> built = level.checkpoints;
    EXPECT_TRUE(RepairCheckpoints(level).empty());
    ExpectSameCheckpoints(level.checkpoints, built);
}

TEST(CheckpointRepair, ADamagedSetComesBackInOrder) {
    LevelTemplate level = Harbour();
    const std::vector<TemplateCheckpoint> built = level.checkpoints;
    // With five or more, the last two checkpoints, damaged below through the reversed list, are
    // different ones from the first three, so no checkpoint suffers two faults that could hide
    // each other.
    ASSERT_GE(built.size(), 5u);

    std::vector<TemplateCheckpoint> damaged(built.rbegin(), built.rend());  // driven backwards
    damaged.push_back(built[2]);  // a second one at a node
    damaged.back().name = "copy";
    // The sound built[1] is still in the list, so dropping this extra loses nothing and the count
    // returns to that of the built set.
    TemplateCheckpoint lost = built[1];
    lost.position.x = std::numeric_limits<float>::quiet_NaN();
    damaged.push_back(lost);
    // No name survives this, so matching names at the end show that the repair numbers them anew
    // by place.
    for (TemplateCheckpoint& checkpoint : damaged) {
        checkpoint.name = "gate " + checkpoint.name;
    }
    // Position is the only key left to find the lap's start by, as the order and the names have
    // both changed.
    auto first = std::find_if(damaged.begin(), damaged.end(),
                              [&](const auto& c) { return c.position == built[0].position; });
    first->type = 0;                  // the lap's start lost its sector
    // The list is reversed, so entry 0 is the built set's last checkpoint and entry 1 the one
    // before it. The first loses its own width for good; the second keeps its combined width, from
    // which the halves can be restored.
    damaged[0].combinedWidth = 3.0f;  // too narrow to catch a rider
    damaged[1].leftWidth = 1.0f;      // halves that do not add up
    level.checkpoints = damaged;

    const std::vector<std::string> mended = RepairCheckpoints(level);
    EXPECT_FALSE(mended.empty());
    std::vector<TemplateCheckpoint> expected = built;
    // The narrow one (the last) comes back at the least width.
    expected.back().combinedWidth = 40.0f;
    ExpectSameCheckpoints(level.checkpoints, expected);
    EXPECT_NE(
        std::find(mended.begin(), mended.end(), "put the checkpoints in the route's driving order"),
        mended.end());
    // Only part of the line is matched, so the rest of its wording is free to change.
    EXPECT_TRUE(std::any_of(mended.begin(), mended.end(), [](const std::string& line) {
        return line.find("no usable position") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(mended.begin(), mended.end(), [](const std::string& line) {
        return line.find("a second checkpoint") != std::string::npos;
    }));
    EXPECT_TRUE(RepairCheckpoints(level).empty());  // once mended, it stays so
}

TEST(CheckpointRepair, AnEmptySetIsLaidOnEveryTenthNode) {
    LevelTemplate level = Harbour();
    level.checkpoints.clear();
    RepairCheckpoints(level);
    const auto& nodes = level.aiRoutes.front().nodes;
    // The harbour loop has 160 nodes, so the step is 160 / 10 = 16 and the checkpoints fall on
    // nodes 0, 16, 32 and so on to 144.
    const std::vector<int> expected = CheckpointWaypoints(static_cast<int>(nodes.size()));
    ASSERT_EQ(level.checkpoints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(level.checkpoints[i].position,
                  nodes[static_cast<std::size_t>(expected[i])].position);
        EXPECT_EQ(level.checkpoints[i].name, "CP_node_" + std::to_string(i + 1));
        EXPECT_GE(level.checkpoints[i].combinedWidth, 40.0f);
    }
    // Only the lowest bit is tested, the one that the damaged set above lost from its first
    // checkpoint.
    EXPECT_EQ(level.checkpoints.front().type & 1, 1);
}

// The repair takes order and places from the route's nodes. With no route it must report that one
// line and change nothing, rather than empty or reorder the set.
TEST(CheckpointRepair, WithoutAnAIRouteTheSetIsLeftAlone) {
    LevelTemplate level = Harbour();
    level.aiRoutes.clear();
    const auto before = level.checkpoints;
    const std::vector<std::string> mended = RepairCheckpoints(level);
    ASSERT_EQ(mended.size(), 1u);
    EXPECT_NE(mended[0].find("no AI route"), std::string::npos);
    ExpectSameCheckpoints(level.checkpoints, before);
}

}  // namespace
