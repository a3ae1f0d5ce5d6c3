/*
 * Checks the text and level of the lines the kit logger sends to the engine log, and when it stays
 * silent. Each test logs through the static Logger functions and reads the result back from a
 * capture. Whether a line is written depends on the enableLogs switch, reached through the shared
 * settings hub, so the tests change or remove that hub to silence the logger.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::Logger;

// Every expected line starts with this tag. Without a speaker a space and the text follow; with
// one, its name in brackets comes directly after the tag.
constexpr const char* kTag = "[<color=#FF0000FF>VOXA</color>]";

class LoggerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the capture is already listening while the hub
    // is installed. The exact line counts below rely on that step logging nothing.
    LoggerTest() { kit.UseCodeHub(); }

    testing_support::KitWorld kit;
    test::LogCapture log;
};

TEST_F(LoggerTest, ALineWithASpeakerNamesItAndJoinsThePartsWithDashes) {
    engine::GameObject& grid = engine::GameObject::Create("Grid");
    Logger::LogWarning(grid, "a", "b");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.lines()[0].text, std::string(kTag) + "[Grid] a-b");
}

TEST_F(LoggerTest, EachLevelReachesTheEngineLogAtThatLevel) {
    Logger::Log("info");
    Logger::LogWarning("warning");
    Logger::LogError("error");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Log);
    EXPECT_EQ(log.lines()[1].type, engine::LogType::Warning);
    EXPECT_EQ(log.lines()[2].type, engine::LogType::Error);
    EXPECT_EQ(log.lines()[0].text, std::string(kTag) + " info");
}

TEST_F(LoggerTest, PartsOfAnyKindBecomeText) {
    Logger::Log("lap", 3, 0.5f, true, VOXA::RaceState::Racing);
    ASSERT_EQ(log.lines().size(), 1u);
    // Booleans become "True" and an enumeration value is written as its number, here 2, not as its
    // name.
    EXPECT_EQ(log.lines()[0].text, std::string(kTag) + " lap-3-0.5-True-2");
}

TEST_F(LoggerTest, AComponentSpeaksWithItsObjectsName) {
    auto& part = engine::GameObject::Create("Racer 1").AddComponent<VOXA::Competitor>();
    Logger::Log(part, "started");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, std::string(kTag) + "[Racer 1] started");
    // ObjectText adds the component type in brackets, while the speaker part of a log line carries
    // the object's name alone.
    EXPECT_EQ(VOXA::detail::ObjectText(part), "Racer 1 (Competitor)");
}

TEST_F(LoggerTest, WithLogsSwitchedOffNothingIsWrittenAtAnyLevel) {
    VOXA::VOXACore::Instance()->generalSettings->enableLogs = false;
    engine::GameObject& grid = engine::GameObject::Create("Grid");
    Logger::Log("a");
    Logger::LogWarning(grid, "b");
    Logger::LogError("c");
    EXPECT_TRUE(log.empty());
}

TEST_F(LoggerTest, WithoutASettingsHubNothingIsWritten) {
    // Clearing the instance is not enough, since the next lookup can load a hub from content. The
    // root is moved to a folder without a hub file so that this lookup fails as well.
    VOXA::VOXACore::SetInstance(nullptr);
    engine::Resources::SetContentRoot(kit.world.dataFolder().string());  // no hub file there
    test::LogCapture quiet;
    Logger::Log("a");
    // Other lines may appear while the hub is being looked for, so the test forbids only those
    // carrying the kit's tag.
    for (const test::LogLine& line : quiet.lines()) {
        EXPECT_EQ(line.text.find(kTag), std::string::npos) << line.text;
    }
}

}  // namespace
