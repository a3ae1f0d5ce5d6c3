/*
 * Checks that the static preference calls act on one shared store, which lives in the folder given
 * to UseFolder or, after Reset, in the application's persistent data folder. That store outlives a
 * single test, so the fixture resets it and the application settings when each test ends.
 */
#include "engine/core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "support/TempFolder.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // This body runs before folder_ is destroyed, so the reset happens while the folder still
    // exists.
    ~PlayerPrefsTest() override {
        PlayerPrefs::Reset();
        engine::Application::ResetToDefaults();
    }
    test::TempFolder folder_;
};

TEST_F(PlayerPrefsTest, StaticCallsGoToTheFolderGiven) {
    PlayerPrefs::UseFolder(folder_.path());
    PlayerPrefs::SetInt("Quality", 2);
    PlayerPrefs::SetFloat("music", 0.5f);
    PlayerPrefs::SetString("scheme", "Tilt");
    EXPECT_EQ(PlayerPrefs::GetInt("Quality"), 2);
    // The key holds an int, so a float read gives the default and converts nothing.
    EXPECT_EQ(PlayerPrefs::GetFloat("Quality", 1.5f), 1.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::Store().file(), folder_ / "prefs.json");

    PlayerPrefs::UseFolder(folder_.path());  // as the next run would
    EXPECT_EQ(PlayerPrefs::GetString("scheme"), "Tilt");
    EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.5f);
    PlayerPrefs::DeleteKey("scheme");
    EXPECT_FALSE(PlayerPrefs::HasKey("scheme"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Quality"));
}

TEST_F(PlayerPrefsTest, TheDefaultStoreLivesInThePersistentDataFolder) {
    engine::Application::SetPersistentDataPath(folder_ / "data");
    PlayerPrefs::Reset();
    PlayerPrefs::SetInt("ButtonsPanelIsOpen", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::Store().file(), folder_ / "data" / "prefs.json");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "data" / "prefs.json"));
}

}  // namespace
