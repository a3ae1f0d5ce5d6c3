// The package's dashboard parts on a bike with scripted physics: the screen dashboard's rev
// bands, health colours, wheel plan and gear letters; the in-car cluster's needles; and the
// world text that fades after its trigger.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/UI/CarStateUI.h"
#include "game/Library/Torvel/Scripts/UI/DashboardInsideCar.h"
#include "game/Library/Torvel/Scripts/UI/DisappearingText.h"
#include "game/Library/Torvel/Scripts/Utils/MathExtentions.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace Mek {
namespace {

using engine::Color;
using engine::Vector3;

// The bands are measured down from the cut-off, here 6800: 6600 is 200 below it and High, 5400 is
// 1400 below and Medium, 5200 is 1600 below and already Low.
TEST(CarStateUITest, RevBandsSitBelowTheCutOff) {
    struct Case {
        float rpm;
        CarStateUI::RpmState band;
    };
    for (const Case& c :
         {Case{6600.0f, CarStateUI::RpmState::High}, Case{5400.0f, CarStateUI::RpmState::Medium},
          Case{5200.0f, CarStateUI::RpmState::Low}}) {
        EXPECT_EQ(CarStateUI::BandOf(c.rpm, 6800.0f), c.band) << c.rpm;
    }
}

// A half goes to the even neighbour, so 86.5 gives 86 where ordinary rounding would give 87. The
// speed text is checked through the same function further down.
TEST(CarStateUITest, SpeedRoundsHalvesToEven) {
    EXPECT_EQ(MathExtentions::ToInt(87.5f), 88);
    EXPECT_EQ(MathExtentions::ToInt(86.5f), 86);
    EXPECT_EQ(MathExtentions::ToInt(2.5f), 2);
    EXPECT_EQ(MathExtentions::ToInt(3.5f), 4);
}

// Returns the image, but callers that need a label go through its game object and add a Text
// beside it.
engine::Image& Icon(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = engine::GameObject::CreateChild(parent, name);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<engine::Image>();
}

// A bike with a dashboard already bound to it. The two pointers own nothing: the objects belong to
// the scene of the bike rig, which must therefore be built first.
struct DashboardRig {
    torvel_test::BikeRig bike;
    CarStateUI* ui = nullptr;
    // The member shares its name with the namespace. Names such as engine::GameObject still work
    // inside the struct, because the lookup before a double colon passes over data members.
    DamageableObject* engine = nullptr;

