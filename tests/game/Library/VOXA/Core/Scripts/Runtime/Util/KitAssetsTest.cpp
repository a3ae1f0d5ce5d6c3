// The kit's asset database reads only inside the content folder, whatever a reference says.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Creates the parent folders first, because a file stream does not make them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read at once.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(KitAssets, ContentPathsStayInsideTheContentFolder) {
    struct Case {
        const char* path;
        bool inside;
    };
    // Dots are refused only when ".." is a whole path component: "a..b/c...json" passes, and so
    // does a single "." step. "VOXA/.." fails although it would lead back to the content folder
    // itself. Absolute paths, backslashes, drive prefixes and the empty path fail too.
    for (const Case& c :
         {Case{"VOXA/Settings/GeneralSettings.json", true}, Case{"a/./b.json", true},
          Case{"a..b/c...json", true}, Case{"../secret.json", false},
          Case{"VOXA/../../secret.json", false}, Case{"VOXA/..", false}, Case{"..", false},
          Case{"/etc/passwd", false}, Case{"VOXA\\..\\x.json", false}, Case{"C:x.json", false},
          Case{"", false}}) {
        EXPECT_EQ(VOXA::KitAssets::IsContentPath(c.path), c.inside) << c.path;
    }
    // The length of 7 is given explicitly so the view runs past the embedded null. Built from the
    // bare literal, it would end after "a" and test nothing.
    EXPECT_FALSE(VOXA::KitAssets::IsContentPath(std::string_view("a\0/../x", 7)));
}

TEST(KitAssets, ASettingsReferenceOutsideTheContentFolderIsLeftEmpty) {
    testing_support::KitWorld kit;
    const test::TempFolder folder;
    const std::filesystem::path content = folder / "content";
    const std::string profile = R"({"firstName": "Outsider"})";
    // The file really exists, right beside the content folder, so an empty reference later means
    // the path was refused and not that nothing was found.
    WriteAll(folder / "secret.json", profile);
    WriteAll(content / "VOXA/Profiles/Inside.json", R"({"firstName": "Insider"})");
    WriteAll(content / "VOXA/Settings/Outside.json", R"({"playerProfile": "../secret.json"})");
    WriteAll(content / "VOXA/Settings/Absolute.json",
             R"({"playerProfile": ")" + (folder / "secret.json").string() + R"("})");
    WriteAll(content / "VOXA/Settings/Inside.json",
             R"({"playerProfile": "VOXA/Profiles/Inside.json"})");
    engine::Resources::SetContentRoot(content.string());

    test::LogCapture log;
    for (const char* file : {"VOXA/Settings/Outside.json", "VOXA/Settings/Absolute.json"}) {
        const auto settings = VOXA::KitAssets::Load<VOXA::VOXAGeneralSettings>(file);
        // The settings file itself lies inside and must still load; only its bad reference is left
        // empty.
        ASSERT_NE(settings, nullptr) << file;
        EXPECT_EQ(settings->playerProfile, nullptr) << file;
    }
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"is not a path inside the content folder"}));
    const auto inside =
        VOXA::KitAssets::Load<VOXA::VOXAGeneralSettings>("VOXA/Settings/Inside.json");
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(inside->playerProfile, nullptr);
    EXPECT_EQ(inside->playerProfile->firstName, "Insider");
    // The content root is static state that outlives this test, so it is pointed back at the
    // build's own content.
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
}

}  // namespace
