// The kit's console commands on a race of the test world, and console scripts.
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/ConsoleWindow.h"
#include "engine/services/DeveloperConsole.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/ConsoleScript.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"
#include "support/TestVehicle.h"

namespace {

using engine::DeveloperConsole;

// Sends command lines to the shared DeveloperConsole and checks what they do to a small race that
// is set up but not yet started. The constructor empties the console, registers the kit's commands
// and initialises the race; a test that needs running racers starts and steps it itself. Player
// commands act on the racer the focus camera follows, so a test points the camera first and then
// runs the line. Effects are mostly read back from the race's own objects, and from console text
// for listings and errors. Console scripts take another path: ConsoleScript parses timed lines,
// then runs them as the race steps.
class TerminalCommands : public ::testing::Test {
protected:
    TerminalCommands() {
        // The console is one instance shared by the tests, so output left by an earlier one must
        // go first: the list test counts exactly three lines.
        DeveloperConsole::Instance().Clear();
        VOXA::VOXATerminalCommands::Register();
        race.Initialize(race.Session(2, 2, &race.StandingTemplate()), race.Circuit());
    }
    ~TerminalCommands() override { DeveloperConsole::Instance().Clear(); }
    VOXA::VOXAEntity& Racer(int index) {
        return *race.hub.generalSettings->entitySet->GetItem(index);
    }
    bool Run(const std::string& line) { return DeveloperConsole::Instance().Execute(line); }

