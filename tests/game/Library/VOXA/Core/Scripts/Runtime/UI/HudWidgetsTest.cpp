// The HUD's widgets by their tables: gauge readings (equal ends, pinned ends, a dial without a
// needle), the dashboard's speed-share dial scaled by each racer's own top speed with the
// player's stat as the fallback, the redline at and above the maximum, the odometer's digits,
// the mini race board's rows around the focused racer, nameplate fading by distance, the
// minimap's zoom by speed, the waypoint arrow's zero direction, and the lap texts of a race
// with unlimited laps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/AnalogGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceProgressBar.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceWaypointArrow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

using VOXA::Gauge;

// Checks the HUD's arithmetic and display rules without running a race. Where a widget offers a
// static function, such as a gauge reading, a progress marker or the minimap size, a table of
// inputs is passed straight in. The other widgets are put on objects in a test world, given their
// references by hand, and updated by direct calls, so no frame has to pass. The dashboard tests
// share a fixture that supplies a user profile through GameServices, beside the vehicle's own top
// speed.
TEST(GaugeReading, MapsTheValueRangeOntoTheReadingsClampedAtTheEnds) {
    struct Case {
        float value;
        engine::Vector2 values;
        engine::Vector2 readings;
        float reading;
    };
    // A reading is the value's share of its range, applied to the reading range: 50 of 0..100 on
    // 0..270 gives 135. The sweep may run downwards: 0.25 on 1..0 gives 1 - 0.25 = 0.75. Equal
    // ends would divide by zero and NaN has no share, so both must come out as the first reading.
    const Case cases[] = {
        {50.0f, {0.0f, 100.0f}, {0.0f, 270.0f}, 135.0f},
        {-20.0f, {0.0f, 100.0f}, {0.0f, 270.0f}, 0.0f},    // pinned at the start
        {180.0f, {0.0f, 100.0f}, {0.0f, 270.0f}, 270.0f},  // and at the end
        {10.0f, {5.0f, 5.0f}, {-30.0f, 30.0f}, -30.0f},    // equal ends: the minimum reading
        {0.25f, {0.0f, 1.0f}, {1.0f, 0.0f}, 0.75f},        // a reversed sweep
        {std::nanf(""), {0.0f, 1.0f}, {0.0f, 1.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(Gauge::Reading(c.value, c.values, c.readings), c.reading);
    }
}

TEST(AnalogGauge, TurnsItsNeedleClockwiseAndWithoutOneKeepsItsReading) {
    testing_support::TestWorld world;
    engine::GameObject& dial = engine::GameObject::Create("Dial");
    auto& gauge = dial.AddComponent<VOXA::AnalogGauge>();
    gauge.minMaxValue = {0.0f, 200.0f};
    gauge.minMaxReading = {0.0f, 180.0f};
    gauge.SetValue(100.0f);
    EXPECT_EQ(gauge.Value(), 0.0f);  // no needle: nothing at all

    engine::GameObject& needle = engine::GameObject::Create("Needle");
    // A tilt about another axis, there to show that turning the needle changes z and leaves the
    // rest of its rotation alone.
    needle.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    gauge.needle = needle.transform();
    gauge.SetValue(100.0f);
    // 100 is half of 0..200, so the reading is half of 0..180. Value returns this reading in dial
    // units, not the number passed to SetValue.
    EXPECT_FLOAT_EQ(gauge.Value(), 90.0f);
    const engine::Vector3 euler = needle.transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    // Euler angles read back as positive here, so a turn of -90 appears as 270.
    EXPECT_NEAR(euler.z, 270.0f, 1e-3f);  // -90 degrees: clockwise
}

class VehicleUITest : public ::testing::Test {
protected:
    VehicleUITest() {
        kit.UseCodeHub();
        VOXA::GameServices::Install(services);
    }

    struct Racer {
        VOXA::VOXAEntity* entity;
        testing_support::TestVehicle* vehicle;
    };
    static Racer MakeRacer(const std::string& name, float topSpeed) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& vehicle = object.AddComponent<testing_support::TestVehicle>();
        vehicle.topSpeedKmh = topSpeed;
        auto& entity = object.AddComponent<VOXA::VOXAEntity>();
        entity.Initialize(false);
        return {&entity, &vehicle};
    }
    // The gauge is assigned before Bind, so the dashboard is complete when it receives its racer.
    // The dial works through an image fill, which is why its values run from 0 to 1.
    static VOXA::VehicleUI& Dashboard(VOXA::VOXAEntity& entity) {
        engine::GameObject& object = engine::GameObject::Create("Dashboard");
        auto& ui = object.AddComponent<VOXA::VehicleUI>();
        auto& dial = object.AddComponent<VOXA::DigitalGauge>();
        dial.fillImage = object.AddComponent<engine::Image>();
        ui.tachometer = dial;
        ui.Bind(&entity);
        return ui;
    }

    struct Profile final : VOXA::IUserInfo {
        std::optional<int> stat;
        bool IsTutorialCompleted(TutorialStepEnum) const override { return true; }
        std::optional<int> CurrentBikeMaxSpeed() const override { return stat; }
    };
    // Members are destroyed in reverse order, so the world and its widgets go first while the
    // services and the profile they point to still exist.
    Profile profile;
    VOXA::GameServices::Set services{.userInfo = &profile};
    testing_support::KitWorld kit;
};

TEST_F(VehicleUITest, EachDashboardScalesByItsOwnVehiclesTopSpeed) {
    // Set for every row, so the rows whose vehicle has its own top speed also prove that it wins
    // over the player's stat.
    profile.stat = 183;
    struct Case {
        float topSpeed;  // the vehicle's own; 0: none
        float speed;
        float maxSpeed;
        float dial;
    };
    // The dial's maximum is the top speed plus 17, and the dial shows speed divided by that: 133 +
    // 17 = 150, so 75 km/h reads 0.5. A top speed of 0 means the vehicle has none, and the stat
    // takes its place.
    const Case cases[] = {
        {0.0f, 200.0f, 200.0f, 1.0f},  // the player's stat 183 + 17: full at 200
        {0.0f, 100.0f, 200.0f, 0.5f},
        {133.0f, 75.0f, 150.0f, 0.5f},   // a slower rival reads its own limit
        {283.0f, 150.0f, 300.0f, 0.5f},  // a faster one too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topSpeed);
        const Racer racer = MakeRacer("Bike", c.topSpeed);
        racer.vehicle->speedKmh = c.speed;
        VOXA::VehicleUI& ui = Dashboard(*racer.entity);
        ui.UpdateUI();
        EXPECT_FLOAT_EQ(ui.MaxSpeed(), c.maxSpeed);
        EXPECT_FLOAT_EQ(ui.tachometer->Value(), c.dial);
    }
}

TEST_F(VehicleUITest, WithoutAnyTopSpeedTheDialStaysAndTheRedlineLightsOnlyAboveTheMaximum) {
    // Neither source has a top speed here: the vehicle reports 0 and the profile's stat is empty.
    // The maximum then stays 0 without the margin of 17, and the dial must not divide by it even
    // though the bike is doing 90.
    const Racer racer = MakeRacer("Bike", 0.0f);
    racer.vehicle->speedKmh = 90.0f;
    VOXA::VehicleUI& ui = Dashboard(*racer.entity);
    engine::GameObject& light = engine::GameObject::Create("Redline");
    auto& graphic = light.AddComponent<engine::Image>();
    graphic.SetColor(engine::Color::white);
    ui.redlineGraphic = graphic;
    // Called by hand because the graphic was assigned only after the dashboard had been built. Its
    // colour must be set before this call.
    ui.Awake();  // takes the light's resting colour
    ui.UpdateUI();
    EXPECT_EQ(ui.MaxSpeed(), 0.0f);
    EXPECT_EQ(ui.tachometer->Value(), 0.0f);

    // Exactly at the maximum the light keeps its resting colour; one revolution more switches it
    // to the redline colour. This pins the comparison as strictly greater.
    racer.vehicle->SetEngineRPM(racer.vehicle->maxRpm);
    ui.UpdateUI();
    EXPECT_EQ(graphic.color(), engine::Color::white);
    racer.vehicle->SetEngineRPM(racer.vehicle->maxRpm + 1.0f);
    ui.UpdateUI();
    EXPECT_EQ(graphic.color(), ui.redlineColor);
}

TEST_F(VehicleUITest, TheOdometerShowsAtLeastSixDigits) {
    EXPECT_EQ(VOXA::VehicleUI::MileageText(123.0f), "000123");
    EXPECT_EQ(VOXA::VehicleUI::MileageText(0.0f), "000000");
    // The fraction is cut off, not rounded: rounding would give 1234568. Six digits is a minimum
    // width, so a seventh is kept.
    EXPECT_EQ(VOXA::VehicleUI::MileageText(1234567.9f), "1234567");
}

TEST(RaceBoardMini, ShowsTheLeaderAndTheRowsAroundTheFocusedRacer) {
    struct Case {
        int focused;
        int rows;
        std::set<int> shown;
    };
    // The focused position counts from 1 and the rows from 0. Position 5 is row 4, shown with its
    // neighbours 3 and 5 plus the leader's row 0. At either end the window of three slides inwards
    // to stay full: position 8 of 8 shows rows 5, 6 and 7. Boards with fewer rows show what they
    // have.
    const Case cases[] = {
        {3, 8, {0, 1, 2, 3}}, {5, 8, {0, 3, 4, 5}}, {8, 8, {0, 5, 6, 7}}, {2, 8, {0, 1, 2, 3}},
        {1, 8, {0, 1, 2, 3}}, {1, 2, {0, 1}},       {3, 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.focused) + " of " + std::to_string(c.rows));
        std::set<int> shown;
        for (int s = 0; s < c.rows; ++s) {
            if (VOXA::RaceBoard::MiniRowVisible(s, c.focused, c.rows)) {
                shown.insert(s);
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(RaceProgressBar, AMarkerSitsAtTheBarsStartAt0AndAtItsEndFrom100) {
    using VOXA::DirectionAxis;
    using VOXA::RaceProgressBar;
    const engine::Vector2 size{400.0f, 10.0f};
    struct Case {
        float percentage;
        DirectionAxis axis;
        engine::Vector2 at;
    };
    // Positions are measured from the bar's centre, so a bar 400 wide runs from -200 to 200, and
    // percentages beyond 0..100 stop at its ends. The last argument is an offset that is kept: in
    // the vertical row a quarter of the height 10 gives -5 + 2.5, and the offset adds 2, making
    // -0.5.
    const Case cases[] = {
        {0.0f, DirectionAxis::Horizontal, {-200.0f, 2.0f}},
        {50.0f, DirectionAxis::Horizontal, {0.0f, 2.0f}},
        {100.0f, DirectionAxis::Horizontal, {200.0f, 2.0f}},
        {140.0f, DirectionAxis::Horizontal, {200.0f, 2.0f}},
        {-10.0f, DirectionAxis::Horizontal, {-200.0f, 2.0f}},
        {25.0f, DirectionAxis::Vertical, {0.0f, -5.0f + 2.5f + 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        const engine::Vector2 at =
            RaceProgressBar::MarkerPosition(c.percentage, c.axis, size, {0.0f, 2.0f});
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
    }
}

TEST(NameplateFade, FullUpTo30MetresHalfAt40GoneFrom50) {
    testing_support::TestWorld world;
    auto& plate = engine::GameObject::Create("Plate").AddComponent<VOXA::Nameplate>();
    struct Case {
        float distance;
        float alpha;
    };
    // The fade is linear between the two distances: at 40 metres, (50 - 40) / (50 - 30) = 0.5. The
    // plate is used as created, so these are its default distances.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{30.0f, 1.0f}, Case{40.0f, 0.5f}, Case{50.0f, 0.0f},
                          Case{80.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(plate.AlphaAt(c.distance), c.alpha, 1e-4f);
    }
}

TEST(MinimapZoom, FollowsTheSpeedCurveOrTheFixedSize) {
    VOXA::MinimapSettings settings;
    struct Case {
        float kmh;
        float size;
    };
    // With default settings the size is flat up to 50 km/h and again from 100. In between the test
    // asks only for a value strictly inside 250..300, so the shape of the curve may change without
    // breaking it.
    for (const Case& c :
         {Case{0.0f, 250.0f}, Case{50.0f, 250.0f}, Case{100.0f, 300.0f}, Case{180.0f, 300.0f}}) {
        SCOPED_TRACE(c.kmh);
        EXPECT_NEAR(VOXA::MinimapCamera::SizeFor(settings, c.kmh), c.size, 1e-3f);
    }
    EXPECT_GT(VOXA::MinimapCamera::SizeFor(settings, 75.0f), 250.0f);
    EXPECT_LT(VOXA::MinimapCamera::SizeFor(settings, 75.0f), 300.0f);
    // With speed zoom off the fixed size applies whatever the speed: 90 km/h would otherwise give
    // more than 250.
    settings.zoomWithSpeed = false;
    settings.orthographicSize = 120.0f;
    EXPECT_EQ(VOXA::MinimapCamera::SizeFor(settings, 90.0f), 120.0f);
}

TEST(WaypointArrow, StaysLevelOnClimbsAndKeepsItsHeadingWithNoDirection) {
    testing_support::TestWorld world;
    engine::GameObject& holder = engine::GameObject::Create("Waypoint");
    auto& pointer = holder.AddComponent<VOXA::RaceWaypointArrow>();
    engine::GameObject& arrow = engine::GameObject::Create("Arrow");
    arrow.transform().SetParent(&holder.transform(), false);
    engine::GameObject& target = engine::GameObject::Create("Checkpoint");
    pointer.arrow = arrow.transform();
    pointer.SetTarget(&target.transform());

    // The height difference must be dropped before normalising: (10, 0, 10) gives x = 0.707, while
    // keeping the climb would give 0.577 and tilt the arrow upwards.
    target.transform().SetPosition({10.0f, 10.0f, 10.0f});  // up a hill, ahead and right
    pointer.PointAtTarget();
    const engine::Vector3 forward = arrow.transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);

    // Straight above the arrow, or at its very place: no way to look; the heading stays.
    for (const engine::Vector3 at : {engine::Vector3{0.0f, 25.0f, 0.0f}, engine::Vector3{}}) {
        target.transform().SetPosition(at);
        pointer.PointAtTarget();
        const engine::Vector3 kept = arrow.transform().forward();
        // Once height is dropped both targets leave a zero vector, and normalising that by its
        // length could yield NaN. The arrow must instead keep the 0.707 heading from the step
        // above.
        EXPECT_FALSE(std::isnan(kept.x));
        EXPECT_NEAR(kept.x, std::sqrt(0.5f), 1e-4f);
    }
}

TEST(CompetitorLaps, UnlimitedLapsNeverShowANegativeCount) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    engine::GameObject& object = engine::GameObject::Create("Rider");
    auto& competitor = object.AddComponent<VOXA::Competitor>();
    auto& entity = object.AddComponent<VOXA::VOXAEntity>();
    entity.Initialize(false);
    auto& ui = engine::GameObject::Create("Laps").AddComponent<VOXA::CompetitorUI>();
    auto& done = engine::GameObject::Create("Done").AddComponent<engine::Text>();
    ui.lapsCompletedText = done;
    ui.lapDisplayMode = VOXA::NumberDisplayMode::Single;
    // Completed laps are the current lap minus one, so lap 0 would come out as -1 and has to be
    // held at 0.
    competitor.CurrentLap = 0;  // still behind the start line
    ui.Bind(&entity);
    EXPECT_EQ(done.text(), "0");
    competitor.CurrentLap = 3;
    // Changing the competitor's lap does not touch the label by itself; Refresh rewrites it, and
    // on lap 3 two laps are complete.
    ui.Refresh();
    EXPECT_EQ(done.text(), "2");
}

}  // namespace
