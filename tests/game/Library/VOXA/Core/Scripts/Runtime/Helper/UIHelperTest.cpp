/*
 * Checks the texts the UI shows, from times, ordinals and names to distances, money and race
 * progress. The first tests use formatters that depend only on their arguments. Those on the
 * UIHelperSettings fixture change the hub's UI settings or add entities, because the formatters
 * read units, currency format and entity counts from there at each call. The last test runs a
 * whole race to get real totals and a finish time.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"

namespace {

using VOXA::DistanceUnit;
using VOXA::NameDisplayMode;
using VOXA::NumberDisplayMode;
using VOXA::SpeedUnit;
using VOXA::TimeFormat;
using VOXA::Helpers::UIHelper;

// Zero gives a placeholder in the shape of the format, and so does NaN, but infinity gives the
// same long placeholder for every format. From one hour on, the minute formats switch to hours,
// minutes and seconds and drop the fraction: 3725.9 is 1 h, 2 min and 5 s, shown as 01:02:05.
TEST(UIHelper, TimesInEveryFormat) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float time;
        TimeFormat format;
        // When false, the sign is dropped altogether, so -1.5 reads as 1.500. When true, positive
        // times get a plus, but the placeholders get no sign.
        bool sign;
        const char* expected;
    } const cases[] = {
        {0.0f, TimeFormat::MinSecMs, true, "--:--.---"},
        {0.0f, TimeFormat::SecMs, false, "-.---"},
        {0.0f, TimeFormat::MinSec, false, "--:--"},
        {inf, TimeFormat::Sec, false, "--:--.---"},
        {-inf, TimeFormat::HourMinSec, true, "--:--.---"},
        {std::nanf(""), TimeFormat::SecMs, false, "-.---"},
        {65.4567f, TimeFormat::MinSecMs, false, "01:05.457"},
        {65.4567f, TimeFormat::MinSecMs, true, "+01:05.457"},
        {-1.5f, TimeFormat::SecMs, true, "-1.500"},
        {-1.5f, TimeFormat::SecMs, false, "1.500"},
        {5.678f, TimeFormat::SecMs, false, "5.678"},
        {125.0f, TimeFormat::SecMs, false, "125.000"},
        {3725.9f, TimeFormat::MinSecMs, false, "01:02:05"},
        {59.6f, TimeFormat::Sec, false, "60"},
        {4.4f, TimeFormat::Sec, false, "04"},
        {59.9996f, TimeFormat::MinSecMs, false, "01:00.000"},  // rounds up to the next minute
        {61.0f, TimeFormat::MinSec, false, "01:01"},
        {90000.0f, TimeFormat::MinSec, false, "25:00:00"},  // a day counts as 24 hours
        {7.0f, TimeFormat::HourMinSec, false, "00:00:07"},
    };
    // Sec rounds to whole seconds and does not carry into minutes, so 59.6 gives 60. With
    // milliseconds the rounding comes before the split: 65.4567 becomes 65457 ms, which is 1 min,
    // 5 s and 457 ms.
    for (const Case& c : cases) {
        EXPECT_EQ(UIHelper::FormatTimeText(c.time, c.format, c.sign), c.expected)
            << c.time << " as format " << static_cast<int>(c.format);
    }
}

TEST(UIHelper, OrdinalsGearsYearsAndNumbers) {
    // 11, 12, 13 and 111 take "th" although their last digits suggest otherwise, while 21 and 101
    // follow the last digit. Zero and negative numbers have no place, so they give a dash.
    struct Ordinal {
        int number;
        const char* suffix;
    } const ordinals[] = {{1, "st"},   {21, "st"}, {101, "st"}, {11, "th"}, {12, "th"}, {13, "th"},
                          {111, "th"}, {22, "nd"}, {3, "rd"},   {4, "th"},  {0, "-"},   {-2, "-"}};
    for (const Ordinal& c : ordinals) {
        EXPECT_EQ(UIHelper::Ordinal(c.number), c.suffix) << c.number;
    }
    // A negative size leaves out the size tag; a positive one wraps the suffix only, not the
    // number.
    EXPECT_EQ(UIHelper::FormatOrdinalText(2, -1.0f), "2nd");
    EXPECT_EQ(UIHelper::FormatOrdinalText(1, 20.0f), "1<size=20>st</size>");

    // Gears are stored with reverse at 0 and neutral at 1, so a forward gear shows its index minus
    // one.
    EXPECT_EQ(UIHelper::FormatGearText(0), "R");
    EXPECT_EQ(UIHelper::FormatGearText(1), "N");
    EXPECT_EQ(UIHelper::FormatGearText(2), "1");
    EXPECT_EQ(UIHelper::FormatGearText(3), "2");

    // Only the last two digits are kept. Text too short to cut comes back unchanged, without the
    // apostrophe.
    EXPECT_EQ(UIHelper::FormatYearText("1998"), "'98");
    EXPECT_EQ(UIHelper::FormatYearText("7"), "7");
    EXPECT_EQ(UIHelper::FormatYearText(""), "");

    EXPECT_EQ(UIHelper::FormatPercentageText(-5.0f), "0%");
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    EXPECT_EQ(UIHelper::FormatPercentageText(12.5f), "12%");
    EXPECT_EQ(UIHelper::FormatPercentageText(13.5f), "14%");
    EXPECT_EQ(UIHelper::FormatPointsText(12345.6f, true), "12,346 pts");
    EXPECT_EQ(UIHelper::FormatPointsText(0.0f, false), "0");
    EXPECT_EQ(UIHelper::FormatAngleText(12.5f), "12.5\u00B0");
}

TEST(UIHelper, ProfileNames) {
    VOXA::ProfileDefinition ann;
    // The stray spaces are deliberate input: the initials and the first name are trimmed, but the
    // full name joins the parts as they are, which gives "  Ann  Lee".
    ann.firstName = "  Ann ";
    ann.lastName = "Lee";
    VOXA::ProfileDefinition li;
    // With only two letters there is nothing to cut to three, and the name comes back as it is,
    // not in capitals.
    li.firstName = "Bo";
    li.lastName = "Li";
    // With no first name there is no initial, so that mode gives an empty text rather than the
    // last name alone.
    VOXA::ProfileDefinition lastOnly;
    lastOnly.lastName = "Rossi";
    VOXA::ProfileDefinition blank;
    // Spaces alone count as no name, and a null profile gets the same "NO NAME".
    blank.firstName = "  ";
    struct Case {
        const VOXA::ProfileDefinition* profile;
        NameDisplayMode mode;
        const char* expected;
    } const cases[] = {
        {&ann, NameDisplayMode::Initials, "A. Lee"},
        {&ann, NameDisplayMode::ThreeLetterAbbreviation, "LEE"},
        {&ann, NameDisplayMode::FirstName, "Ann"},
        {&ann, NameDisplayMode::FullName, "  Ann  Lee"},
        {&li, NameDisplayMode::ThreeLetterAbbreviation, "Li"},
        {&li, NameDisplayMode::LastName, "Li"},
        {&lastOnly, NameDisplayMode::Initials, ""},
        {&lastOnly, NameDisplayMode::ThreeLetterAbbreviation, "ROS"},
        {&blank, NameDisplayMode::FullName, "NO NAME"},
        {nullptr, NameDisplayMode::FirstName, "NO NAME"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHelper::FormatNameText(c.profile, c.mode), c.expected)
            << static_cast<int>(c.mode);
    }
}

class UIHelperSettings : public ::testing::Test {
protected:
    // The hub comes from kit, so kit has to be declared, and therefore built, before it.
    UIHelperSettings() : hub(kit.UseCodeHub()) {}
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
};

// From 999 m on, shortening moves to the larger unit: 1234 m becomes 1.23 km, and 1609 m in feet
// becomes 1.00 mi. Below that the chosen unit stays, with one decimal: 10 m * 3.281 gives 32.8 ft.
// Kilometres always show two decimals here, and a negative distance keeps its minus without
// gaining a plus.
TEST_F(UIHelperSettings, DistancesFollowTheUnitAndShortenFrom999Metres) {
    struct Case {
        DistanceUnit unit;
        float metres;
        bool sign;
        bool shorten;
        const char* expected;
    } const cases[] = {
        {DistanceUnit::Meters, 1234.0f, false, true, "1.23 km"},
        {DistanceUnit::Meters, 998.0f, false, true, "998.0 m"},
        {DistanceUnit::Meters, 1234.0f, false, false, "1234.0 m"},
        {DistanceUnit::Feet, 1609.0f, false, true, "1.00 mi"},
        {DistanceUnit::Feet, 10.0f, false, true, "32.8 ft"},
        {DistanceUnit::Yards, 100.0f, true, false, "+110.0 yds"},
        {DistanceUnit::Meters, -12.0f, true, true, "-12.0 m"},
        {DistanceUnit::Kilometers, 500.0f, false, false, "0.50 km"},
    };
    for (const Case& c : cases) {
        // The unit is not an argument; the formatter takes it from the settings, so it must be set
        // before each call.
        hub.uiSettings->distanceUnit = c.unit;
        EXPECT_EQ(UIHelper::FormatDistanceText(c.metres, c.sign, c.shorten), c.expected)
            << c.metres << " m in unit " << static_cast<int>(c.unit);
    }
}

TEST_F(UIHelperSettings, SpeedsAndCurrency) {
    EXPECT_EQ(UIHelper::FormatSpeedText(123.4f, true), "123 KM/h");
    // Rolling backwards shows 0 instead of a negative speed.
    EXPECT_EQ(UIHelper::FormatSpeedText(-3.0f, false), "0");
    hub.uiSettings->speedUnit = SpeedUnit::MPH;
    // The argument is in km/h, not metres per second: 100 / 3.6 * 2.237 is about 62.1.
    EXPECT_EQ(UIHelper::FormatSpeedText(100.0f, true), "62 mph");

    EXPECT_EQ(UIHelper::FormatCurrencyText(1250.0f), "Cr 1,250");
    // The amount replaces {0}, so the format decides on which side the currency stands. Rounding
    // comes before grouping, which turns 999999.6 into 1,000,000.
    hub.uiSettings->currencyFormat = "{0} $";
    EXPECT_EQ(UIHelper::FormatCurrencyText(999999.6f), "1,000,000 $");
}

TEST_F(UIHelperSettings, PositionsCountTheEntitySet) {
    // With no entities the total is unknown and shows as a dash.
    EXPECT_EQ(UIHelper::FormatPositionText(3, NumberDisplayMode::Default, -1.0f), "3/-");
    for (const char* name : {"A", "B", "C", "D"}) {
        auto& entity = engine::GameObject::Create(name).AddComponent<VOXA::VOXAEntity>();
        // Initialising an entity puts it in the set, and the size of that set is the total shown
        // after the slash.
        entity.Initialize(false);
    }
    EXPECT_EQ(UIHelper::FormatPositionText(3, NumberDisplayMode::Default, -1.0f), "3/4");
    EXPECT_EQ(UIHelper::FormatPositionText(3, NumberDisplayMode::Single, -1.0f), "3");
    EXPECT_EQ(UIHelper::FormatPositionText(3, NumberDisplayMode::Ordinal, -1.0f), "3rd");
    // Without a race, laps have no total and checkpoints count against none.
    EXPECT_EQ(UIHelper::FormatLapText(2, NumberDisplayMode::Default, -1.0f), "2/0");
    EXPECT_EQ(UIHelper::FormatCheckpointText(5), "5/0");
    // Without a race the target text is empty, unlike the "N/A" for a missing target during one.
    EXPECT_EQ(UIHelper::FormatTargetScoreText(0), "");
}

TEST_F(UIHelperSettings, NamesByEntityIndex) {
    engine::GameObject& racer = engine::GameObject::Create("Racer");
    // Initialised first, so this entity has index 0, and the one without a profile gets index 1.
    racer.AddComponent<VOXA::VOXAEntity>().Initialize(false);
    auto profile = std::make_shared<VOXA::ProfileDefinition>();
    profile->firstName = "Max";
    profile->lastName = "Power";
    racer.AddComponent<VOXA::ProfileDefiner>().definition = profile;
    engine::GameObject::Create("Nobody").AddComponent<VOXA::VOXAEntity>().Initialize(false);

    EXPECT_EQ(UIHelper::FormatNameText(0, NameDisplayMode::Initials), "M. Power");
    EXPECT_EQ(UIHelper::FormatNameText(1, NameDisplayMode::FullName), "NO NAME");  // no definer
    EXPECT_EQ(UIHelper::FormatNameText(2, NameDisplayMode::FullName), "");         // no entity
    // The racer has a profile but no vehicle, so its vehicle name is empty.
    EXPECT_EQ(UIHelper::FormatVehicleNameText(0, VOXA::VehicleNameDisplayMode::FullName), "");
}

TEST_F(UIHelperSettings, BoardCellsGoToTheirRowFields) {
    engine::GameObject& row = engine::GameObject::Create("Row");
    // One object carries both kinds of row, each with its own set of text fields.
    auto& competitorRow = row.AddComponent<VOXA::CompetitorUI>();
    auto& driftRow = row.AddComponent<VOXA::DriftUI>();
    auto& text = engine::GameObject::Create("Cell").AddComponent<engine::Text>();
    const engine::Ref<engine::Text> cell(text);

    UIHelper::Assign(competitorRow, VOXA::RaceBoardCellValue::TimeGap, cell);
    UIHelper::Assign(competitorRow, VOXA::RaceBoardCellValue::ProfileName, cell);  // not a row's
    // A drift row has no field for this value, so the call is ignored and the points field is
    // still null below.
    UIHelper::Assign(driftRow, VOXA::RaceBoardCellValue::Score, cell);
    EXPECT_EQ(competitorRow.leaderTimeGapText.get(), &text);
    EXPECT_EQ(competitorRow.positionText.get(), nullptr);
    EXPECT_EQ(driftRow.totalPointsText.get(), nullptr);
    UIHelper::Assign(driftRow, VOXA::RaceBoardCellValue::TotalDriftPoints, cell);
    EXPECT_EQ(driftRow.totalPointsText.get(), &text);
}

TEST(UIHelperRace, LapsCheckpointsTargetsAndFinishTextsReadTheRace) {
    game_test::RaceWorld race;
    auto session = race.Session(1, 2);
    // One target per place: index 0 holds 3.0 and is read as third place. Index 2 lies past the
    // end and -1 before the start, so both give "N/A".
    session->targetScores = {3.0f, 90.5f};
    race.Initialize(session, race.Circuit());
    EXPECT_EQ(UIHelper::FormatLapText(1, NumberDisplayMode::Default, -1.0f), "1/2");
    const int perLap = race.manager.Track()->CheckpointRoute()->TotalCheckpointCount();
    // The total covers the whole race, checkpoints per lap times the two laps.
    EXPECT_EQ(UIHelper::FormatCheckpointText(1), "1/" + std::to_string(perLap * 2));
    EXPECT_EQ(UIHelper::FormatTargetScoreText(0), "3rd");  // distance races rank places
    EXPECT_EQ(UIHelper::FormatTargetScoreText(2), "N/A");
    EXPECT_EQ(UIHelper::FormatTargetScoreText(-1), "N/A");

    race.Start();
    // Ends the test if the race never finishes, since there would be no finish time to compare.
    ASSERT_TRUE(race.StepUntil([&] { return race.manager.AllCompetitorsFinished(); }));
    VOXA::VOXAEntity* winner = race.hub.generalSettings->entitySet->GetItem(0);
    ASSERT_NE(winner, nullptr);
    const float total = winner->Competitor()->TotalRaceTime;
    EXPECT_EQ(UIHelper::FormatFinishText(*winner),
              UIHelper::FormatTimeText(total, TimeFormat::MinSecMs, false));
    // The comparison above would also hold for a total of zero, with a placeholder on both sides,
    // so this makes sure a real time was shown.
    EXPECT_NE(UIHelper::FormatFinishText(*winner), "--:--.---");
}

}  // namespace
