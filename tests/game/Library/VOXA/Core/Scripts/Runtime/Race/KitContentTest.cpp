// The kit's authored content: the two game sessions with their rule sets, the vehicle catalogue,
// countries, colours and liveries, all read without a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Files.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/GamepadIconDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleManufacturer.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::KitAssets;

class KitContentTest : public ::testing::Test {
protected:
    ~KitContentTest() override {
        for (const test::LogLine& line : log.lines()) {
            ADD_FAILURE() << "content logged: " << line.text;
        }
    }
    testing_support::KitWorld kit;
    test::LogCapture log;
};

TEST_F(KitContentTest, TheCampaignSessionRacesLapsAgainstFilledOpponents) {
    const auto session = KitAssets::Load<VOXA::RaceSession>("VOXA/Sessions/Campaign.json");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->ID(), "session_campaign");
    EXPECT_EQ(session->modeType, VOXA::ModeType::Campaign);
    ASSERT_NE(session->raceType, nullptr);
    EXPECT_EQ(session->raceType->raceDurationMode, VOXA::RaceDurationMode::LapBased);
    EXPECT_FALSE(session->IsTimedSession());
    EXPECT_FALSE(session->IsInfiniteLaps());
    EXPECT_TRUE(session->autoPopulateOpponents);
    EXPECT_EQ(session->raceRewards.size(), 4u);
    EXPECT_TRUE(session->entrants.empty());  // the game adds the player before each race
    ASSERT_NE(session->track, nullptr);
    EXPECT_EQ(session->track->ID(), "track_city_circuit");
}

TEST_F(KitContentTest, TheKnockOutSessionEliminatesLastPlaceEveryFifteenSeconds) {
    const auto session = KitAssets::Load<VOXA::RaceSession>("VOXA/Sessions/KnockOut.json");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->ID(), "session_knockout");
    EXPECT_EQ(session->modeType, VOXA::ModeType::KnockOut);
    EXPECT_EQ(session->sessionTimeLimit, 15.0f);
    ASSERT_NE(session->raceType, nullptr);
    EXPECT_TRUE(session->UseGlobalTimer());
    EXPECT_EQ(session->raceType->globalTimerElapsedAction,
              VOXA::GlobalTimerElapsedAction::DisqualifyLastPlace);
    EXPECT_FALSE(session->IsInfiniteLaps());
    EXPECT_GE(session->raceType->minCompetitorCount, 2);
    // Both sessions name the rule sets the race settings offer.
    const auto& offered = VOXA::VOXACore::Instance()->RaceSettings().raceTypes;
    EXPECT_NE(std::find(offered.begin(), offered.end(), session->raceType), offered.end());
}

TEST_F(KitContentTest, TheCatalogueHasOneVehiclePerBikeWithTemplateMakerAndClass) {
    const auto& vehicles = VOXA::VOXACore::Instance()->ContentSettings().vehicles;
    ASSERT_EQ(vehicles.size(), 6u);
    std::set<std::string> ids;
    int freeBikes = 0;
    for (const auto& vehicle : vehicles) {
        ASSERT_NE(vehicle, nullptr);
        SCOPED_TRACE(vehicle->ID());
        ids.insert(vehicle->ID());
        EXPECT_FALSE(vehicle->objectName.empty());
        EXPECT_EQ(vehicle->prefab.path.rfind("Bikes/Bike_", 0), 0u);
        ASSERT_NE(vehicle->manufacturer, nullptr);
        EXPECT_NE(vehicle->manufacturer->country, nullptr);
        ASSERT_NE(vehicle->vehicleClass, nullptr);
        EXPECT_GT(vehicle->defaultStats.speed, 0);
        freeBikes += vehicle->unlockedByDefault ? 1 : 0;

        const auto liveries =
            KitAssets::Load<VOXA::LiveryList>("VOXA/Vehicles/Liveries/" + vehicle->ID() + ".json");
        ASSERT_NE(liveries, nullptr);
        EXPECT_EQ(liveries->liveries.size(), 3u);
    }
    EXPECT_EQ(ids,
              (std::set<std::string>{"bike_a", "bike_b", "bike_c", "bike_d", "bike_e", "bike_f"}));
    EXPECT_EQ(freeBikes, 1);  // the starter bike
}

TEST_F(KitContentTest, CountriesProfilesAndColours) {
    const auto& general = VOXA::VOXACore::Instance()->GeneralSettings();
    const VOXA::CountrySettings& countries = *general.countrySettings;
    EXPECT_EQ(countries.countries.size(), 8u);
    ASSERT_NE(countries.defaultCountry, nullptr);
    EXPECT_EQ(countries.defaultCountry->name, "United States");
    EXPECT_EQ(countries.GetCountryIndex(general.playerProfile->nationality.get()), 0);
    EXPECT_EQ(general.playerProfile->firstName, "Player");

    const auto& opponents = VOXA::VOXACore::Instance()->AISettings().opponentProfiles;
    EXPECT_EQ(opponents.size(), 8u);
    for (const auto& profile : opponents) {
        ASSERT_NE(profile, nullptr);
        EXPECT_GE(countries.GetCountryIndex(profile->nationality.get()), 0) << profile->firstName;
    }

    const auto& colours = VOXA::VOXACore::Instance()->VehicleSettings().vehicleColorList;
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->colors.size(), 8u);
    EXPECT_EQ(colours->colors[0], *engine::ParseHtmlColor("#D92626FF"));

    const auto icons = KitAssets::Load<VOXA::GamepadIconDefinition>("VOXA/Input/GamepadIcons.json");
    ASSERT_NE(icons, nullptr);
    const VOXA::GamepadIcons* xbox = icons->GetIconSet(VOXA::InputController::Xbox);
    ASSERT_NE(xbox, nullptr);
    EXPECT_EQ(*xbox->GetSprite("buttonSouth"), "UI/Controls/Xbox_A");
}

TEST_F(KitContentTest, EveryKitFileIsAJsonObject) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::string(BIKERACE_CONTENT_DIR) + "/VOXA")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const auto text = engine::ReadFile(entry.path());
        ASSERT_TRUE(text);
        const auto json = engine::TryParse(*text);
        EXPECT_TRUE(json && json->is_object()) << entry.path();
    }
    EXPECT_GT(files, 0);
}

}  // namespace
