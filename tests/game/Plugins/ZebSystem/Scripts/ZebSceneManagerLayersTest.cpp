/*
 * Checks how the scene manager orders what is drawn: canvases, shields, cameras and the loading
 * overlay. A layer is turned into a base number, ten times the layer, and the canvases of a scene
 * are numbered upwards from base + 1. A popup's shield takes the base itself, so it lies just
 * under its popup and above the one before. The fixture's scenes have no motion and start with
 * chosen canvas orders, so the results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ZebTestScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace zeb_test {
namespace {

// Orders are listed as the canvases are found, not sorted, so each position can be matched to the
// same position in the scene's specification. Inactive objects count too, which the hidden loading
// overlay needs; a null root gives an empty list.
std::vector<int> CanvasOrders(engine::GameObject* root) {
    std::vector<int> orders;
    if (root) {
        for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
            orders.push_back(canvas->sortingOrder());
        }
    }
    return orders;
}

class ZebLayersTest : public NavigationFixture {
protected:
    std::vector<SceneSpec> Scenes() const override {
        // The number lists are the canvases' orders before layering. Ties such as the two fives in
        // HomeScene, and lists that are not ascending, show whether sorting keeps equal canvases
        // in place.
        return {{"HomeScene", Motion::None, {5, 0, 5}},  {"GarageScene", Motion::None, {0, 3}},
                {"CustomizeScene", Motion::None, {0}},   {"UpgradeScene", Motion::None, {0}},
                {"SettingsPopup", Motion::None, {0, 1}}, {"RatingPopup", Motion::None, {0}},
                {"TopScene", Motion::None, {0}},         {"LoadingScene", Motion::None, {2, 1}}};
    }
    int ShieldOrder(int i) const {
        return manager->Shield(i)->GetComponent<engine::Canvas>()->sortingOrder();
    }
    engine::Color ShieldColor(engine::GameObject* shield) const {
        // Looks through inactive children too, so the colour can be read whether the shield is on
        // or off.
        return shield->GetComponentInChildren<engine::Image>(true)->color();
    }
};

TEST_F(ZebLayersTest, LayerBasesRoundHalfToEven) {
    ZebSceneManager& m = MakeManager();
    struct Case {
        float layer;
        int base;
    };
    // The last two cases decide the rounding: 0.25 gives 2.5 and goes down to 2, while 0.35 gives
    // 3.5 and goes up to 4. Rounding halves up would give 3 for the first.
    const Case cases[] = {{0.0f, 0},
                          {1.0f / 10.0f + 0.3f, 4},
                          {2.0f / 10.0f + 0.3f, 5},
                          {0.8f, 8},
                          {1.0f, 10},
                          {2.0f, 20},
                          {9.0f, 90},
                          {0.25f, 2},
                          {0.35f, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(m.LayerBase(c.layer), c.base) << c.layer;
    }
}

TEST_F(ZebLayersTest, EachSceneKindLiesInItsBlock) {
    ZebSceneManager& m = MakeManager();
    m.LoadMenu("TopScene");
    m.Screen("HomeScene");
    Settle();
    // Stable sort by the old order, then 1, 2, 3.
    EXPECT_EQ(CanvasOrders(m.GetRoot("HomeScene")), (std::vector<int>{2, 1, 3}));
    // The menu lies at base 8, so its single canvas gets 9, above the screens and below the first
    // popup's shield at 10.
    EXPECT_EQ(CanvasOrders(m.GetRoot("TopScene")), (std::vector<int>{9}));

    m.AddScreen("GarageScene");
    Settle();
    EXPECT_EQ(CanvasOrders(m.GetRoot("GarageScene")), (std::vector<int>{5, 6}));  // s + 4
    m.AddScreen("CustomizeScene");
    Settle();
    // The next added screen starts one higher, at base 5, so its canvas gets 6.
    EXPECT_EQ(CanvasOrders(m.GetRoot("CustomizeScene")), (std::vector<int>{6}));

    m.PopUp("SettingsPopup");
    Settle();
    EXPECT_EQ(CanvasOrders(m.GetRoot("SettingsPopup")), (std::vector<int>{11, 12}));
    EXPECT_TRUE(m.IsShieldActive(0));
    // The shield takes the bare base 10 and the popup's canvases 11 and 12, so it covers the
    // screens but not its own popup.
    EXPECT_EQ(ShieldOrder(0), 10);
    EXPECT_EQ(m.Shield(0)->name(), "Shield0");
    EXPECT_FLOAT_EQ(ShieldColor(m.Shield(0)).a, 0.25f);

    m.PopUp("RatingPopup", {}, nullptr, nullptr, 0.35f);
    Settle();
    EXPECT_EQ(CanvasOrders(m.GetRoot("RatingPopup")), (std::vector<int>{21}));
    EXPECT_TRUE(m.IsShieldActive(1));
    // At 20 the second shield also covers the first popup, whose highest canvas is 12.
    EXPECT_EQ(ShieldOrder(1), 20);
    EXPECT_FLOAT_EQ(ShieldColor(m.Shield(1)).a, 0.35f);

    // Closing the second popup switches off its shield and leaves the first one's on.
    m.Close();
    Settle();
    EXPECT_FALSE(m.IsShieldActive(1));
    EXPECT_TRUE(m.IsShieldActive(0));
    m.Close();
    Settle();
    EXPECT_FALSE(m.IsShieldActive(0));

    // A reopened popup is layered again at the first popup's block.
    m.PopUp("RatingPopup");
    Settle();
    // The canvas still carries 21 from its first opening. It is numbered from the new base and not
    // shifted from the old value, so it gets 11.
    EXPECT_EQ(CanvasOrders(m.GetRoot("RatingPopup")), (std::vector<int>{11}));
    EXPECT_FLOAT_EQ(ShieldColor(m.Shield(0)).a, 0.25f);
}

TEST_F(ZebLayersTest, CanvasesStayEnabledAfterLayering) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    for (engine::Canvas* canvas :
         m.GetRoot("HomeScene")->GetComponentsInChildren<engine::Canvas>(true)) {
        // A canvas left disabled would have the right order and still draw nothing, which the
        // order checks cannot notice.
        EXPECT_TRUE(canvas->enabled());
    }
}

TEST_F(ZebLayersTest, TheInputShieldIsHeldWhileAStepRuns) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    ASSERT_NE(m.ShieldEmpty(), nullptr);
    EXPECT_EQ(m.ShieldEmpty()->name(), "Shield7");
    // Shield numbers follow the layers: Shield0 has order 10, Shield1 has 20, so Shield7 has 80,
    // above the popups in these tests.
    EXPECT_EQ(m.ShieldEmpty()->GetComponent<engine::Canvas>()->sortingOrder(), 80);
    EXPECT_FALSE(m.ShieldEmpty()->activeSelf());

    // Set inside the callback, so the test also fails if the callback never runs.
    bool heldDuringTheStep = false;
    m.PopUp("SettingsPopup", {}, [&](ZebController&) {
        heldDuringTheStep = m.ShieldEmpty()->activeSelf() && m.ShieldEmptyCount() == 1;
        // Fully transparent: this shield blocks input during a step without changing what the
        // player sees.
        EXPECT_FLOAT_EQ(ShieldColor(m.ShieldEmpty()).a, 0.0f);
    });
    Settle();
    EXPECT_TRUE(heldDuringTheStep);
    EXPECT_FALSE(m.ShieldEmpty()->activeSelf());
    EXPECT_EQ(m.ShieldEmptyCount(), 0);
}

TEST_F(ZebLayersTest, CamerasAreSortedAndRenumbered) {
    ZebSceneManager& m = MakeManager();
    auto& root = engine::GameObject::Create("Cameras");
    auto& zebRoot = root.AddComponent<ZebRoot>();
    auto& a = root.AddComponent<FakeCamera>();
    auto& b = root.AddComponent<FakeCamera>();
    auto& c = root.AddComponent<FakeCamera>();
    a.cameraDepth = 5;
    b.cameraDepth = -1;
    c.cameraDepth = 5;
    a.flags = ZebClearFlags::SolidColor;
    // The two cameras with depth 5 are listed as a, then c; the results below must keep that
    // order.
    zebRoot.cameras() = {&a, &b, &c};
    zebRoot.AllCameraClearFlags[&a] = ZebClearFlags::SolidColor;

    m.SetCameras(root, 1.0f);
    // Layer 1 has base 10. Sorted by depth the cameras are b, a, c, which gives 11, 12 and 13.
    EXPECT_FLOAT_EQ(b.cameraDepth, 11.0f);
    EXPECT_FLOAT_EQ(a.cameraDepth, 12.0f);
    EXPECT_FLOAT_EQ(c.cameraDepth, 13.0f);
    // Above layer 0 a camera clears depth alone, so the picture beneath stays visible. Its own
    // flags survive in the recorded map.
    EXPECT_EQ(a.flags, ZebClearFlags::Depth);
    EXPECT_FALSE(a.listening);

    // At layer 0 the recorded clear flags come back.
    m.SetCameras(root, 0.0f);
    EXPECT_EQ(a.flags, ZebClearFlags::SolidColor);
    // The depths 11, 12 and 13 from the first call keep the same sequence, so b is first again and
    // gets 0 + 1.
    EXPECT_FLOAT_EQ(b.cameraDepth, 1.0f);
}

TEST_F(ZebLayersTest, TheLoadingOverlayCountsItsRequests) {
    ZebSceneManager& m = MakeManager([](ZebSceneManager& made) {
        made.m_LoadingSceneName = "LoadingScene";
        made.m_FirstSceneName = "HomeScene";
    });
    Settle();
    ASSERT_NE(m.LoadingTop(), nullptr);
    EXPECT_EQ(m.LoadingTop()->name(), "LoadingSceneTop");
    EXPECT_FALSE(m.LoadingTop()->activeSelf());
    // The loading scene's canvases begin at 2 and 1, so at base 90 they become 92 and 91. The
    // hidden overlay is layered before it is ever shown.
    EXPECT_EQ(CanvasOrders(m.LoadingTop()), (std::vector<int>{92, 91}));
    // The overlay is not a screen: loading it leaves the stack with the first scene alone.
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"HomeScene"}));

    m.ShowLoading(0.5f);
    m.ShowLoading(0.5f);
    EXPECT_TRUE(m.LoadingTop()->activeSelf());
    EXPECT_EQ(m.ShieldTop()->name(), "Shield8");
    // One below the overlay's lowest canvas at 91, so the shield covers the popups but not the
    // loading picture.
    EXPECT_EQ(m.ShieldTop()->GetComponent<engine::Canvas>()->sortingOrder(), 90);
    EXPECT_FLOAT_EQ(ShieldColor(m.ShieldTop()).a, 0.5f);
    // Two requests are open; this takes the count to 1 and the overlay stays. The next call takes
    // it to 0 and hides the overlay and its shield together.
    m.HideLoading(false);
    EXPECT_TRUE(m.LoadingTop()->activeSelf());
    m.HideLoading(false);
    EXPECT_FALSE(m.LoadingTop()->activeSelf());
    EXPECT_FALSE(m.ShieldTop()->activeSelf());

    m.ShowLoading(0.5f);
    m.ShowLoading(0.5f);
    // With true a single call drops both requests, so the count goes from 2 to 0.
    m.HideLoading(true);
    EXPECT_FALSE(m.LoadingTop()->activeSelf());
    EXPECT_EQ(m.LoadingCount(), 0);

    int timedOut = 0;
    m.ShowLoading(0.5f, 1.0f, [&] { ++timedOut; });
    // 30 frames fall short of the one-second time-out; the 40 after them make 70 and pass it. The
    // time-out hides the overlay by itself and runs its callback once.
    world.Step(30);
    EXPECT_TRUE(m.LoadingTop()->activeSelf());
    world.Step(40);
    EXPECT_FALSE(m.LoadingTop()->activeSelf());
    EXPECT_EQ(timedOut, 1);

    // No time-out: shown until hidden.
    m.ShowLoading(0.5f, 0.0f);
    world.Step(600);
    EXPECT_TRUE(m.LoadingTop()->activeSelf());
}

TEST_F(ZebLayersTest, TheSolidCameraAndHoldersSitUnderTheManager) {
    ZebSceneManager& m = MakeManager();
    ASSERT_NE(m.SolidCamera(), nullptr);
    // The camera and the scene holder are children of the manager, so they move with it and the
    // camera's offset is read as a local position.
    EXPECT_EQ(m.SolidCamera()->transform().parent(), &m.transform());
    EXPECT_FLOAT_EQ(m.SolidCamera()->transform().localPosition().x, -95.0f);
    EXPECT_EQ(m.SceneRoot()->name(), "Scenes");
    EXPECT_EQ(m.SceneRoot()->transform().parent(), &m.transform());
}

}  // namespace
}  // namespace zeb_test
