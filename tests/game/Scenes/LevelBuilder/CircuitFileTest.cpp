// Circuit files: a sound file reads with its defaults, and each kind of fault is refused with a
// message that names the file and the place of the fault.
#include "game/Scenes/LevelBuilder/CircuitFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small valid circuit: a 200 m square.
std::string SquareCircuit(const std::string& extra = "") {
    // The extra text goes in among the top-level keys, so it must end with a comma. It may repeat
    // a key given before it: the cases below rely on the later value winning, as when a second
    // "level" of 0 is the one refused. Only the second waypoint has a width and only the third a
    // bank, which leaves the others to show the defaults.
    return R"({"level": 4, "name": "Test Square", "trackId": "test_square", )" + extra +
           R"("waypoints": [{"position": [0, 0, 0]}, {"position": [50, 0, 0], "width": 14},
                            {"position": [50, 1, 50], "bank": 5}, {"position": [0, 0, 50]}]})";
}

TEST(CircuitFileTest, ASoundCircuitReadsWithItsDefaults) {
    std::string error;
    const std::optional<Circuit> circuit = ParseCircuit(SquareCircuit(), "square.json", error);
    // The assertion has to come before the first use of the optional, and it prints the parser's
    // own message when the read fails.
    ASSERT_TRUE(circuit) << error;
    EXPECT_EQ(circuit->level, 4);
    EXPECT_EQ(circuit->name, "Test Square");
    EXPECT_EQ(circuit->trackId, "test_square");
    ASSERT_EQ(circuit->waypoints.size(), 4u);
    // The first waypoint names no width and gets 12, while the second keeps its own 14. Node
    // spacing and verge are nowhere in the text, so the values below are defaults as well.
    EXPECT_FLOAT_EQ(circuit->waypoints[0].width, 12.0f);
    EXPECT_FLOAT_EQ(circuit->waypoints[1].width, 14.0f);
    EXPECT_FLOAT_EQ(circuit->waypoints[2].bank, 5.0f);
    EXPECT_FLOAT_EQ(circuit->waypoints[2].position.y, 1.0f);
    EXPECT_FLOAT_EQ(circuit->nodeSpacing, 10.0f);
    EXPECT_EQ(circuit->road.vergeGround, RoadGroundType::Gravel);
    EXPECT_TRUE(circuit->branches.empty());
}

TEST(CircuitFileTest, AFaultyCircuitIsRefusedWithWhereAndWhat) {
    // One row per kind of fault: a label for the failure trace, the text to parse, and the part of
    // the message that must appear, made of the place and the complaint.
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Several limits follow from the square's four waypoints. A branch may name waypoints 0 to 3,
    // so 9 is refused; one from 3 to 1 would have to pass waypoint 0, the start line, so its end
    // does not come after its start. Waypoints 0.5 m apart fall short of the 2 m minimum. The last
    // message stops before its upper bound, which the test leaves open.
    const Case cases[] = {
        {"broken JSON", "{\"level\": 1,", "is not valid JSON"},
        {"not an object", "[1, 2]", "(file): must hold one JSON object"},
        {"no waypoints", R"({"level": 1, "name": "A", "trackId": "a"})", "waypoints: missing"},
        {"too few waypoints",
         R"({"level": 1, "name": "A", "trackId": "a", "waypoints": [{"position": [0,0,0]}]})",
         "waypoints: needs at least 4 entries (got 1)"},
        {"level out of range", SquareCircuit(R"("level": 0, )"),
         "level: must be between 1 and 999 (got 0)"},
        {"width out of range", SquareCircuit(R"("width": 2, )"),
         "width: must be between 6 and 30 (got 2)"},
        {"a path in the track id", SquareCircuit(R"("trackId": "../x", )"),
         "trackId: may hold only a-z, 0-9, '_' and '-'"},
        {"unknown verge", SquareCircuit(R"("road": {"verge": "lava"}, )"),
         "road.verge: must be gravel, grass, sand or dirt"},
        {"point to point", SquareCircuit(R"("loop": false, )"), "loop: only closed circuits"},
        {"a position of text",
         R"({"level": 1, "name": "A", "trackId": "a", "waypoints": [{"position": "here"},
            {"position": [50,0,0]}, {"position": [50,0,50]}, {"position": [0,0,50]}]})",
         "waypoints[0].position: must be [x, y, z]"},
        {"waypoints on top of each other",
         R"({"level": 1, "name": "A", "trackId": "a", "waypoints": [{"position": [0,0,0]},
            {"position": [0.5,0,0]}, {"position": [50,0,50]}, {"position": [0,0,50]}]})",
         "waypoints[1]: must lie 2 to 500 m from waypoints[0]"},
        {"a branch across the start line",
         SquareCircuit(R"("branches": [{"name": "B", "from": 3, "to": 1,
                          "waypoints": [{"position": [25, 0, 25]}]}], )"),
         "branches[0].to: must come after \"from\""},
        {"a branch from nowhere", SquareCircuit(R"("branches": [{"name": "B", "from": 1, "to": 9,
                          "waypoints": [{"position": [25, 0, 25]}]}], )"),
         "branches[0].to: must be between 0 and 3 (got 9)"},
        {"a pick-up of no known kind",
         SquareCircuit(R"("collectibles": [{"kind": "coin", "distance": 10, "value": 1}], )"),
         "collectibles[0].kind: must be time, score or nitrous (got \"coin\")"},
        {"a pick-up without its worth",
         SquareCircuit(R"("collectibles": [{"kind": "score", "distance": 10}], )"),
         "collectibles[0].value: missing"},
        {"a pick-up before the line",
         SquareCircuit(R"("collectibles": [{"kind": "time", "distance": -5, "value": 1}], )"),
         "collectibles[0].distance: must be between 0 and"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        // The text is handed over directly; the path serves as the name that the message must
        // quote.
        EXPECT_FALSE(ParseCircuit(c.text, "content/circuits/bad.json", error));
        EXPECT_NE(error.find("Circuit file 'content/circuits/bad.json'"), std::string::npos)
            << error;
        // A search rather than an equality, since the message may list other faults beside this
        // one.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Three unrelated faults share one file, and all three must be in the one message, so the parser
// has to carry on after the first. An empty waypoint list is reported as too short, whereas the
// table above expects "missing" when the key is absent.
TEST(CircuitFileTest, EveryFaultOfAFileIsListed) {
    std::string error;
    EXPECT_FALSE(ParseCircuit(R"({"level": "one", "name": 5, "trackId": "a", "waypoints": []})",
                              "bad.json", error));
    EXPECT_NE(error.find("level: must be a whole number"), std::string::npos) << error;
    EXPECT_NE(error.find("name: must be text"), std::string::npos) << error;
    EXPECT_NE(error.find("waypoints: needs at least 4 entries"), std::string::npos) << error;
}

// A file that cannot be opened is reported in the same way as a faulty one, by an empty result and
// a message, so callers need only one path for failure.
TEST(CircuitFileTest, AMissingFileSaysSo) {
    std::string error;
    EXPECT_FALSE(LoadCircuitFile("/nonexistent/folder/none.json", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
