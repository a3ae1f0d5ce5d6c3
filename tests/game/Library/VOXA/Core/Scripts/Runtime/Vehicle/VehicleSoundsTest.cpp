// The kit vehicle's engine and wind levels, its idle smoke and its lamps.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSounds.h"

#include <gtest/gtest.h>

#include "KitCarWorld.h"
#include "engine/audio/AudioSource.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExtras.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLight.h"

namespace {

TEST(KitVehicleSoundsTest, EngineLevelFollowsTheRevs) {
    VOXA::VehicleSounds sounds;
    struct Case {
        float rpm;
        bool running;
        float volume;
        float pitch;
    };
    // A running engine's volume goes from 0.75 up to 1 and its pitch from 1 to 2 with the share of
    // the limit: 1000 / 8000 = 0.125 gives 0.75 + 0.25 * 0.125 = 0.78125 and 1.125. Revs above the
    // limit count as the limit.
    const Case cases[] = {{1000.0f, true, 0.78125f, 1.125f},
                          {0.0f, false, 0.0f, 1.0f},
                          {8000.0f, true, 1.0f, 2.0f},
                          {12000.0f, true, 1.0f, 2.0f}};
    for (const Case& c : cases) {
        const auto level = sounds.EngineLevelAt(c.rpm, 8000.0f, c.running);
        EXPECT_NEAR(level.volume, c.volume, 1e-5f) << c.rpm;
        EXPECT_NEAR(level.pitch, c.pitch, 1e-5f) << c.rpm;
    }
}

TEST(KitVehicleSoundsTest, WindIsSilentToFiftyAndFullFromTwoHundred) {
    struct Case {
        float kmh;
        float volume;
    };
    // Between the two speeds the volume is linear: (125 - 50) / 150 = 0.5.
    const Case cases[] = {
        {0.0f, 0.0f}, {50.0f, 0.0f}, {125.0f, 0.5f}, {200.0f, 1.0f}, {300.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(VOXA::VehicleSounds::WindVolume(c.kmh), c.volume, 1e-5f) << c.kmh;
    }
}

TEST(KitVehicleSoundsTest, IdleSmokeThinsWithRevs) {
    struct Case {
        float rpm;
        float rate;
    };
    // The rate falls from 100 at idle to 0 at 90 % of the limit, here 7200. At 4100 the revs are
    // 3100 of 6200 along, which leaves 50.
    const Case cases[] = {{1000.0f, 100.0f}, {4100.0f, 50.0f}, {7200.0f, 0.0f}, {8000.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(VOXA::VehicleExtras::SmokeRate(c.rpm, 1000.0f, 8000.0f), c.rate, 1e-3f);
    }
    // A limit whose 90 % is the idle speed gives no smoke rather than a division by zero.
    EXPECT_FLOAT_EQ(VOXA::VehicleExtras::SmokeRate(900.0f, 900.0f, 1000.0f), 0.0f);
}

TEST(KitVehicleSoundsTest, HornAndLampsFollowTheVehicle) {
    testing_support::KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    car.SetHornOn(true);
    ASSERT_NE(car.sound.HornSource(), nullptr);
    EXPECT_TRUE(car.sound.HornSource()->isPlaying());
    // Losing control must drop the horn flag and stop the sound at once, as no step runs before
    // the checks.
    car.DisableControl();
    EXPECT_FALSE(car.HornOn());
    EXPECT_FALSE(car.sound.HornSource()->isPlaying());

    auto tail = [&] {
        for (VOXA::VehicleLight* lamp : car.GetComponentsInChildren<VOXA::VehicleLight>()) {
            if (lamp->type == VOXA::VehicleLightType::TailLight) {
                return lamp->CurrentValue();
            }
        }
        // No lamp level is negative, so a car without a tail light fails every comparison below.
        return -1.0f;
    };
    car.EnableControl();
    w.Step(1);
    EXPECT_FLOAT_EQ(tail(), 0.0f);
    car.SetHeadlightsOn(true);
    w.Step(1);
    EXPECT_FLOAT_EQ(tail(), 0.5f);
    // A light touch on the pedal already gives the full brake level, above the 0.5 of the
    // headlights. The lamps take up a change during a step, hence one before each reading.
    car.SetBrakeInput(0.1f);
    w.Step(1);
    EXPECT_FLOAT_EQ(tail(), 1.0f);
}

}  // namespace