    explicit DashboardRig(const BikeSetup& setup = torvel_test::TestBikeSetup()) : bike(setup) {
        engine::GameObject& engineObject =
            engine::GameObject::CreateChild(bike.bike->gameObject(), "Engine");
        engine = &engineObject.AddComponent<DamageableObject>();
        // The bike needs its engine part before the panel wakes, since the dashboard picks up the
        // parts to watch when it binds.
        bike.bike->EngineDamageableObject = *engine;
        engine::GameObject& panel = engine::GameObject::Create("Dashboard");
        // The panel sleeps until its labels, icons, colours and target are all in place, so that
        // it never binds with half of them missing.
        panel.SetActive(false);
        panel.AddComponent<engine::RectTransform>();
        ui = &panel.AddComponent<CarStateUI>();
        ui->CurrentSpeedText = Icon(panel, "Speed").gameObject().AddComponent<engine::Text>();
        ui->CurrentGearText = Icon(panel, "Gear").gameObject().AddComponent<engine::Text>();
        ui->MeasurementUnits = Icon(panel, "Units").gameObject().AddComponent<engine::Text>();
        ui->WheelImageRef = Icon(panel, "Wheel");
        ui->EngineImage = Icon(panel, "EngineIcon");
        ui->HandbrakeIcon = Icon(panel, "Handbrake");
        ui->FullHPPartColor = Color::green;
        ui->HightHPPartColor = Color::yellow;
        ui->LowHPPartColor = Color::red;
        ui->DeadPartColor = Color::gray;
        ui->TargetVehicle = *bike.bike;
        panel.SetActive(true);
        // One step lets the dashboard bind and refresh before a test looks at it.
        bike.Step();
    }
};

TEST(CarStateUITest, BindingClonesAWheelIconPerWheelOnAPlanOfTheWheels) {
    BikeSetup setup = torvel_test::TestBikeSetup();
    setup.Wheels[0].Position = Vector3{0.0f, 0.0f, 1.0f};
    setup.Wheels[1].Position = Vector3{0.0f, 0.0f, -0.5f};
    DashboardRig rig(setup);
    ASSERT_TRUE(rig.ui->IsInitialized());
    EXPECT_EQ(rig.ui->MeasurementUnits->text(), "kmh");
    ASSERT_EQ(rig.ui->WheelImages().size(), 2u);
    EXPECT_EQ(rig.ui->WheelImages()[0]->gameObject().name(), "Wheel_0");
    // The plan uses 20 units for each unit of distance along the bike: the wheel at z = 1 lands at
    // 20 and the one at -0.5 lands at -10.
    EXPECT_NEAR(rig.ui->WheelImages()[0]->transform().localPosition().y, 20.0f, 1e-4f);
    EXPECT_NEAR(rig.ui->WheelImages()[1]->transform().localPosition().y, -10.0f, 1e-4f);
    // The template is only a source for the clones and is hidden, or it would show as one wheel
    // too many.
    EXPECT_FALSE(rig.ui->WheelImageRef->gameObject().activeSelf());
    // The handbrake icon is hidden through its alpha, so its object need not be switched off.
    EXPECT_EQ(rig.ui->HandbrakeIcon->color().a, 0.0f);
}

TEST(CarStateUITest, PartsAreColouredByTheirHealthUntilUnbound) {
    DashboardRig rig;
    engine::Image& icon = *rig.ui->EngineImage;
    EXPECT_EQ(icon.color(), Color::green);
    // Undamaged parts have a colour of their own; below that the colour runs from low to high, so
    // damage of 50 leaves the part half way between red and yellow.
    rig.engine->SetDamage(50.0f);
    EXPECT_EQ(icon.color(), engine::Lerp(Color::red, Color::yellow, 0.5f));
    rig.engine->Kill();
    EXPECT_EQ(icon.color(), Color::gray);
    // The dashboard has to keep listening after a death, otherwise the icon would stay gray once
    // the part is restored.
    rig.engine->RestoreObject();
    EXPECT_EQ(icon.color(), Color::green);
    Wheel& front = *rig.bike.bike->FrontWheel();
    // Damage equal to all the health the wheel has left kills it, so the icon takes the dead
    // colour rather than the low one.
    front.SetDamage(front.Health);
    EXPECT_EQ(rig.ui->WheelImages()[0]->color(), Color::gray);

    // The bike's own parts (its effects) listen too: unbinding takes away the dashboard's one.
    const auto health = rig.engine->OnChangeHealthAction.listenerCount();
    const auto death = rig.engine->OnDeathAction.listenerCount();
    const auto wheel = front.OnChangeHealthAction.listenerCount();
    rig.ui->Uninitialize();
    // Exactly one listener must go. Removing none would leave the part calling an unbound
    // dashboard, and removing more would cut off the bike's effects.
    EXPECT_EQ(rig.engine->OnChangeHealthAction.listenerCount(), health - 1);
    EXPECT_EQ(rig.engine->OnDeathAction.listenerCount(), death - 1);
    EXPECT_EQ(front.OnChangeHealthAction.listenerCount(), wheel - 1);
    EXPECT_TRUE(rig.ui->WheelImages().empty());
}

TEST(CarStateUITest, GearLettersAndTheSpeedFollowTheBike) {
    DashboardRig rig;
    // Braking from standstill selects reverse.
    rig.bike.driver->brake = 1.0f;
    bool sawReverse = false;
    for (int step = 0; step < 20; ++step) {
        rig.bike.Step();
        // The letter is read only once the shift into reverse is over, because the text shows "N"
        // while it lasts. The flag proves that this moment came at least once.
        if (rig.bike.bike->CurrentGear() < 0 && !rig.bike.bike->InChangeGear()) {
            sawReverse = true;
            EXPECT_EQ(rig.ui->CurrentGearText->text(), "R");
        }
    }
    EXPECT_TRUE(sawReverse);
    rig.bike.driver->brake = 0.0f;
    rig.bike.driver->throttle = 1.0f;
    // Dividing by 3.6 turns 87.5 km/h into about 24.3 m/s, the unit of the body's velocity.
    rig.bike.body->v = Vector3{0.0f, 0.0f, 87.5f / 3.6f};
    for (int step = 0; step < 100; ++step) {
        rig.bike.Step();
        const int gear = rig.bike.bike->CurrentGear();
        // A running shift comes before the gear number: the text is "N" even if the bike already
        // reports a forward gear.
        if (rig.bike.bike->InChangeGear()) {
            EXPECT_EQ(rig.ui->CurrentGearText->text(), "N") << "during a shift";
        } else if (gear > 0) {
            EXPECT_EQ(rig.ui->CurrentGearText->text(), std::to_string(gear));
        }
        // The text is compared at every step, so the display may not lag behind the bike by a
        // frame.
        EXPECT_EQ(rig.ui->CurrentSpeedText->text(),
                  std::to_string(MathExtentions::ToInt(rig.bike.bike->SpeedInHour())));
    }
}

// The cluster sits below the bike in the hierarchy, because it finds its car by searching its
// parents and is given no target here.
struct ClusterRig {
    torvel_test::BikeRig bike;
    DashboardInsideCar* cluster = nullptr;
    engine::Transform* speed = nullptr;
    engine::Transform* revs = nullptr;

