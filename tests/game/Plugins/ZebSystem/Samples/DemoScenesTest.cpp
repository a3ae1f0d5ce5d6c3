// The navigation package's sample menu, opened and walked through the navigation as a player
// would, pressing its buttons by path.
#include "game/Plugins/ZebSystem/Samples/DemoScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Samples/DemoControllers.h"
#include "game/Plugins/ZebSystem/Samples/DemoSceneManager.h"
#include "support/TestWorld.h"

namespace {

using Stack = std::vector<std::string>;

// Walks through the sample scenes with one manager per test. Presses go through the real buttons,
// so a test covers the scene layout, the controllers' handlers and the manager's stacks together.
class DemoScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scenes have to be registered before the manager wakes, because it opens the first
        // one by name.
        DemoScenes::Register();
        auto& object = engine::GameObject::Create("DemoSceneManager");
        // Inactive while the names are filled in: on an active object the manager would wake
        // inside AddComponent, before it had a first scene name.
        object.SetActive(false);
        manager = &object.AddComponent<DemoSceneManager>();
        manager->m_FirstSceneName = "DemoScreen1";
        manager->m_HomeSceneName = "DemoScreen1";
        manager->m_LoadingSceneName = "DemoLoading";
        object.SetActive(true);
        Settle();
    }
    // The default of 60 frames is one second, which lets an open or close finish before the test
    // looks at the stacks.
    void Settle(int frames = 60) { world.Step(frames); }

    // Presses the button at "Scene/Canvas/Name" as a tap would.
    void Press(const std::string& scene, const std::string& button) {
        engine::GameObject* root = manager->GetRoot(scene);
        // A failed assertion here leaves Press but not the calling test, so the streamed scene and
        // button names tell which step went wrong first.
        ASSERT_NE(root, nullptr) << scene;
        engine::Transform* found = root->transform().Find("Canvas/" + button);
        ASSERT_NE(found, nullptr) << scene << "/" << button;
        auto* pressed = found->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(pressed, nullptr);
        // The click event is invoked directly, so this check is what makes a press on a hidden
        // button fail instead of quietly running its handler.
        ASSERT_TRUE(found->gameObject().activeInHierarchy()) << scene << "/" << button;
        pressed->onClick.Invoke();
        Settle();
    }
    // Gives null when the scene has no controller or one of another type, so callers assert before
    // using the result.
    template <class T>
    T* Controller(const std::string& scene) const {
        return dynamic_cast<T*>(manager->GetController(scene));
    }

    // Declared first, so the world exists before SetUp creates objects in it. The manager pointer
    // below is borrowed from its game object and is never deleted here.
    testing_support::TestWorld world;
    DemoSceneManager* manager = nullptr;
};

TEST_F(DemoScenesTest, StartsOnTheFirstScreenWithTheMenu) {
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen1"}));
    ASSERT_NE(manager->Menu(), nullptr);
    EXPECT_EQ(manager->Menu()->name(), "DemoMenu");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(DemoScenesTest, TabsOpenTheMainScreensAndTintTheirTab) {
    Press("DemoMenu", "Tap2");
    // The tab replaces the visible stack: DemoScreen3 is its sole entry and does not lie on top of
    // DemoScreen1.
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen3"}));
    auto* menu = Controller<DemoMenu>("DemoMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_Tap2Image->color(), DemoMenu::kSelected);
    EXPECT_EQ(menu->m_Tap1Image->color(), engine::Color::white);
    // Going back checks both directions of the tint: the new tab gets the colour and the old one
    // loses it.
    Press("DemoMenu", "Tap1");
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen1"}));
    EXPECT_EQ(menu->m_Tap1Image->color(), DemoMenu::kSelected);
    EXPECT_EQ(menu->m_Tap2Image->color(), engine::Color::white);
}

TEST_F(DemoScenesTest, ThePopupShowsItsTitleAndOnlyItsOkButton) {
    Press("DemoMenu", "Tap2");
    Press("DemoScreen3", "Popup");
    // Popups are kept on a stack of their own, apart from the screens in CurrentStack.
    EXPECT_EQ(manager->PopupStack(), (Stack{"DemoPopup"}));
    auto* popup = Controller<DemoPopup>("DemoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Text->text(), "This is a popup");
    EXPECT_TRUE(popup->m_ButtonOk->activeSelf());
    EXPECT_FALSE(popup->m_ButtonYes->activeSelf());
    EXPECT_FALSE(popup->m_ButtonNo->activeSelf());
    Press("DemoPopup", "Ok");
    EXPECT_TRUE(manager->PopupStack().empty());
}

TEST_F(DemoScenesTest, PlayLoadsForTwoSecondsThenTheQuitQuestionLeadsBack) {
    Press("DemoScreen1", "Next");
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen1", "DemoScreen2"}));
    Press("DemoScreen2", "Back");
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen1"}));
    // The second screen is opened again so that it lies on the stack when play starts; the last
    // part of the test expects to find it there.
    Press("DemoScreen1", "Next");

    Press("DemoScreen2", "Play");  // one second of frames: still loading
    EXPECT_EQ(manager->LoadingCount(), 1);
    EXPECT_FALSE(manager->IsCurrentScreen("DemoPlay"));
    // With the second already spent in Press this makes three, past the two seconds of loading.
    Settle(120);
    EXPECT_TRUE(manager->IsCurrentScreen("DemoPlay"));
    EXPECT_EQ(manager->LoadingCount(), 0);
    EXPECT_FALSE(manager->Menu()->activeSelf());  // the play screen hides the menu

    auto* play = Controller<DemoPlay>("DemoPlay");
    ASSERT_NE(play, nullptr);
    Press("DemoPlay", "Move");  // the target goes to (10, 0, 0); the agent follows at 5 m/s
    // Press has stepped 60 frames and this adds 120: 3 s at 5 m/s is enough for 15 m, so the agent
    // has arrived and stopped at 10.
    Settle(120);
    EXPECT_NEAR(play->m_Agent->position().x, 10.0f, 0.01f);

    Press("DemoPlay", "Pause");
    auto* popup = Controller<DemoPopup>("DemoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Text->text(), "Are you sure to quit?");
    EXPECT_TRUE(popup->m_ButtonYes->activeSelf());
    EXPECT_FALSE(popup->m_ButtonOk->activeSelf());
    Press("DemoPopup", "No");  // closes, and the yes handler goes with it
    EXPECT_TRUE(manager->PopupStack().empty());
    // The controller is read after its popup has closed, which works because the closed scene is
    // kept and not destroyed.
    EXPECT_FALSE(static_cast<bool>(popup->onYesButtonTap));

    // The earlier answer dropped the yes handler, so this second pause has to set it again for Yes
    // to lead anywhere.
    Press("DemoPlay", "Pause");
    Press("DemoPopup", "Yes");
    Settle();
    // Back on the first screen's own stack, as it was left: the second screen still on it.
    EXPECT_EQ(manager->CurrentStack(), (Stack{"DemoScreen1", "DemoScreen2"}));
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_TRUE(manager->Menu()->activeSelf());
}

}  // namespace
