// The kit's HUD and race-board widgets: the gauge clamps what it shows, and rows copied from a
// template fill their own labels and images, not the template's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"
#include "support/TestWorld.h"

namespace {

// One input and what the gauge should then report, both as its value and as the fill of its image.
struct GaugeCase {
    float set;
    float shown;
};

class GaugeClamp : public ::testing::TestWithParam<GaugeCase> {
protected:
    // Holds the world in which the bar is created, a new one for each case.
    testing_support::TestWorld world;
};

TEST_P(GaugeClamp, ShowsTheValueClampedToTheBar) {
    engine::GameObject& bar = engine::GameObject::Create("LoadingBar");
    auto& fill = bar.AddComponent<engine::Image>();
    // The fill amount is what cuts the image to length, and it does so for an image of the Filled
    // type.
    fill.SetType(engine::Image::Type::Filled);
    auto& gauge = bar.AddComponent<VOXA::DigitalGauge>();
    gauge.fillImage = fill;

    gauge.SetValue(GetParam().set);

    EXPECT_EQ(gauge.value(), GetParam().shown);
    // The image must receive the clamped number, not the raw one: for 1.7 both the value and the
    // fill are 1.0. Exact comparison is fine because the value is passed on or replaced by a
    // bound, never calculated.
    EXPECT_EQ(fill.fillAmount(), GetParam().shown);
}

// Covers both sides of the range, the two bounds themselves and a value inside. NaN needs its own
// case: every ordering comparison with it is false, so a plain clamp would let it through, while
// the gauge has to show 0.
INSTANTIATE_TEST_SUITE_P(
    Gauge, GaugeClamp,
    ::testing::Values(GaugeCase{-0.5f, 0.0f}, GaugeCase{0.0f, 0.0f}, GaugeCase{0.25f, 0.25f},
                      GaugeCase{1.0f, 1.0f}, GaugeCase{1.7f, 1.0f},
                      GaugeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

// The image is optional. Without one the value is still clamped and kept, here from 3.0 to 1.0,
// and nothing is drawn.
TEST(GaugeWithoutImage, StillKeepsTheClampedValue) {
    testing_support::TestWorld world;
    auto& gauge = engine::GameObject::Create("Dial").AddComponent<VOXA::DigitalGauge>();
    gauge.SetValue(3.0f);
    EXPECT_EQ(gauge.value(), 1.0f);
}

// A row template with a child per widget, named after the field that points at it.
class RowTemplate : public ::testing::Test {
protected:
    template <class W>
    W& Child(const std::string& name) {
        // The name is the only link between a child and its counterpart in a copy, so it must be
        // unique within the row.
        engine::GameObject& child = engine::GameObject::CreateTemplate(name);
        child.transform().SetParent(&row.transform(), false);
        return child.AddComponent<W>();
    }

    // The component of the copy under the copy's child of that name.
    template <class W>
    static W* InCopy(const engine::GameObject& copy, const std::string& name) {
        // The first child with a matching name wins.
        for (W* widget : copy.GetComponentsInChildren<W>(true)) {
            if (widget->gameObject().name() == name) {
                return widget;
            }
        }
        // Null when the copy has no such child, so a caller comparing pointers must also rule out
        // null on both sides.
        return nullptr;
    }

    // Must stay above row: members are initialised in order of declaration, and creating the row
    // object needs the world.
    testing_support::TestWorld world;
    engine::GameObject& row = engine::GameObject::CreateTemplate("Row");
};

TEST_F(RowTemplate, ACopiedCompetitorRowPointsAtItsOwnLabels) {
    auto& ui = row.AddComponent<VOXA::CompetitorUI>();
    // Pairs each child's name with a pointer to the field, so one table drives both the filling of
    // the template and the check of the copy. A new label needs just one more entry.
    const std::vector<std::pair<std::string, engine::Ref<engine::Text> VOXA::CompetitorUI::*>>
        labels = {
            {"positionText", &VOXA::CompetitorUI::positionText},
            {"bestLapTimeText", &VOXA::CompetitorUI::bestLapTimeText},
            {"racePercentageText", &VOXA::CompetitorUI::racePercentageText},
            {"distanceTravelledText", &VOXA::CompetitorUI::distanceTravelledText},
            {"totalSpeedText", &VOXA::CompetitorUI::totalSpeedText},
            {"lapsCompletedText", &VOXA::CompetitorUI::lapsCompletedText},
            {"finishTimeText", &VOXA::CompetitorUI::finishTimeText},
            {"finishTimeGapText", &VOXA::CompetitorUI::finishTimeGapText},
            {"overtakesText", &VOXA::CompetitorUI::overtakesText},
            {"scoreText", &VOXA::CompetitorUI::scoreText},
            {"averageSpeedText", &VOXA::CompetitorUI::averageSpeedText},
            {"leaderDistanceGapText", &VOXA::CompetitorUI::leaderDistanceGapText},
            {"leaderTimeGapText", &VOXA::CompetitorUI::leaderTimeGapText},
            {"topSpeedText", &VOXA::CompetitorUI::topSpeedText},
            {"bestTimeGapText", &VOXA::CompetitorUI::bestTimeGapText},
        };
    for (const auto& [name, field] : labels) {
        // Sets the field on the template's component. The copy is made only after all fields are
        // set, so that it has references to carry over.
        ui.*field = Child<engine::Text>(name);
    }

    engine::GameObject& copy = engine::Instantiate(row);
    const auto* copied = copy.GetComponent<VOXA::CompetitorUI>();
    ASSERT_NE(copied, nullptr);
    for (const auto& [name, field] : labels) {
        // The lookup searches under the copy, so a field that still pointed at the template's
        // label would differ from it and fail.
        EXPECT_EQ((copied->*field).get(), InCopy<engine::Text>(copy, name)) << name;
        // Needed beside the equality, which would also hold if the field and the lookup were both
        // null.
        EXPECT_NE((copied->*field).get(), nullptr) << name;
    }
}

TEST_F(RowTemplate, CopiedDriftVehicleAndProfileRowsPointAtTheirOwnWidgets) {
    // The three components share one row, so a single copy checks them all.
    auto& drift = row.AddComponent<VOXA::DriftUI>();
    drift.totalPointsText = Child<engine::Text>("totalPointsText");
    auto& vehicle = row.AddComponent<VOXA::VehicleUI>();
    // Vehicle and profile both have a field called nameText. The children are called vehicleName
    // and profileName instead, or the lookup by name could not tell them apart.
    vehicle.vehicleDefinitionUI.nameText = Child<engine::Text>("vehicleName");
    vehicle.vehicleDefinitionUI.manufacturerIcon = Child<engine::Image>("manufacturerIcon");
    auto& profile = row.AddComponent<VOXA::ProfileUI>();
    profile.profileDefinitionUI.nameText = Child<engine::Text>("profileName");
    profile.profileDefinitionUI.country = Child<engine::Image>("country");
    profile.profileDefinitionUI.avatar = Child<engine::Image>("avatar");

    engine::GameObject& copy = engine::Instantiate(row);

    const auto* d = copy.GetComponent<VOXA::DriftUI>();
    const auto* v = copy.GetComponent<VOXA::VehicleUI>();
    const auto* p = copy.GetComponent<VOXA::ProfileUI>();
    // Stops the test if a component was not copied, since all three pointers are dereferenced
    // below.
    ASSERT_TRUE(d && v && p);
    const auto text = [&](const char* name) { return InCopy<engine::Text>(copy, name); };
    const auto image = [&](const char* name) { return InCopy<engine::Image>(copy, name); };
    ASSERT_NE(text("totalPointsText"), nullptr);
    EXPECT_EQ(d->totalPointsText.get(), text("totalPointsText"));
    // These references sit inside a nested struct of the component, so the copying has to reach
    // into it and redirect them as well.
    EXPECT_EQ(v->vehicleDefinitionUI.nameText.get(), text("vehicleName"));
    EXPECT_EQ(v->vehicleDefinitionUI.manufacturerIcon.get(), image("manufacturerIcon"));
    EXPECT_EQ(p->profileDefinitionUI.nameText.get(), text("profileName"));
    EXPECT_EQ(p->profileDefinitionUI.country.get(), image("country"));
    EXPECT_EQ(p->profileDefinitionUI.avatar.get(), image("avatar"));
}

}  // namespace