    game_test::RaceWorld race;
    // The race camera follows whichever racer the test names.
    testing_support::FocusCamera camera;
};

TEST_F(TerminalCommands, ListNamesEveryRacerWithItsIndexAndID) {
    ASSERT_TRUE(Run("list"));
    const auto& output = DeveloperConsole::Instance().output();
    ASSERT_EQ(output.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix. The ID below may stand anywhere in its line.
    EXPECT_EQ(output[0].rfind("[0] ", 0), 0u);
    EXPECT_NE(output[2].find("[" + std::to_string(Racer(2).ID()) + "]"), std::string::npos);
}

TEST_F(TerminalCommands, PlayerCommandsNeedAFollowedRacer) {
    race.Start();
    Run("fin");  // nobody followed: nothing happens
    EXPECT_FALSE(Racer(0).Competitor()->IsFinished());
    camera.Focus(&Racer(1));
    Run("dq");
    EXPECT_TRUE(Racer(1).Competitor()->IsDisqualified);
    camera.Focus(&Racer(0));
    Run("fin");
    EXPECT_TRUE(Racer(0).Competitor()->IsFinished());
    // Racer 0 has already finished and racer 1 is disqualified, so finall meets racers who are out
    // as well as racer 2, whom no command has touched.
    Run("finall");
    EXPECT_TRUE(race.manager.AllCompetitorsFinished());
}

TEST_F(TerminalCommands, NextCheckpointMovesOnlyARacingPlayer) {
    camera.Focus(&Racer(0));
    const engine::Vector3 onGrid = Racer(0).transform().position();
    Run("nextcp");  // still on the grid, not racing
    EXPECT_EQ(Racer(0).transform().position(), onGrid);
    race.Start();
    race.StepUntil([&] { return Racer(0).Competitor()->IsRacing(); });
    const VOXA::CheckpointNode* next = Racer(0).Competitor()->NextCheckpoint();
    ASSERT_NE(next, nullptr);
    // Copied before the command runs, since reaching the checkpoint may change which one is next.
    // No step follows the move, so the positions can be compared exactly.
    const engine::Vector3 target = next->transform().position();
    Run("nextcp");
    EXPECT_EQ(Racer(0).transform().position(), target);
}

TEST_F(TerminalCommands, SetAIHandsThePlayersBikeToTheAIAndBack) {
    auto& input =
        engine::GameObject::Create("PlayerInput").AddComponent<VOXA::PlayerVehicleInput>();
    camera.Focus(&Racer(0));
    engine::GameObject& bike = Racer(0).gameObject();
    const auto* ai = bike.GetComponent<VOXA::AIController>();
    ASSERT_NE(ai, nullptr);
    struct Case {
        const char* line;
        bool aiOn;
        bool playerBound;
    } const cases[] = {
        {"setai 1", true, false},
        {"setai 0", false, true},
        {"setai 2", true, true},
    };
    // The rows run in order on one bike, each starting from the state the last one left. 1 unbinds
    // the player's input and 0 binds it again, so 2 shows that the AI can be on while the player
    // stays bound.
    for (const Case& c : cases) {
        ASSERT_TRUE(Run(c.line));
        EXPECT_EQ(ai->IsActive(), c.aiOn) << c.line;
        EXPECT_EQ(input.Vehicle() != nullptr, c.playerBound) << c.line;
    }
}

TEST_F(TerminalCommands, TargetAndCinematicDriveTheRaceCamera) {
    // The race's camera manager, with trackside cameras to switch to.
    VOXA::CameraManager& cameras = race.camera.Attach();
    cameras.SetTarget(&Racer(0).transform());
    Run("target 1");
    EXPECT_EQ(cameras.Target(), &Racer(1).transform());
    // Run while racer 1 is the target, so the way back to racer 0 is a visible change. The bad
    // argument that follows must then leave racer 0 in place.
    Run("target -1");
    EXPECT_EQ(cameras.Target(), &Racer(0).transform());
    Run("target next");  // not a number: nothing changes
    EXPECT_EQ(cameras.Target(), &Racer(0).transform());
    Run("cinematic 1");
    EXPECT_TRUE(cameras.RouteCamerasEnabled());
    Run("cinematic 0");
    EXPECT_FALSE(cameras.RouteCamerasEnabled());
}

TEST_F(TerminalCommands, TransmissionTakesAWholeNumberAndABadOneChangesNothing) {
    camera.Focus(&Racer(0));
    auto* vehicle = Racer(0).gameObject().GetComponent<testing_support::TestVehicle>();
    ASSERT_NE(vehicle, nullptr);
    // Manual is chosen first so that the bad argument is a real check: if "manual" were read as 0,
    // the gearbox would fall back to Automatic.
    Run("settrans 1");
    EXPECT_EQ(vehicle->TransmissionType(), VOXA::TransmissionType::Manual);
    Run("settrans manual");
    EXPECT_EQ(vehicle->TransmissionType(), VOXA::TransmissionType::Manual);
    EXPECT_EQ(DeveloperConsole::Instance().output().back(),
              "Error: Argument 'manual' is not a whole number");
    Run("settrans 0");
    EXPECT_EQ(vehicle->TransmissionType(), VOXA::TransmissionType::Automatic);
}

TEST_F(TerminalCommands, GhostSwitchesTheFollowedRacersSeeThroughLook) {
    Run("ghost 1");  // nobody followed: nothing happens
    EXPECT_FALSE(race.LooksGhosted("Player"));
    camera.Focus(&Racer(0));
    struct Case {
        const char* line;
        bool ghosted;
    } const cases[] = {{"ghost 1", true},
                       {"ghost 2", false},
                       {"ghost 1", true},
                       {"ghost off", true},
                       {"ghost 0", false}};
    // Order matters here too. "ghost 2" comes while the look is on and turns it off, so a number
    // other than 1 counts as off. The look is then switched on again so that "ghost off", which is
    // not a number, can be seen to change nothing.
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(race.LooksGhosted(Racer(0).gameObject().name()), c.ghosted) << c.line;
    }
    EXPECT_FALSE(race.LooksGhosted(Racer(1).gameObject().name())) << "only the followed racer";
}

TEST_F(TerminalCommands, AScriptRunsItsCommandsWhenTheirTimeComes) {
    std::string error;
    // The comment and the blank line yield no entries, which leaves two: list, due at once, and
    // dini, due at 2 seconds.
    auto lines = VOXA::ConsoleScript::Parse("# a scripted race\nlist\n\n@2 dini\n", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(lines.size(), 2u);
    auto& script = engine::GameObject::Create("Script").AddComponent<VOXA::ConsoleScript>();
    script.SetLines(std::move(lines));
    // One step is enough for list but far too early for dini, so the race is still initialised and
    // the script still has a line waiting.
    race.Step(1);
    EXPECT_TRUE(race.manager.Initialized());
    EXPECT_FALSE(script.Done());
    // 110 steps of 0.02 s pass the 2 s mark, dini tears the race down, and with no lines left the
    // script reports that it is done.
    race.Step(110);  // 2.2 s
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(race.manager.Initialized());
}

TEST_F(TerminalCommands, TheGamesInputIsOffWhileTheConsoleWindowIsOpen) {
    race.input.SetInputMode(VOXA::InputMode::Gameplay);
    engine::GameObject& terminal = engine::GameObject::Create("Terminal");
    // Kept inactive while its components are added, so that the terminal and the window are both
    // present when the object becomes active.
    terminal.SetActive(false);
    terminal.AddComponent<VOXA::VOXATerminal>();
    auto& window = terminal.AddComponent<engine::ConsoleWindow>();
    terminal.SetActive(true);
    window.SetOpen(true);
    EXPECT_EQ(race.input.ActiveInputMode, VOXA::InputMode::Disabled);
    // Closing has to bring back the mode that was set before opening, which is why the test chose
    // Gameplay explicitly at the start.
    window.SetOpen(false);
    EXPECT_EQ(race.input.ActiveInputMode, VOXA::InputMode::Gameplay);
}

TEST(ConsoleScriptParse, MalformedTimesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } const cases[] = {
        {"fin\n@soon dq\n", "line 2: '@soon dq' does not start with a time in seconds (@12.5)"},
        {"@-1 fin\n", "line 1: '@-1 fin' does not start with a time in seconds (@12.5)"},
        {"@3\n", "line 1: a time without a command"},
    };
    // One bad line refuses the whole script: the first text opens with a valid "fin", yet nothing
    // is returned. Line numbers in the errors count from 1.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(VOXA::ConsoleScript::Parse(c.text, error).empty()) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    const auto lines = VOXA::ConsoleScript::Parse("@5 fin\n@1 dq\nlist", error);
    ASSERT_EQ(lines.size(), 3u);
    // A time never runs backwards: "@1 dq" after "@5 fin" is held at 5 seconds, and "list", which
    // has no time of its own, takes the 5 of the line before it.
    EXPECT_EQ(lines[1].atSeconds, 5.0f) << "lines keep their order";
    EXPECT_EQ(lines[2].atSeconds, 5.0f);
}

}  // namespace

namespace {

TEST_F(TerminalCommands, RandcolPaintsEveryRacerWithAColourOfTheList) {
    auto colors = std::make_shared<VOXA::ColorList>();
    colors->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    race.hub.vehicleSettings->vehicleColorList = colors;
    // Each racer gets a paintable child: a renderer to carry the colour and a colorizer that
    // assigns it to colour index 0, the index read back below.
    for (int i = 0; i < race.RacerCount(); ++i) {
        auto& body = engine::GameObject::CreateChild(Racer(i).gameObject(), "Body");
        body.AddComponent<engine::MeshRenderer>();
        body.AddComponent<VOXA::MeshColorizer>().colorIndex = 0;
    }
    ASSERT_TRUE(Run("randcol"));
    for (int i = 0; i < race.RacerCount(); ++i) {
        const engine::Color painted =
            VOXA::Helpers::GeneralHelper::GetColor(Racer(i).gameObject(), 0);
        // The pick is random, so either list colour passes. What the test rules out is a racer
        // left with a colour from outside the list.
        EXPECT_TRUE(painted == colors->colors[0] || painted == colors->colors[1]) << i;
    }
}

}  // namespace
