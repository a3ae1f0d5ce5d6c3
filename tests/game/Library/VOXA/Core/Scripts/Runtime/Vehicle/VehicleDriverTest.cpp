// The driver figure of the kit's own car: seated once at the seat with its limbs bound to the
// car's marked points, its head turning with the steering, and refused (with the warning) when
// a constraint is missing.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriver.h"

#include <gtest/gtest.h>

#include "KitCarWorld.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriverPlacer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSeat.h"

namespace {

TEST(VehicleDriverTest, TheKitCarSeatsOneDriverBoundToItsPoints) {
    testing_support::KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    w.Step(1);
    const auto drivers = car.GetComponentsInChildren<VOXA::VehicleDriver>(true);
    ASSERT_EQ(drivers.size(), 1u);
    VOXA::VehicleDriver& driver = *drivers[0];
    EXPECT_EQ(driver.transform().parent(),
              &car.GetComponentInChildren<VOXA::VehicleSeat>()->transform());
    ASSERT_TRUE(driver.leftHand->data.target);
    EXPECT_EQ(driver.leftHand->data.target->gameObject().name(), "Wheel Grip L");
    EXPECT_EQ(driver.rightFoot->data.target->gameObject().name(), "Pedal R");
    ASSERT_EQ(driver.head->data.sourceObjects.size(), 1u);
    EXPECT_EQ(driver.Vehicle(), static_cast<VOXA::IVehicle*>(&car));

    // A second placement finds the driver already there.
    car.gameObject().GetComponent<VOXA::VehicleDriverPlacer>()->Start();
    EXPECT_EQ(car.GetComponentsInChildren<VOXA::VehicleDriver>(true).size(), 1u);

    // Full right lock turns the head towards 60 degrees over a few frames.
    car.EnableControl();
    car.SetSteerInput(1.0f);
    w.Step(1);
    const float first = driver.head->data.offset.y;
    EXPECT_NEAR(first, 60.0f * 5.0f * 0.02f, 0.5f);
    w.Step(100);
    EXPECT_NEAR(driver.head->data.offset.y, 60.0f, 0.5f);
}

TEST(VehicleDriverTest, MissingConstraintIsNotSeated) {
    testing_support::KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    engine::GameObject& figure = engine::GameObject::Create("Figure");
    VOXA::KitCars::BuildDriver(figure);
    auto* driver = figure.GetComponent<VOXA::VehicleDriver>();
    driver->leftFoot = engine::Ref<engine::TwoBoneIKConstraint>();
    EXPECT_FALSE(driver->PlaceInVehicle(&car.gameObject(), 0));
    EXPECT_EQ(driver->transform().parent(), nullptr);
    EXPECT_EQ(driver->Vehicle(), nullptr);
}

}  // namespace
