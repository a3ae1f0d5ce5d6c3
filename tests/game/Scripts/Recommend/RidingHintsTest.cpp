// The race's riding hints on the followed player: the brake arrow only for a braking zone
// entered at 70 km/h or more and gone below 70, on release of the zone and on a press of the
// brake button; the turn signal pointing left or mirrored right, whatever the speed; the nitro
// arrow from the third level on, on a lost place to fourth or worse, on a refill while behind
// and on a crash in any place, only with a full tank while racing, gone once nitro fires; the
// nitro button's ready and spent states; and every hint cleared by a bind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Recommend/EntityBrakeUI.h"
#include "game/Scripts/Recommend/EntityNitroUI.h"
#include "game/Scripts/Recommend/EntityRecommendUI.h"
#include "game/Scripts/Recommend/RecommendArrow.h"
#include "game/Scripts/UI/NitrousButton.h"
#include "support/KitWorld.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace {

// Each zone type is a bit of its own, so one post can name a braking zone and a corner together:
// kBrake | kLeft is 3 and kRight | kBrake is 5.
constexpr int kBrake = 1;
constexpr int kLeft = 2;
constexpr int kRight = 4;

// The tests read the hints straight after this call, with no frame in between, so they depend on
// the handlers running inside Post.
void Zone(int mask) {
    NotificationCenter::Instance().Post(NT::OnRecommendTrigger,
                                        NotificationData{{"show", true}, {"type", mask}});
}
// The payload carries no "type": a hint has to clear on "show" being false alone.
void ZoneEnds() {
    NotificationCenter::Instance().Post(NT::OnRecommendTrigger, NotificationData{{"show", false}});
}

// Keeps the metric keys in the order they arrive, repeats included, so a test can compare the
// whole list.
struct Recorder final : Analytics::Receiver {
    std::vector<std::string> keys;
    void Obtain(const Analytics::Metric& metric) override { keys.push_back(metric.key); }
};

class RidingHintsTest : public ::testing::Test {
protected:
    // The player is built before the HUD, and the controller gets its entity before any hint is
    // added, so the entity to follow is in place when the hints wake. The starting state is a
    // player racing in first place with a full tank; a test changes only what it is about.
    RidingHintsTest() {
        kit.UseCodeHub();
        // The selected level and the analytics receivers live in singletons that outlast a test,
        // so they are reset here as well as in the destructor.
        GameService::ResetForTests();
        Analytics::AnalyticManager::ResetForTests();
        Analytics::AnalyticManager::Instance().AddReceiver(analytics);
        engine::Resources::RegisterTemplate(
            Recommend::kArrowTemplate,
            [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });

        // This local reference hides the member of the same name, which is why the member is set
        // through this->.
        auto& body = player.AddComponent<testing_support::TestBody>();
        this->body = &body;
        vehicle = &player.AddComponent<testing_support::TestVehicle>();
        competitor = &player.AddComponent<VOXA::Competitor>();
        entity = &player.AddComponent<VOXA::VOXAEntity>();
        entity->Initialize(false);
        entity->SetIsPlayer(true);
        competitor->SetState(VOXA::RaceState::Racing);
        competitor->Position = 1;
        vehicle->SetNitrousCapacity(1.0f);

        // The HUD: a controller over the brake and nitro buttons (the nitro one in a holder).
        hud.AddComponent<engine::RectTransform>();
        hud.AddComponent<VOXA::EntityUIControllerBasic>().entity = *entity;
        brake.transform().SetParent(&hud.transform(), false);
        brake.AddComponent<engine::RectTransform>();
        brake.AddComponent<engine::Button>();
        brakeHint = &brake.AddComponent<EntityBrakeUI>();
        // The nitro arrow is made beside its button, not in it. The holder gives button and arrow
        // a common parent apart from the other HUD objects.
        holder.transform().SetParent(&hud.transform(), false);
        holder.AddComponent<engine::RectTransform>();
        nitro.transform().SetParent(&holder.transform(), false);
        nitro.AddComponent<engine::RectTransform>();
        nitroButton = &nitro.AddComponent<engine::Button>();
        nitroHint = &nitro.AddComponent<EntityNitroUI>();
        signal.transform().SetParent(&hud.transform(), false);
        icon.transform().SetParent(&signal.transform(), false);
        // The container and icon can only be set once AddComponent has returned, so Refresh is
        // called afterwards to bring the signal in line with the hint's state, which is hidden at
        // the start.
        turn = &hud.AddComponent<EntityRecommendUI>();
        turn->container = signal;
        turn->signalIcon = icon.transform();
        turn->Refresh();
    }
    // This body runs before the members are destroyed, so the world in kit is still there while
    // the template and the singletons are cleared.
    ~RidingHintsTest() override {
        engine::Resources::Clear();
        GameService::ResetForTests();
        Analytics::AnalyticManager::ResetForTests();
    }

