// Level template files: what is written reads back the same, and a broken or tampered file is
// refused with the place of the fault.
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Files.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"
#include "support/TempFolder.h"

namespace {

// Builds level templates from circuit files, turns them into JSON text, parses that text and
// compares the result with the start. Other tests alter the JSON in one place and expect the
// parser to return nothing and to name the place in its error string. The template is built anew
// on each call, so a test may change its own freely. This circuit is level 3, hence the name
// Level_3.json in the calls and messages. The last test goes through real files in a temporary
// folder.
LevelTemplate QuarryCut() {
    std::string error;
    const auto circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/quarry_cut.json", error);
    EXPECT_TRUE(circuit) << error;
    return BuildLevelTemplate(*circuit);
}

// Compares the pose only, so callers check extra fields such as scale themselves. The dot product
// of two equal unit rotations is 1, with room for rounding. A rotation with all signs turned gives
// -1 and fails, although it describes the same turn, so the signs must survive the file too.
void ExpectSamePose(const TemplatePose& a, const TemplatePose& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.position, b.position);
    EXPECT_FLOAT_EQ(engine::Quat::Dot(a.rotation, b.rotation), 1.0f);
}

TEST(LevelTemplateFileTest, WrittenTemplatesReadBackTheSame) {
    const LevelTemplate level = QuarryCut();
    // Goes through text and not just the JSON object, so the way numbers are printed is tested as
    // well.
    const std::string text = engine::DumpCompact(LevelTemplateToJson(level));
    std::string error;
    const std::optional<LevelTemplate> read = ParseLevelTemplate(text, "Level_3.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->level, level.level);
    EXPECT_EQ(read->name, level.name);
    EXPECT_EQ(read->skybox, level.skybox);
    ASSERT_EQ(read->roads.size(), level.roads.size());
    for (std::size_t r = 0; r < level.roads.size(); ++r) {
        // Asserted because the lengths must agree before section 7 is read from both. That one
        // section stands for the rest.
        ASSERT_EQ(read->roads[r].sections.size(), level.roads[r].sections.size());
        const RoadSection& a = read->roads[r].sections[7];
        const RoadSection& b = level.roads[r].sections[7];
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.flags, b.flags);
        EXPECT_FLOAT_EQ(a.width, b.width);
        // The direction may differ by up to 1e-6, whereas the position is compared with ==.
        EXPECT_NEAR(a.forward.x, b.forward.x, 1e-6f);
    }
    ASSERT_EQ(read->checkpoints.size(), level.checkpoints.size());
    ExpectSamePose(read->checkpoints[1], level.checkpoints[1]);
    EXPECT_EQ(read->checkpoints[0].type, 1);
    ASSERT_EQ(read->aiRoutes.size(), 2u);
    // Routes refer to each other by their index in aiRoutes. The last node of the side branch
    // leads back to route 0, the main one.
    EXPECT_EQ(read->aiRoutes[1].nodes.back().branchRoutes, std::vector<int>{0});
    EXPECT_EQ(read->aiRoutes[0].speedZones.size(), level.aiRoutes[0].speedZones.size());
    EXPECT_FLOAT_EQ(read->aiRoutes[0].speedZones[3].speedLimit,
                    level.aiRoutes[0].speedZones[3].speedLimit);
    EXPECT_EQ(read->recommendZones.size(), level.recommendZones.size());
    ASSERT_EQ(read->grids.size(), 2u);
    ExpectSamePose(read->grids[0].slots[9], level.grids[0].slots[9]);
    // The scale belongs to the slot and not to the pose, so it needs its own check.
    EXPECT_EQ(read->grids[0].slots[9].scale, level.grids[0].slots[9].scale);
    ExpectSamePose(read->respawnTrigger, level.respawnTrigger);
    EXPECT_EQ(read->cameras.size(), level.cameras.size());
    EXPECT_EQ(read->introShots.size(), level.introShots.size());
    EXPECT_TRUE(read->collectibles.empty());
    // An empty list is left out of the JSON, and a missing key reads back as an empty list.
    EXPECT_FALSE(LevelTemplateToJson(level).contains("collectibles"))
        << "a level without pick-ups keeps its file as it was";
    EXPECT_EQ(read->terrain.columns, level.terrain.columns);
    EXPECT_EQ(read->terrain.rows, level.terrain.rows);
    EXPECT_EQ(read->terrain.origin, level.terrain.origin);
    // No tolerance is given, so writing the heights as text must lose nothing.
    EXPECT_EQ(read->terrain.heights, level.terrain.heights);
}

