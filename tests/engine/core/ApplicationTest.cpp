/*
 * Checks the application's process-wide settings: where persistent data goes, platform, frame
 * rate, focus, pause and quit requests. These live in static state and partly come from
 * environment variables, so the fixture saves the variables, resets the settings before and after
 * each test, and keeps test paths in a temporary folder. The data path is resolved on first use
 * and then kept, so a test that changes a variable must reset before it can see the effect.
 */
#include "engine/core/Application.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;

// Sets the variables the data folder depends on for one test and puts them back afterwards.
class ApplicationTest : public ::testing::Test {
protected:
    // The position in this list is also the index into saved_, so both loops must go through it in
    // the same way.
    static constexpr const char* kVariables[] = {"BIKERACE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    ApplicationTest() {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            const char* value = ::getenv(kVariables[i]);
            // The text is copied because the pointer from getenv may stop being valid once the
            // environment changes. An unset variable is kept apart from an empty one, so it can be
            // unset again later.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        // Drops whatever an earlier test left behind, including a data path already resolved.
        Application::ResetToDefaults();
    }
    ~ApplicationTest() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            Set(kVariables[i], saved_[i]);
        }
        // Comes after the variables are restored, so that a path resolved later is built from the
        // real environment and not from this test's folder.
        Application::ResetToDefaults();
    }

    // No value removes the variable, while an empty string sets it to empty; the path cases need
    // both. An existing value is overwritten.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    test::TempFolder folder_;

private:
    std::optional<std::string> saved_[std::size(kVariables)];
};

// One environment and the folder it must lead to. A missing optional means unset, "" means set but
// empty.
struct PathCase {
    const char* name;
    std::optional<std::string> dataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    const char* expected;  // relative to the test's folder
};

// BIKERACE_DATA_DIR names the folder itself, while the other two are bases under which a bikerace
// folder is added. The second and third cases lead to the same folder, so one that already exists
// is covered too.
TEST_F(ApplicationTest, PersistentDataPathFollowsTheEnvironment) {
    const std::string root = folder_.path().string();
    const PathCase cases[] = {
        {"BIKERACE_DATA_DIR first", root + "/custom", root + "/xdg", root + "/home", "custom"},
        {"then XDG_DATA_HOME", std::nullopt, root + "/xdg", root + "/home", "xdg/bikerace"},
        {"an empty variable counts as unset", "", root + "/xdg", root + "/home", "xdg/bikerace"},
        {"a relative XDG_DATA_HOME is ignored", std::nullopt, "relative/dir", root + "/home",
         "home/.local/share/bikerace"},
        {"then the home folder", std::nullopt, std::nullopt, root + "/home",
         "home/.local/share/bikerace"},
    };
    for (const PathCase& c : cases) {
        Set("BIKERACE_DATA_DIR", c.dataDir);
        Set("XDG_DATA_HOME", c.xdgDataHome);
        Set("HOME", c.home);
        // Without this the path kept from the first case would be returned for the later ones.
        Application::ResetToDefaults();
        const fs::path expected = folder_ / c.expected;
        EXPECT_EQ(Application::DefaultPersistentDataPath(), expected) << c.name;
        EXPECT_EQ(Application::persistentDataPath(), expected) << c.name;
        EXPECT_TRUE(fs::is_directory(expected)) << c.name << ": created on first use";
    }
}

// The first read fixes the path, so a variable changed while the program runs cannot split its
// data over two folders.
TEST_F(ApplicationTest, PersistentDataPathIsResolvedOnce) {
    Set("BIKERACE_DATA_DIR", (folder_ / "first").string());
    const fs::path first = Application::persistentDataPath();
    Set("BIKERACE_DATA_DIR", (folder_ / "second").string());
    EXPECT_EQ(Application::persistentDataPath(), first);
}

TEST_F(ApplicationTest, PersistentDataPathCanBeSetDirectly) {
    Set("BIKERACE_DATA_DIR", (folder_ / "from-env").string());
    Application::SetPersistentDataPath(folder_ / "given");
    EXPECT_EQ(Application::persistentDataPath(), folder_ / "given");
    EXPECT_TRUE(fs::is_directory(folder_ / "given"));
    // A path that was set replaces the lookup altogether: the folder named by the environment is
    // not even created.
    EXPECT_FALSE(fs::exists(folder_ / "from-env"));
}

TEST_F(ApplicationTest, DefaultsAndPlatform) {
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());
#if defined(__linux__) && !defined(__ANDROID__)
    // Android also defines __linux__, which is why the condition around this check excludes it.
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
#endif
    // Overrides the detected platform, so the mobile answer can be checked for other systems on
    // any machine.
    Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, StateIsKeptUntilReset) {
    Application::SetTargetFrameRate(60);
    Application::SetRunInBackground(true);
    Application::SetFocused(false);
    Application::SetPaused(true);
    // Only records the wish to quit; the call returns and the checks below still run.
    Application::Quit();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::runInBackground());
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(Application::quitRequested());

    Application::ResetToDefaults();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    // Sets the same flag as Quit, which the reset has just cleared.
    Application::RequestQuit();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