    // The body takes metres per second, hence the division by 3.6: 70 km/h becomes about 19.44
    // along z.
    void Speed(float kmh) { body->SetVelocity({0.0f, 0.0f, kmh / 3.6f}); }
    // A destroyed object stays a child until the end of the frame, so pending ones are left out
    // and an arrow counts as gone right after the call that removed it. The name is matched as a
    // prefix, which allows for a suffix on the copy and keeps other children, such as the nitro
    // button in its holder, out of the count.
    static int Arrows(const engine::GameObject& under) {
        int arrows = 0;
        for (int i = 0; i < under.transform().childCount(); ++i) {
            const engine::GameObject& child = under.transform().GetChild(i).gameObject();
            arrows +=
                (child.name().find("RecommendArrow") == 0 && !child.IsDestroyPending()) ? 1 : 0;
        }
        return arrows;
    }
    // The index counts from zero, so 2 is the third level; nullopt stands for no level selected.
    void Level(std::optional<int> index) { GameService::Instance().levelSelectedIndex = index; }

    // Members are built in the order they are declared, so the world has to stay above the objects
    // that are created in it.
    testing_support::KitWorld kit;
    std::shared_ptr<Recorder> analytics = std::make_shared<Recorder>();
    engine::GameObject& player = engine::GameObject::Create("Player");
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    engine::GameObject& brake = engine::GameObject::Create("Brake");
    engine::GameObject& holder = engine::GameObject::Create("NitroHolder");
    engine::GameObject& nitro = engine::GameObject::Create("Nitro");
    engine::GameObject& signal = engine::GameObject::Create("TurnSignal");
    engine::GameObject& icon = engine::GameObject::Create("Icon");
    // The constructor fills these in. The components belong to their game objects, so nothing here
    // is deleted by the fixture.
    testing_support::TestBody* body = nullptr;
    testing_support::TestVehicle* vehicle = nullptr;
    VOXA::Competitor* competitor = nullptr;
    VOXA::VOXAEntity* entity = nullptr;
    EntityBrakeUI* brakeHint = nullptr;
    EntityNitroUI* nitroHint = nullptr;
    engine::Button* nitroButton = nullptr;
    EntityRecommendUI* turn = nullptr;
};

TEST_F(RidingHintsTest, TheBrakeArrowNeedsSeventyKilometresAnHourAsTheZoneIsEntered) {
    struct Case {
        float speed;
        int mask;
        bool shown;
    };
    // The limit is inclusive: 70 shows the arrow and 69 does not. At 120 km/h the mask 3 still has
    // the brake bit beside the corner, while mask 4 lacks it.
    const Case cases[] = {
        {69.0f, kBrake, false},
        {70.0f, kBrake, true},
        {120.0f, kBrake | kLeft, true},
        {120.0f, kRight, false},  // a corner without braking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Ending the last zone and stepping a frame keeps an arrow from one case out of the count
        // of the next.
        ZoneEnds();
        kit.world.Step();
        Speed(c.speed);
        Zone(c.mask);
        EXPECT_EQ(brakeHint->isShow, c.shown);
        EXPECT_EQ(Arrows(brake), c.shown ? 1 : 0);
    }
    // Entered slow, the zone is not posted again: speeding up inside it shows nothing.
    ZoneEnds();
    Speed(60.0f);
    Zone(kBrake);
    Speed(150.0f);
    // These frames give a check made on every update the chance to raise the arrow at 150 km/h.
    kit.world.Step(3);
    EXPECT_FALSE(brakeHint->isShow);
    EXPECT_EQ(Arrows(brake), 0);
}