TEST(LevelTemplateFileTest, PickUpsReadBackWithTheirKindAndWorth) {
    LevelTemplate level = QuarryCut();
    TemplateCollectible pickup;
    pickup.name = "Collectible_1 [nitrous]";
    pickup.position = {1.0f, 2.0f, 3.0f};
    // The highest kind the parser accepts; the tampered copy below goes one beyond it.
    pickup.kind = 2;
    pickup.value = 0.5f;
    level.collectibles = {pickup};
    std::string error;
    const std::optional<LevelTemplate> read =
        ParseLevelTemplate(engine::DumpCompact(LevelTemplateToJson(level)), "Level_3.json", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->collectibles.size(), 1u);
    ExpectSamePose(read->collectibles[0], pickup);
    EXPECT_EQ(read->collectibles[0].kind, 2);
    // 0.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(read->collectibles[0].value, 0.5f);

    engine::Json tampered = LevelTemplateToJson(level);
    // 3 is the first value out of range, and the expected message names the entry by its index.
    tampered["collectibles"][0]["kind"] = 3;
    EXPECT_FALSE(ParseLevelTemplate(engine::DumpCompact(tampered), "Level_3.json", error));
    EXPECT_NE(error.find("collectibles[0].kind: must be between 0 and 2"), std::string::npos)
        << error;
}

TEST(LevelTemplateFileTest, TheTracksidePropsReadBackTheSame) {
    std::string error;
    // This circuit is used because it has billboards, rotators and headlight triggers to write.
    const auto circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/pinewood_ring.json", error);
    ASSERT_TRUE(circuit) << error;
    const LevelTemplate level = BuildLevelTemplate(*circuit);
    engine::Json json = LevelTemplateToJson(level);
    const std::optional<LevelTemplate> read =
        ParseLevelTemplate(engine::DumpCompact(json), "Level_2.json", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->billboards.size(), level.billboards.size());
    ExpectSamePose(read->billboards.back(), level.billboards.back());
    ASSERT_EQ(read->rotators.size(), 2u);
    ExpectSamePose(read->rotators[1], level.rotators[1]);
    ASSERT_EQ(read->headlightTriggers.size(), 2u);
    ExpectSamePose(read->headlightTriggers[1], level.headlightTriggers[1]);
    EXPECT_EQ(read->headlightTriggers[1].scale, level.headlightTriggers[1].scale);
    EXPECT_FALSE(read->headlightTriggers[1].on);
    // A template written before the props has none.
    json.erase("billboards");
    json.erase("rotators");
    json.erase("headlightTriggers");
    // The same text parses without the three keys, so they must stay optional in the parser.
    const std::optional<LevelTemplate> older =
        ParseLevelTemplate(engine::DumpCompact(json), "Level_2.json", error);
    ASSERT_TRUE(older) << error;
    EXPECT_TRUE(older->headlightTriggers.empty());
}

TEST(LevelTemplateFileTest, ATemplateWithoutGroundStillReads) {
    engine::Json json = LevelTemplateToJson(QuarryCut());
    json.erase("terrain");
    std::string error;
    const std::optional<LevelTemplate> read =
        ParseLevelTemplate(engine::DumpCompact(json), "Level_3.json", error);
    ASSERT_TRUE(read) << error;
    // Missing ground is accepted and leaves the heights empty. Ground that is present but wrong is
    // refused, as the broken templates below show.
    EXPECT_TRUE(read->terrain.heights.empty());
}

