// HUD binding: a widget registering with the nearest controller, a preset entity bound at the
// widget's wake and again after the controller's first frame, camera target changes re-binding
// (the last of two in one frame wins), an empty focus leaving the last racer shown, a widget
// registered once, and in a headless race the HUD's competitor widget following the camera from
// the player to a rival.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"
#include "support/KitWorld.h"

namespace {

using VOXA::EntityUIController;
using VOXA::EntityUIControllerBasic;
using VOXA::VOXAEntity;

// A widget that writes down every bind it takes and counts its steps.
class ProbeWidget final : public VOXA::EntityUIComponent {
public:
    std::vector<std::string> binds;
    int steps = 0;
    int refreshes = 0;
    int destroys = 0;

    void Bind(VOXAEntity* entity) override {
        EntityUIComponent::Bind(entity);
        binds.push_back(entity ? entity->gameObject().name() : "-");
    }
    void UpdateUI() override { ++steps; }
    void Refresh() override { ++refreshes; }
    void Destroy() override { ++destroys; }
};

class EntityUIControllerTest : public ::testing::Test {
protected:
    EntityUIControllerTest() { kit.UseCodeHub(); }

    static VOXAEntity& Racer(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& entity = object.AddComponent<VOXAEntity>();
        entity.Initialize(false);
        return entity;
    }

    // A controller with a widget on a child.
    EntityUIController& Hud(ProbeWidget*& widget, VOXAEntity* preset = nullptr) {
        engine::GameObject& root = engine::GameObject::Create("Hud");
        root.SetActive(false);
        auto& controller = root.AddComponent<EntityUIControllerBasic>();
        controller.entity = preset;
        engine::GameObject& child = engine::GameObject::Create("Widget");
        child.transform().SetParent(&root.transform(), false);
        widget = &child.AddComponent<ProbeWidget>();
        root.SetActive(true);
        return controller;
    }

    testing_support::FocusCamera camera;
    testing_support::KitWorld kit;
};

TEST_F(EntityUIControllerTest, APresetEntityIsBoundAtWakeAndAgainAfterTheFirstFrame) {
    VOXAEntity& bike = Racer("Bike");
    ProbeWidget* widget = nullptr;
    EntityUIController& hud = Hud(widget, &bike);
    EXPECT_EQ(widget->binds, (std::vector<std::string>{"Bike"}));
    EXPECT_EQ(widget->Entity(), &bike);
    ASSERT_EQ(hud.Components().size(), 1u);

    kit.world.Step(2);
    EXPECT_EQ(widget->binds, (std::vector<std::string>{"Bike", "Bike"}));
    // The controller steps its widget; the widget does not step itself on top.
    EXPECT_EQ(widget->steps, 2);
}

TEST_F(EntityUIControllerTest, CameraTargetChangesRebindAndAnEmptyFocusKeepsTheLastRacer) {
    VOXAEntity& player = Racer("Player");
    VOXAEntity& rival = Racer("Rival");
    ProbeWidget* widget = nullptr;
    EntityUIController& hud = Hud(widget);
    kit.world.Step(2);
    EXPECT_EQ(widget->Entity(), nullptr);  // nothing in focus: the empty bind is ignored

    camera.Focus(&player);
    camera.Focus(&rival);  // two changes in one frame: both bind, the last one stays
    EXPECT_EQ(widget->binds, (std::vector<std::string>{"-", "-", "Player", "Rival"}));
    EXPECT_EQ(widget->Entity(), &rival);

    camera.Focus(nullptr);
    EXPECT_EQ(hud.entity.get(), nullptr);
    EXPECT_EQ(widget->Entity(), &rival);

    // A controller that keeps its own racer ignores the camera.
    hud.autoBindToFocusedEntity = false;
    hud.BindElements(&player);
    camera.Focus(&rival);
    EXPECT_EQ(widget->Entity(), &player);
}

TEST_F(EntityUIControllerTest, AWidgetRegistersOnceAndHearsRefreshAndTeardown) {
    ProbeWidget* widget = nullptr;
    EntityUIController& hud = Hud(widget);
    hud.AddUIComponent(*widget);
    ASSERT_EQ(hud.Components().size(), 1u);
    hud.RefreshUI();
    EXPECT_EQ(widget->refreshes, 1);
    engine::DestroyImmediate(hud);
    EXPECT_EQ(widget->destroys, 1);
}

TEST_F(EntityUIControllerTest, AWidgetWithoutAControllerStaysUnbound) {
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    auto& widget = loose.AddComponent<ProbeWidget>();
    Racer("Player");
    kit.world.Step(2);
    EXPECT_EQ(widget.Entity(), nullptr);
    EXPECT_TRUE(widget.binds.empty());
    EXPECT_EQ(widget.steps, 2);  // it steps itself
}

TEST(EntityUIControllerRace, TheHudFollowsTheCameraFromThePlayerToARival) {
    game_test::RaceWorld race;
    testing_support::FocusCamera camera;
    race.Initialize(race.Session(3, 1), race.Circuit());

    engine::GameObject& root = engine::GameObject::Create("RaceHud");
    root.SetActive(false);
    root.AddComponent<EntityUIControllerBasic>();
    engine::GameObject& label = engine::GameObject::Create("Position");
    label.transform().SetParent(&root.transform(), false);
    auto& position = label.AddComponent<engine::Text>();
    auto& competitor = label.AddComponent<VOXA::CompetitorUI>();
    competitor.positionText = position;
    competitor.positionDisplayMode = VOXA::NumberDisplayMode::Default;
    root.SetActive(true);

    VOXAEntity* player = race.Racer("Player");
    ASSERT_NE(player, nullptr);
    camera.Focus(player);
    race.Start();
    race.Step(400);
    ASSERT_EQ(competitor.Entity(), player);
    const auto place = [](const VOXAEntity& racer) {
        return std::to_string(racer.Competitor()->Position) + "/4";
    };
    EXPECT_EQ(position.text(), place(*player));

    VOXAEntity* rival = race.Racer("Bot_2");
    ASSERT_NE(rival, nullptr);
    camera.Focus(rival);
    EXPECT_EQ(competitor.Entity(), rival);
    EXPECT_EQ(position.text(), place(*rival));
    race.Step(50);
    EXPECT_EQ(position.text(), place(*rival));
}

}  // namespace
