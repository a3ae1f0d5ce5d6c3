// The level_builder's editing commands on a folder of templates, and its preview: each writes
// only inside the folder it is given and refuses paths that leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Files.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "support/Shell.h"
#include "support/TempFolder.h"
#include "tools/level_builder/LevelBuilderCommand.h"

namespace {

namespace fs = std::filesystem;

// Circuits serve as input for save and swap; the templates being edited live in the fixture's own
// folder.
const fs::path kCircuits = fs::path(BIKERACE_CONTENT_DIR) / "circuits";

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the command in the test process and captures what it prints, so no executable is needed
// except where a test goes through the shell.
CommandRun LevelBuilder(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunLevelBuilder(arguments, out, err);
    return {code, out.str(), err.str()};
}

// Gives a circuit's full path as a string, the form in which arguments are passed.
std::string Circuit(const char* name) {
    return (kCircuits / name).string();
}

// Every test gets a fresh temporary folder, so the levels one test saves cannot be seen by
// another.
class LevelBuilderEditTest : public ::testing::Test {
protected:
    CommandRun Edit(std::vector<std::string> words) {
        // The folder option goes in front, so each test writes just the editing command and its
        // arguments: {"repair"} runs as --dir, the folder, repair.
        words.insert(words.begin(), {"--dir", folder.path().string()});
        return LevelBuilder(words);
    }
    // Reads a template back through the game's loader, which also proves that what the command
    // wrote can be loaded.
    LevelTemplate Stored(const std::string& name) {
        std::string error;
        auto level = LoadLevelTemplateFile(folder / name, error);
        EXPECT_TRUE(level) << error;
        // An empty template after a failed load lets the test go on to its other checks instead of
        // throwing; the failure is already recorded above.
        return level.value_or(LevelTemplate{});
    }