TEST_F(RidingHintsTest, TheBrakeArrowGoesBelowSeventyOnAPressAndOnABind) {
    Speed(100.0f);
    Zone(kBrake);
    ASSERT_EQ(Arrows(brake), 1);
    // A second post of the same zone makes no second arrow.
    Zone(kBrake);
    EXPECT_EQ(Arrows(brake), 1);
    Speed(69.9f);
    // The drop in speed is noticed by the frame update, so a step is needed here; the press and
    // the bind below take the arrow away at once.
    kit.world.Step();
    EXPECT_FALSE(brakeHint->isShow);
    EXPECT_EQ(Arrows(brake), 0);

    Speed(100.0f);
    Zone(kBrake);
    ASSERT_EQ(Arrows(brake), 1);
    brake.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Arrows(brake), 0);

    Zone(kBrake);
    ASSERT_EQ(Arrows(brake), 1);
    // The entity is the same one as before, so it is the call itself that clears the hint, not a
    // change of player.
    brakeHint->Bind(entity);
    EXPECT_EQ(Arrows(brake), 0);

    // A payload without "show" changes nothing.
    Zone(kBrake);
    // Reading the missing "show" as false would take the arrow away, so the count of 1 tells an
    // ignored post from a clearing one.
    NotificationCenter::Instance().Post(NT::OnRecommendTrigger, NotificationData{{"type", 0}});
    EXPECT_EQ(Arrows(brake), 1);
    ZoneEnds();
    EXPECT_EQ(Arrows(brake), 0);
}

TEST_F(RidingHintsTest, TheTurnSignalPointsLeftOrMirroredRightWhateverTheSpeed) {
    EXPECT_FALSE(turn->IsShown()) << "hidden from the start";
    Speed(10.0f);
    Zone(kLeft);
    EXPECT_TRUE(turn->IsShown());
    // The icon points left by itself: 0 degrees about y is a left turn, and a half turn to 180
    // mirrors it to the right.
    EXPECT_NEAR(icon.transform().localEulerAngles().y, 0.0f, 1e-3f);
    // The mask is 5: the signal takes its side from the corner bit, and the brake bit does not
    // stop it.
    Zone(kRight | kBrake);
    EXPECT_TRUE(turn->IsShown());
    EXPECT_NEAR(icon.transform().localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(Arrows(brake), 0) << "too slow for the brake arrow";
    // A braking zone without a turn leaves the signal as it was.
    Zone(kBrake);
    EXPECT_TRUE(turn->IsShown());
    EXPECT_NEAR(icon.transform().localEulerAngles().y, 180.0f, 1e-3f);
    ZoneEnds();
    EXPECT_FALSE(turn->IsShown());
    Zone(kLeft);
    turn->Bind(entity);
    EXPECT_FALSE(turn->IsShown());
}

TEST_F(RidingHintsTest, TheNitroArrowComesFromTheThirdLevelOnAndOnlyWithAFullTank) {
    struct Case {
        std::optional<int> level;
        int position;
        float tank;
        bool crash;  // else a lost place
        bool shown;
    };
    // The hidden cases mostly miss one condition each: index 1 in sixth place with a full tank
    // fails on the level, index 2 in third place on the position, and index 5 in seventh place on
    // a tank of 0.99.
    const Case cases[] = {
        {0, 1, 1.0f, true, false},
        {1, 6, 1.0f, false, false},
        {std::nullopt, 6, 1.0f, true, false},
        {2, 1, 1.0f, true, true},    // a crash, even in first place
        {2, 3, 1.0f, false, false},  // still on the podium
        {2, 4, 1.0f, false, true},
        {5, 7, 0.99f, false, false},  // not full
        {5, 7, 0.99f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level.value_or(-1)) + " place " + std::to_string(c.position));
        // A hint left up by the case before would be counted again, so it is cleared before the
        // new conditions are set.
        nitroHint->ClearRecommendation();
        Level(c.level);
        competitor->Position = c.position;
        vehicle->SetNitrousCapacity(c.tank);
        // A crash names the entity and a lost place names the competitor. The place matters only
        // for the second: at index 2 a crash shows the arrow in first place, while a lost place
        // needs fourth or worse.
        if (c.crash) {
            VOXA::VOXAEvents::OnVehicleCrash.Invoke(*entity);
        } else {
            VOXA::VOXAEvents::OnPositionLost.Invoke(*competitor);
        }
        EXPECT_EQ(nitroHint->isShow, c.shown);
        // Beside the button, under its holder.
        EXPECT_EQ(Arrows(holder), c.shown ? 1 : 0);
        EXPECT_EQ(Arrows(nitro), 0);
    }
}