    ClusterRig() {
        engine::GameObject& object =
            engine::GameObject::CreateChild(bike.bike->gameObject(), "Cluster");
        // The needles and the scale are set while the object sleeps, so they are there when the
        // cluster starts.
        object.SetActive(false);
        speed = &engine::GameObject::CreateChild(object, "SpeedNeedle").transform();
        revs = &engine::GameObject::CreateChild(object, "RevNeedle").transform();
        cluster = &object.AddComponent<DashboardInsideCar>();
        cluster->SpeedArrow = *speed;
        cluster->RPMArrow = *revs;
        cluster->MaxSpeed = 50.0f;
        object.SetActive(true);
    }
    float SpeedAngle() const { return engine::Quat::EulerAngles(speed->localRotation()).z; }
};

TEST(DashboardInsideCarTest, NeedlesFollowTheCarAndFreezeWhenDestroyed) {
    ClusterRig rig;
    rig.bike.body->v = Vector3{0.0f, 0.0f, 25.0f};
    rig.bike.Step();
    // The needle rests at 30 degrees and sweeps 210 up to MaxSpeed. A speed of 25 on a scale of 50
    // is half of that, so it stands at 135.
    EXPECT_NEAR(rig.SpeedAngle(), 30.0f + 0.5f * 210.0f, 0.5f);
    rig.cluster->Kill();
    // At this speed a working needle would go to the end of the scale at 240 degrees.
    rig.bike.body->v = Vector3{0.0f, 0.0f, 50.0f};
    rig.bike.Step();
    EXPECT_NEAR(rig.SpeedAngle(), 135.0f, 0.5f) << "stopped where it was";
    rig.cluster->SetEnabled(false);
    // Disabling sends even a dead needle back to its rest position, and does so at once, without a
    // step.
    EXPECT_NEAR(rig.SpeedAngle(), 30.0f, 1e-3f);
}

TEST(DashboardInsideCarTest, WithoutACarItSaysSoAndGoes) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Cluster");
    object.AddComponent<DashboardInsideCar>();
    // A Ref can still be asked after the object is destroyed, while the plain reference would
    // dangle.
    const engine::Ref<engine::GameObject> cluster(object);
    world.Step();
    EXPECT_TRUE(world.Logged("Car in parent not found"));
    // Gone, or going at the end of the frame.
    EXPECT_TRUE(!cluster || cluster->IsDestroyPending());
}

TEST(DisappearingTextTest, FadesOnceAfterItsTriggerAndRemovesTheText) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Sign");
    engine::GameObject& label = engine::GameObject::CreateChild(object, "Label");
    auto& text = label.AddComponent<engine::Text>();
    auto& sign = object.AddComponent<DisappearingText>();
    sign.Text = text;
    sign.DisappearTime = 1.0f;
    sign.Action = DisappearingText::DisappearAction::OnTriggerExit;
    engine::GameObject& rider = engine::GameObject::Create("Rider");
    auto& collider = rider.AddComponent<engine::BoxCollider>();
    world.Step();
    // The trigger handlers are called directly, so no physical contact is needed and the collider
    // only serves as an argument.
    sign.OnTriggerEnter(collider);
    EXPECT_FALSE(sign.Disappearing()) << "set to fade on exit";
    sign.OnTriggerExit(collider);
    ASSERT_TRUE(sign.Disappearing());
    world.Step(30);
    const float alpha = text.color().a;
    // Thirty steps are half of the one-second fade, so about half of the alpha is left.
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    sign.OnTriggerExit(collider);
    world.Step();
    // A restarted fade would have lifted the alpha back towards 1 here.
    EXPECT_LT(text.color().a, alpha) << "a second exit does not restart the fade";
    // With the 31 steps before, this makes 71, well past the 60 that the fade lasts. The label is
    // destroyed by then, so the text reference must not be used any more.
    world.Step(40);
    EXPECT_EQ(engine::GameObject::Find("Sign/Label"), nullptr);
}

}  // namespace
}  // namespace Mek