    test::TempFolder folder;
};

TEST_F(LevelBuilderEditTest, SaveLoadAndSwapWorkOnTheFolder) {
    CommandRun run = Edit({"save", Circuit("harbour_loop.json"), "12"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Level_12.json: Harbour"), std::string::npos) << run.out;
    // The trailing 12 overrides the circuit's own level, in the file name and inside the template;
    // without it harbour_loop gives level 1.
    EXPECT_EQ(Stored("Level_12.json").level, 12);

    run = Edit({"load", "Level_12.json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("parts laid out"), std::string::npos) << run.out;

    // Taken before the swap, because the command rewrites the same file in place.
    const LevelTemplate before = Stored("Level_12.json");
    run = Edit({"swap", "Level_12.json", Circuit("pinewood_ring.json")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("(routes kept)"), std::string::npos);
    const LevelTemplate after = Stored("Level_12.json");
    // A swap replaces the track but keeps the routes: the checkpoint and route node counts stay,
    // while the lap length must differ to show that the track really changed.
    EXPECT_EQ(after.checkpoints.size(), before.checkpoints.size());
    EXPECT_EQ(after.aiRoutes.front().nodes.size(), before.aiRoutes.front().nodes.size());
    EXPECT_NE(after.lapLength, before.lapLength);
}

TEST_F(LevelBuilderEditTest, RepairMendsADamagedCheckpointSet) {
    ASSERT_EQ(Edit({"save", Circuit("quarry_cut.json")}).code, 0);
    LevelTemplate level = Stored("Level_3.json");
    // A copy of the sound set, taken before the damage, is what the repaired one is measured
    // against.
    const auto built = level.checkpoints;
    // Three kinds of damage at once: two checkpoints out of order, one present twice, and a
    // changed type on the first.
    std::swap(level.checkpoints[1], level.checkpoints[3]);
    level.checkpoints.push_back(built[2]);  // a duplicate
    level.checkpoints.front().type = 0;
    std::string error;
    // Saved directly through the game's file code, so the damage reaches the folder without
    // passing through an editing command.
    ASSERT_TRUE(SaveLevelTemplateFile(level, folder.path(), error)) << error;

    const CommandRun run = Edit({"repair"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("repair: 1 mended, 0 sound, 0 failed"), std::string::npos) << run.out;
    const LevelTemplate repaired = Stored("Level_3.json");
    // An assertion, not an expectation, because the loop below indexes both lists by the size of
    // the built one.
    ASSERT_EQ(repaired.checkpoints.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(repaired.checkpoints[i].name, built[i].name);
        EXPECT_EQ(repaired.checkpoints[i].position, built[i].position);
        EXPECT_EQ(repaired.checkpoints[i].type, built[i].type);
    }
    // A second run finds nothing to do, so repair must leave a file that it then counts as sound.
    EXPECT_NE(Edit({"repair"}).out.find("0 mended, 1 sound"), std::string::npos);
}

TEST_F(LevelBuilderEditTest, UpdateBikesChecksTheSetUpsOfTheFolder) {
    const fs::path bikes = fs::path(BIKERACE_CONTENT_DIR) / "bikes";
    fs::copy_file(bikes / "torvel_700.json", folder / "torvel_700.json");
    // Valid JSON with an id and nothing else, so the set-up fails for what it lacks and not for
    // its syntax.
    engine::WriteFileAtomic(folder / "wobbly.json", "{\"Id\": \"wobbly\"}");
    const CommandRun run = Edit({"update-bikes"});
    EXPECT_EQ(run.code, 1);  // one set-up the game could not ride
    EXPECT_NE(run.out.find("update-bikes:"), std::string::npos);
    EXPECT_NE(run.out.find("1 failed"), std::string::npos) << run.out;
}

TEST_F(LevelBuilderEditTest, PathsOutsideTheFolderAreRefused) {
    test::TempFolder elsewhere;
    // A real template is built outside first, so a refusal below cannot be mistaken for a file
    // that is missing.
    ASSERT_EQ(
        LevelBuilder({"--dir", elsewhere.path().string(), "save", Circuit("harbour_loop.json")})
            .code,
        0);
    const fs::path outside = elsewhere / "Level_1.json";
    // The link sits inside the folder but leads out of it, so the path has to be resolved before
    // it is judged.
    fs::create_directory_symlink(elsewhere.path(), folder / "link");
    const auto outsideBytes = engine::ReadFile(outside);
    // Four ways to miss the folder's files: climbing out with "..", an absolute path, a link, and
    // "." which names the folder itself and no file in it.
    for (const std::string& given :
         {std::string("../") + elsewhere.path().filename().string() + "/Level_1.json",
          outside.string(), std::string("link/Level_1.json"), std::string(".")}) {
        for (const char* command : {"load", "swap"}) {
            std::vector<std::string> words{command, given};
            // swap needs a circuit as well; without one it could be refused for its argument count
            // before the path is looked at.
            if (std::string(command) == "swap") {
                words.push_back(Circuit("pinewood_ring.json"));
            }
            const CommandRun run = Edit(words);
            EXPECT_EQ(run.code, 2) << command << " " << given;
            EXPECT_NE(run.err.find("is outside the folder"), std::string::npos) << run.err;
        }
    }
    // Not one of the swaps changed the outside file.
    EXPECT_EQ(engine::ReadFile(outside), outsideBytes);
    // A folder-wide command does not follow the link out either.
    EXPECT_NE(Edit({"repair"}).out.find("0 mended, 0 sound, 0 failed"), std::string::npos);
}

TEST_F(LevelBuilderEditTest, BadEditsAreExplained) {
    struct Case {
        std::vector<std::string> words;
        int code;
        std::string message;
    };
    // Code 2 marks a command that was given wrongly, code 1 a well-formed one that failed on its
    // files, such as a template that is not there.
    const Case cases[] = {
        {{}, 2, "name a command for the folder"},
        {{"polish"}, 2, "unknown command polish"},
        {{"save"}, 2, "save takes a circuit"},
        {{"save", Circuit("harbour_loop.json"), "0"}, 2, "a level is a number from 1 to 999"},
        {{"load"}, 2, "load takes one template file"},
        {{"repair", "Level_1.json"}, 2, "takes no arguments"},
        {{"load", "Level_9.json"}, 1, "cannot be read"},
        {{"save", (folder / "missing.json").string()}, 1, "missing.json"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Edit(c.words);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // --out builds and --dir edits, so giving both is bad usage whatever follows.
    const CommandRun both = LevelBuilder({"--out", "x", "--dir", "y", "repair"});
    EXPECT_EQ(both.code, 2);
    EXPECT_NE(both.err.find("give one of them"), std::string::npos);
    const CommandRun gone = LevelBuilder({"--dir", (folder / "nowhere").string(), "repair"});
    EXPECT_EQ(gone.code, 1);
    EXPECT_NE(gone.err.find("does not exist"), std::string::npos);
}

TEST_F(LevelBuilderEditTest, EditorSettingsChangeTheTemplatesTheBuilderLays) {
    // The first two settings must show in the built level. The negative route width is there to
    // show that such a value does not make the build fail.
    engine::WriteFileAtomic(folder / "templates.json",
                            R"({"checkpointRoute": {"combinedWidth": 90.0},
                                "standingStartGridTemplate": {"slots": 12},
                                "aiRoute": {"combinedWidth": -3.0}})");
    // The result goes to a second folder, apart from the settings file.
    test::TempFolder out;
    const CommandRun run =
        LevelBuilder({"--templates", (folder / "templates.json").string(), "--out",
                      out.path().string(), Circuit("harbour_loop.json")});
    ASSERT_EQ(run.code, 0) << run.err;
    std::string error;
    const auto level = LoadLevelTemplateFile(out / "Level_1.json", error).value();
    // At least 90, not exactly 90: the setting must hold for every checkpoint, and a wider one is
    // accepted.
    for (const TemplateCheckpoint& checkpoint : level.checkpoints) {
        EXPECT_GE(checkpoint.combinedWidth, 90.0f);
    }
    ASSERT_FALSE(level.grids.empty());
    EXPECT_EQ(level.grids.front().slots.size(), 12u);
    // A settings file that was named but cannot be read stops the command; it does not fall back
    // to the built-in templates.
    const CommandRun missing =
        LevelBuilder({"--templates", (folder / "none.json").string(), "--out", out.path().string(),
                      Circuit("harbour_loop.json")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
}

TEST(LevelBuilderPreview, RunsHeadlessOnTheNullRenderer) {
    // With --headless no display is needed, and the frame count makes the preview end by itself.
    const CommandRun run = LevelBuilder(
        {"--dir", BIKERACE_LEVELS_DIR, "--preview", "1", "2", "--frames", "5", "--headless"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Previewing Level_1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Previewed 5 frames"), std::string::npos) << run.out;

    // A level that the folder does not hold fails with 1, while a missing or non-numeric level is
    // bad usage and gives 2.
    const CommandRun missing =
        LevelBuilder({"--dir", BIKERACE_LEVELS_DIR, "--preview", "998", "--headless"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("level 998 is not in"), std::string::npos);
    EXPECT_EQ(LevelBuilder({"--preview"}).code, 2);
    EXPECT_EQ(LevelBuilder({"--preview", "x"}).code, 2);
}

TEST(LevelBuilderPreview, WithoutADisplayItSaysSoAndFails) {
    // Run as a separate process, so that the display variables are removed for it alone. The macro
    // is a string literal joined to its neighbours, hence no plus signs around it.
    const test::ShellRun run = test::Shell(
        std::string(test::kNoDriverLeakCheck) +
        "env -u DISPLAY -u WAYLAND_DISPLAY " BIKERACE_LEVEL_BUILDER " --preview 1 --frames 5");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("level_builder: no window"), std::string::npos) << run.output;
}

TEST(LevelBuilderPreview, OpensAWindowUnderXvfb) {
    // A machine without the virtual display skips the test instead of failing it.
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    // -a lets xvfb-run pick a free display number, so runs side by side do not collide.
    const test::ShellRun run =
        test::Shell(std::string(test::kNoDriverLeakCheck) +
                    "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_LEVEL_BUILDER
                    " --preview 1 --frames 30");
    // Looked at before the exit status, because a missing window also makes the command fail, and
    // here that is the machine's limit and no error of the preview.
    if (run.output.find("no window") != std::string::npos) {
        GTEST_SKIP() << "no window or OpenGL under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Previewed 30 frames"), std::string::npos) << run.output;
}

}  // namespace
