// The level_builder command: it writes each template only into the named output folder, never
// beside its sources, and refuses faulty circuits and bad usage with a clear message.
#include "tools/level_builder/LevelBuilderCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The circuit sources come from the content folder fixed at build time, so the tests read the real
// circuits and copy one out before they risk it.
const fs::path kCircuits = fs::path(BIKERACE_CONTENT_DIR) / "circuits";

// The exit code and the text of both streams, copied out so that they outlive the streams.
struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with string streams in place of the console, so a test
// can check each stream on its own.
CommandRun LevelBuilder(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunLevelBuilder(arguments, out, err);
    return {code, out.str(), err.str()};
}

// Lists folders as well as files, but does not descend into them.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no fixed order, so they are sorted before a test
    // compares them with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LevelBuilderCommandTest, WritesEachTemplateIntoTheOutputFolderOnly) {
    test::TempFolder temp;
    const fs::path out = temp / "levels";
    const CommandRun run =
        LevelBuilder({"--out", out.string(), (kCircuits / "harbour_loop.json").string(),
                      (kCircuits / "quarry_cut.json").string()});
    EXPECT_EQ(run.code, 0) << run.err;
    // The output names follow the level in each circuit, not the source's file name:
    // harbour_loop.json becomes Level_1.json.
    EXPECT_EQ(Names(out), (std::vector<std::string>{"Level_1.json", "Level_3.json"}));
    // The test never creates "levels" itself, so this shows both that the command made it and that
    // nothing landed next to it.
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"levels"});
    EXPECT_NE(run.out.find("Level_1.json: Harbour Loop, 1607 m, 10 checkpoints"), std::string::npos)
        << run.out;
}

TEST(LevelBuilderCommandTest, NeverWritesBesideItsSources) {
    test::TempFolder temp;
    const fs::path circuit = temp / "Level_1.json";  // a circuit named like a template
    fs::copy_file(kCircuits / "harbour_loop.json", circuit);
    const std::string before = engine::ReadFile(circuit).value();
    // The second spelling ends in "/./", so comparing the folder names as plain text would miss
    // that it is the same folder.
    for (const std::string& out : {temp.path().string(), (temp / "." / "").string()}) {
        const CommandRun run = LevelBuilder({"--out", out, circuit.string()});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("holds the circuit"), std::string::npos) << run.err;
    }
    // Same bytes as before: the refusal came before anything was written over the source.
    EXPECT_EQ(engine::ReadFile(circuit).value(), before);
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"Level_1.json"});
}

TEST(LevelBuilderCommandTest, AMalformedCircuitIsRefusedAndTheRestBuilt) {
    test::TempFolder temp;
    const fs::path bad = temp / "bad.json";
    // Two faults at once: two waypoints where four are needed, and a second position with two
    // coordinates. The test expects the count to be named.
    engine::WriteFileAtomic(bad, R"({"level": 5, "name": "Bad", "trackId": "bad",
        "waypoints": [{"position": [0, 0, 0]}, {"position": [1, 0]}]})");
    const fs::path out = temp / "out";
    const CommandRun run = LevelBuilder(
        {"--out", out.string(), bad.string(), (kCircuits / "harbour_loop.json").string()});
    // One refused circuit makes the exit code 1 even though the other was built.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Circuit file '" + bad.string() + "' is malformed"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("waypoints: needs at least 4 entries (got 2)"), std::string::npos)
        << run.err;
    EXPECT_EQ(Names(out), std::vector<std::string>{"Level_1.json"});
}

// The same file given twice stands for two circuits that would both write Level_1.json.
TEST(LevelBuilderCommandTest, TwoCircuitsOfOneLevelAreRefused) {
    test::TempFolder temp;
    const CommandRun run =
        LevelBuilder({"--out", (temp / "out").string(), (kCircuits / "harbour_loop.json").string(),
                      (kCircuits / "harbour_loop.json").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("builds level 1, as"), std::string::npos) << run.err;
}

TEST(LevelBuilderCommandTest, BadUsageIsExplained) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Messages are matched as substrings, and each case must also print the usage line.
    const Case cases[] = {
        {{}, "name an output folder and at least one circuit"},
        {{"circuit.json"}, "name an output folder"},
        {{"--out"}, "--out needs a folder"},
        {{"--out", "x", "--fast", "c.json"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        const CommandRun run = LevelBuilder(c.arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: level_builder --out OUTPUT_FOLDER"), std::string::npos);
    }
    EXPECT_EQ(LevelBuilder({"--help"}).code, 0);
}

}  // namespace