TEST_F(RidingHintsTest, TheNitroArrowNeedsThePlayerRacingAndGoesWhenNitroFires) {
    // Index 3 and fifth place satisfy the level and place rules, and the tank is full from the
    // constructor, so a missing arrow below comes from the one thing that was changed.
    Level(3);
    competitor->Position = 5;
    // A refill while behind.
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"toggle", true}});
    EXPECT_EQ(Arrows(holder), 1);
    // The tank still reads 1 here, so the arrow goes because of the input and not because the tank
    // has emptied.
    NotificationCenter::Instance().Post(NT::OnNitrousInput);
    EXPECT_EQ(Arrows(holder), 0);
    // Nitro spent, or on the podium: no arrow.
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"toggle", false}});
    competitor->Position = 2;
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"toggle", true}});
    EXPECT_EQ(Arrows(holder), 0);

    competitor->Position = 5;
    // A crash is used for these checks because it ignores the place, which leaves the race state,
    // and then the player flag, as the only thing holding the arrow back. Each is restored before
    // the next is tried.
    competitor->SetState(VOXA::RaceState::PostRace);
    VOXA::VOXAEvents::OnVehicleCrash.Invoke(*entity);
    EXPECT_EQ(Arrows(holder), 0) << "finished";
    competitor->SetState(VOXA::RaceState::Racing);
    entity->SetIsPlayer(false);
    VOXA::VOXAEvents::OnVehicleCrash.Invoke(*entity);
    EXPECT_EQ(Arrows(holder), 0) << "not the player's";
    entity->SetIsPlayer(true);
    // Another racer's crash is not the player's.
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& rival = other.AddComponent<VOXA::VOXAEntity>();
    // The crash event is shared by all entities, so the hint has to compare the one it is given
    // with the one it follows.
    VOXA::VOXAEvents::OnVehicleCrash.Invoke(rival);
    EXPECT_EQ(Arrows(holder), 0);
    // The same event for the player does raise the arrow, which shows that the rival's crash was
    // turned down for its entity and not for some other condition.
    VOXA::VOXAEvents::OnVehicleCrash.Invoke(*entity);
    EXPECT_EQ(Arrows(holder), 1);
    nitroHint->Bind(entity);
    EXPECT_EQ(Arrows(holder), 0);
}

TEST_F(RidingHintsTest, TheNitroButtonIsSpentByAClickAndReadyAgainWhenTheTankRefills) {
    engine::GameObject& border = engine::GameObject::Create("Ready");
    border.transform().SetParent(&nitro.transform(), false);
    // The object is inactive while NitrousButton is added, so activeBorder is set before the
    // component wakes. On an active object it would wake inside AddComponent, without its border.
    nitro.SetActive(false);
    auto& button = nitro.AddComponent<NitrousButton>();
    button.activeBorder = border;
    nitro.SetActive(true);
    EXPECT_TRUE(button.IsReady());
    EXPECT_TRUE(nitroButton->interactable());

    nitroButton->onClick.Invoke();
    EXPECT_FALSE(button.IsReady());
    EXPECT_FALSE(nitroButton->interactable());
    // The whole list is compared, so reporting one click twice would fail as well.
    EXPECT_EQ(analytics->keys, std::vector<std::string>{"use_nitro"});

    // A payload without "toggle" changes nothing.
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"show", true}});
    EXPECT_FALSE(button.IsReady());
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"toggle", true}});
    EXPECT_TRUE(button.IsReady());
    EXPECT_TRUE(nitroButton->interactable());
    // From the ready state, the notification alone leads to the same spent state as a click.
    NotificationCenter::Instance().Post(NT::OnNitroChange, NotificationData{{"toggle", false}});
    EXPECT_FALSE(button.IsReady());
    EXPECT_FALSE(nitroButton->interactable());
}

}  // namespace
