// The navigation package's set-up utilities: file search, properties by name, the root helper
// and the older UI's full-screen panel.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebAutoController.h"
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebFile.h"
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebFullscreenUIPanel.h"
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebReflection.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// The older UI's panel, as a tool knows it: by its type name and two properties.
struct OldPanel : engine::Component {
    // Both fields start at zero, so a value found in them later was written through the registered
    // setters.
    int clipping = 0;
    engine::Vector4 region{};
};

// This type is local to the test, so the code under test can reach it only through the names
// registered here. Two tests call this, so repeated registration in one process has to be
// harmless.
void RegisterOldPanel() {
    ZebReflection::NameType<OldPanel>(ZebFullscreenUIPanel::kPanelTypeName);
    ZebReflection::Register<OldPanel, int>(
        "clipping", [](const OldPanel& p) { return p.clipping; },
        [](OldPanel& p, const int& v) { p.clipping = v; });
    ZebReflection::Register<OldPanel, engine::Vector4>(
        "baseClipRegion", [](const OldPanel& p) { return p.region; },
        [](OldPanel& p, const engine::Vector4& v) { p.region = v; });
}

TEST(ZebFile, FindsFilesAtAnyDepthAndTheTemplatePathFromAssets) {
    test::TempFolder data;
    for (const char* file :
         {"Assets/Zeb/Templates/ZebTemplate.txt", "Assets/readme.md", "top.txt"}) {
        // For top.txt the parent is the temporary folder itself; create_directories accepts a
        // folder that already exists.
        std::filesystem::create_directories((data / file).parent_path());
        ASSERT_TRUE(engine::WriteFileAtomic(data / file, "x"));
    }
    // Folders are not counted: the tree also holds Assets, Zeb and Templates, which would make
    // six.
    EXPECT_EQ(ZebFile::DirSearch(data.path()).size(), 3u);
    EXPECT_EQ(ZebFile::GetPathTemplateFile(data.path(), "ZebTemplate.txt"),
              "Assets/Zeb/Templates/ZebTemplate.txt");
    EXPECT_EQ(ZebFile::GetPathTemplateFile(data.path(), "top.txt"), "top.txt");
    // A file that is not found is an ordinary result here, an empty optional and not an exception.
    EXPECT_FALSE(ZebFile::SearchTemplateFile(data.path(), "missing.txt").has_value());
    EXPECT_EQ(ZebFile::GetPathTemplateFile(data.path(), "missing.txt"), "");
    // Searching a folder that does not exist gives an empty list as well.
    EXPECT_TRUE(ZebFile::DirSearch(data / "nowhere").empty());
}

TEST(ZebReflection, ReadsAndWritesRegisteredPropertiesByName) {
    testing_support::TestWorld world;
    RegisterOldPanel();
    OldPanel& panel = engine::GameObject::Create("Panel").AddComponent<OldPanel>();
    EXPECT_TRUE(ZebReflection::SetPropValue(panel, "clipping", 3));
    // any_cast throws when the value is missing or of another type, so this line also checks that
    // an int comes back.
    EXPECT_EQ(std::any_cast<int>(ZebReflection::GetPropValue(panel, "clipping")), 3);
    // Through the base type the property is found by the object's own type.
    engine::Component& asComponent = panel;
    EXPECT_EQ(std::any_cast<int>(ZebReflection::GetPropValue(asComponent, "clipping")), 3);
    // The property exists but holds an int, so a string is refused and logged, and the 3 written
    // before stays in place, as the last line checks.
    EXPECT_FALSE(ZebReflection::SetPropValue(panel, "clipping", std::string("wide")));
    // An unknown name is refused on writing and gives an empty value on reading.
    EXPECT_FALSE(ZebReflection::SetPropValue(panel, "alpha", 1.0f));
    EXPECT_FALSE(ZebReflection::GetPropValue(panel, "alpha").has_value());
    EXPECT_TRUE(world.Logged("Property clipping takes another type of value"));
    EXPECT_EQ(panel.clipping, 3);
}

TEST(ZebFullscreenUIPanel, SizesTheOlderPanelToTheScreen) {
    testing_support::TestWorld world;
    RegisterOldPanel();
    engine::GameObject& object = engine::GameObject::Create("LegacyScene");
    auto& resizer = object.AddComponent<ZebFullscreenUIPanel>();
    // Without a panel the call reports false, so a caller can tell that nothing was resized.
    EXPECT_FALSE(resizer.ResizePanel());  // no panel yet
    OldPanel& panel = object.AddComponent<OldPanel>();
    ASSERT_TRUE(resizer.ResizePanel());
    EXPECT_EQ(panel.clipping, ZebFullscreenUIPanel::ConstrainButDontClip);
    // The z and w parts of the region carry the width and height. They are compared exactly
    // because the pixel counts are small enough for a float to hold.
    EXPECT_EQ(panel.region.z, static_cast<float>(engine::Screen::width()));
    EXPECT_EQ(panel.region.w, static_cast<float>(engine::Screen::height()));
}

TEST(ZebAutoController, GivesTheTopMostParentARootOnceAndNotWhileRunning) {
    testing_support::TestWorld world;
    engine::GameObject& top = engine::GameObject::Create("HomeScene");
    // Three levels deep, so a helper that stopped at its direct parent would put the root on Panel
    // and fail the address check below.
    engine::GameObject& middle = engine::GameObject::CreateChild(top, "Panel");
    auto& helper =
        engine::GameObject::CreateChild(middle, "Controller").AddComponent<ZebAutoController>();
    // With true, the running case, the call must leave Root unset; the plain call after it does
    // the work.
    helper.CreateRoot(true);
    EXPECT_FALSE(helper.Root);
    helper.CreateRoot();
    ASSERT_TRUE(helper.Root);
    EXPECT_EQ(&helper.Root->gameObject(), &top);
    // A repeated call finds the root already there, so the count stays at one.
    helper.CreateRoot();
    EXPECT_EQ(top.GetComponents<ZebRoot>().size(), 1u);
}

}  // namespace