TEST(LevelTemplateFileTest, ABrokenTemplateIsRefusedWithWhereAndWhat) {
    const engine::Json good = LevelTemplateToJson(QuarryCut());
    // Each case spoils one thing in a good template. The message is a fragment to look for,
    // usually the path of the fault and the start of its reason.
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> tamper;
        std::string message;
    };
    const Case cases[] = {
        {"another format", [](engine::Json& j) { j["format"] = 7; }, "format: must be between"},
        {"no roads", [](engine::Json& j) { j["roads"] = engine::Json::array(); },
         "roads: needs at least 1 entries"},
        {"a section cut short",
         [](engine::Json& j) {
             // A section is a flat list of 9 numbers, so two numbers are a list of the wrong
             // length.
             j["roads"][0]["sections"][5] = engine::Json::array({1, 2});
         },
         "roads[0].sections[5]: must be a list of 9 numbers"},
        {"a branch to a route that is not there",
         [](engine::Json& j) { j["aiRoutes"][1]["nodes"][0]["branchRoutes"] = {5}; },
         "aiRoutes[1].nodes[0].branchRoutes: names route 5"},
        {"a rotation that is no rotation",
         [](engine::Json& j) {
             // Four numbers of the right type but with length 3 instead of 1, so only the check
             // for a unit rotation can refuse them.
             j["checkpoints"][2]["rotation"] = {0, 0, 0, 3};
         },
         "checkpoints[2].rotation: must be a unit rotation"},
        {"an unknown grid type", [](engine::Json& j) { j["grids"][0]["gridType"] = 4; },
         "grids[0].gridType: must be between 0 and 1"},
        {"a track id with a path", [](engine::Json& j) { j["trackId"] = "a/b"; },
         "trackId: may hold only"},
        {"ground heights short of its grid",
         [](engine::Json& j) {
             // get_ref gives a reference into the document, so the edit changes the JSON itself.
             // The heights are separated by spaces, and cutting from the last space drops one: "1
             // 2 3" becomes "1 2".
             std::string& heights = j["terrain"]["heights"].get_ref<std::string&>();
             heights.erase(heights.rfind(' '));
         },
         "terrain.heights: must be a string of"},
        {"a ground height that is no number",
         [](engine::Json& j) { j["terrain"]["heights"].get_ref<std::string&>()[0] = 'x'; },
         "terrain.heights: holds something that is no height"},
        {"ground heights as a list",
         [](engine::Json& j) {
             // A list is refused for its type, even though its entries are numbers.
             j["terrain"]["heights"] = {1, 2};
         },
         "terrain.heights: must be a string of"},
        {"a ground of one row", [](engine::Json& j) { j["terrain"]["rows"] = 1; },
         "terrain.rows: must be between 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one fault does not carry over into the next.
        engine::Json tampered = good;
        c.tamper(tampered);
        std::string error;
        EXPECT_FALSE(ParseLevelTemplate(engine::DumpCompact(tampered), "Level_3.json", error));
        // The message must name the file as well as the place inside it, which the next check
        // looks for.
        EXPECT_NE(error.find("Level template 'Level_3.json' is malformed"), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    // Text that breaks off fails before any field is looked at, so it has a message of its own.
    EXPECT_FALSE(ParseLevelTemplate("{\"format\": 1, ", "Level_3.json", error));
    EXPECT_NE(error.find("is not valid JSON"), std::string::npos) << error;
}

TEST(LevelTemplateFileTest, SavingWritesOnlyTheLevelsFileIntoTheFolder) {
    test::TempFolder temp;
    // Neither of the two nested folders exists yet, so saving has to create them.
    const std::filesystem::path folder = temp.path() / "out" / "Level";
    LevelTemplate level = QuarryCut();
    std::string error;
    const auto written = SaveLevelTemplateFile(level, folder, error);
    ASSERT_TRUE(written) << error;
    // The file name comes from the level's number, here 3.
    EXPECT_EQ(*written, folder / "Level_3.json");
    std::vector<std::string> names;
    // Listing the whole folder shows that no helper file from the writing is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Level_3.json"});
    // The saved file must also pass the parser, not merely exist.
    EXPECT_TRUE(LoadLevelTemplateFile(*written, error)) << error;
}

}  // namespace
