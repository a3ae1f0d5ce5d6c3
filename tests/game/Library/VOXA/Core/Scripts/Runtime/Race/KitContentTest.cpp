// The kit's authored content: the two game sessions with their rule sets, the vehicle catalogue,
// countries, colours and liveries, all read without a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Loads the authored JSON content and checks it against the values and cross references the game
// depends on. Each test reads through KitAssets or the settings of VOXACore, and the fixture's
// destructor then turns every line caught by the log into a failure, so content that loads with a
// complaint fails even where the values are right. The vehicle catalogue is held against the bike
// sheet, which is parsed here separately. The last test leaves the loaders aside and only asks
// that each file under the kit's folder parses to a JSON object.
class KitContentTest : public ::testing::Test {
protected:
    ~KitContentTest() override {
        for (const test::LogLine& line : log.lines()) {
            ADD_FAILURE() << "content logged: " << line.text;
        }
    }
    // Declared before log and therefore built first: what is logged while the world is set up
    // comes before log exists. The destructor's check still sees both members alive.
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
    // The limit doubles as the length of one elimination period, since the elapsed action checked
    // below disqualifies the last place instead of ending the race.
    EXPECT_EQ(session->sessionTimeLimit, 15.0f);
    ASSERT_NE(session->raceType, nullptr);
    EXPECT_TRUE(session->UseGlobalTimer());
    EXPECT_EQ(session->raceType->globalTimerElapsedAction,
              VOXA::GlobalTimerElapsedAction::DisqualifyLastPlace);
    EXPECT_FALSE(session->IsInfiniteLaps());
    // An elimination needs someone to be left over, so a knock-out with fewer than two competitors
    // would make no sense.
    EXPECT_GE(session->raceType->minCompetitorCount, 2);
    // Both sessions name the rule sets the race settings offer.
    const auto& offered = VOXA::VOXACore::Instance()->RaceSettings().raceTypes;
    // The session's rule set must be found in the offered list. A rule set that only the session
    // refers to fails here, even if it loads well.
    EXPECT_NE(std::find(offered.begin(), offered.end(), session->raceType), offered.end());
}

// The bike rows of the game's sheet, by the columns the catalogue must agree with.
struct SheetBike {
    std::string definitionId;
    std::string name;
    std::string prefab;
    // True only when the ClaimType cell is exactly "Free"; a different spelling or case counts as
    // not free.
    bool free = false;
};

// Reads the header first and looks each column up by name, so columns may be moved or added in the
// sheet without a change here. A file that cannot be opened gives an empty list, which the size
// check of the catalogue test then catches.
std::vector<SheetBike> ReadBikeSheet() {
    std::ifstream file(std::string(BIKERACE_CONTENT_DIR) + "/sheets/Bike.csv");
    std::vector<SheetBike> bikes;
    std::string line;
    std::vector<std::string> header;
    // A plain split at commas, with no handling of quotes. An empty cell in the middle is kept, so
    // "a,,b" gives three cells, but an empty cell at the end is dropped: "a,b," gives two.
    const auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream stream(text);
        std::string cell;
        while (std::getline(stream, cell, ',')) {
            cells.push_back(cell);
        }
        return cells;
    };
    std::getline(file, line);
    header = split(line);
    // An unknown name gives header.size(), one past the last column, so that at() below throws for
    // a row no longer than the header instead of reading a wrong cell.
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    while (std::getline(file, line)) {
        // A blank line has no cells, and at() would throw on it.
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> cells = split(line);
        // The values follow the order of SheetBike's fields, so a change to the struct's order has
        // to be made here too. A row too short for one of the columns throws and fails the test.
        bikes.push_back({cells.at(column("DefinitionID")), cells.at(column("Name")),
                         cells.at(column("Prefab")), cells.at(column("ClaimType")) == "Free"});
    }
    return bikes;
}

TEST_F(KitContentTest, TheCatalogueHasOneVehiclePerBikeOfTheSheets) {
    const std::vector<SheetBike> sheet = ReadBikeSheet();
    const auto& vehicles = VOXA::VOXACore::Instance()->ContentSettings().vehicles;
    // Keeps an empty or unreadable sheet from passing: without a minimum, an empty catalogue would
    // match it and the loop would check nothing.
    ASSERT_GE(sheet.size(), 6u);
    // Has to stop the test on failure, because the loop indexes vehicles by the sheet's positions.
    // Rows and vehicles are matched by index, so the catalogue must also keep the sheet's order.
    ASSERT_EQ(vehicles.size(), sheet.size());
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const auto& vehicle = vehicles[i];
        ASSERT_NE(vehicle, nullptr);
        // Names the bike in each failure of this round, as the expectations alone would not tell
        // which row was wrong.
        SCOPED_TRACE(sheet[i].definitionId);
        EXPECT_EQ(vehicle->ID(), sheet[i].definitionId);
        EXPECT_EQ(vehicle->objectName, sheet[i].name);
        EXPECT_EQ(vehicle->prefab.path, sheet[i].prefab);
        EXPECT_EQ(vehicle->unlockedByDefault, sheet[i].free);
        ASSERT_NE(vehicle->manufacturer, nullptr);
        EXPECT_NE(vehicle->manufacturer->country, nullptr);
        ASSERT_NE(vehicle->vehicleClass, nullptr);
        EXPECT_GT(vehicle->defaultStats.speed, 0);

        // The livery file is found by the vehicle's ID alone, so renaming an ID in the sheet and
        // the catalogue means renaming its livery file as well.
        const auto liveries =
            KitAssets::Load<VOXA::LiveryList>("VOXA/Vehicles/Liveries/" + vehicle->ID() + ".json");
        ASSERT_NE(liveries, nullptr);
        EXPECT_EQ(liveries->liveries.size(), 3u);
    }
}

TEST_F(KitContentTest, CountriesProfilesAndColours) {
    const auto& general = VOXA::VOXACore::Instance()->GeneralSettings();
    const VOXA::CountrySettings& countries = *general.countrySettings;
    EXPECT_EQ(countries.countries.size(), 8u);
    ASSERT_NE(countries.defaultCountry, nullptr);
    EXPECT_EQ(countries.defaultCountry->name, "United States");
    // Index 0 makes the player's country the first in the list, so reordering the countries can
    // break this check even when no country is changed.
    EXPECT_EQ(countries.GetCountryIndex(general.playerProfile->nationality.get()), 0);
    EXPECT_EQ(general.playerProfile->firstName, "Player");

    const auto& opponents = VOXA::VOXACore::Instance()->AISettings().opponentProfiles;
    EXPECT_EQ(opponents.size(), 8u);
    for (const auto& profile : opponents) {
        ASSERT_NE(profile, nullptr);
        // Any index from 0 up will do: an opponent may come from any listed country, but not from
        // one outside the list. The first name tells which profile failed.
        EXPECT_GE(countries.GetCountryIndex(profile->nationality.get()), 0) << profile->firstName;
    }

    const auto& colours = VOXA::VOXACore::Instance()->VehicleSettings().vehicleColorList;
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->colors.size(), 8u);
    // The parsed colour is dereferenced without a check, which relies on the literal being well
    // formed. The comparison is exact.
    EXPECT_EQ(colours->colors[0], *engine::ParseHtmlColor("#D92626FF"));

    const auto icons = KitAssets::Load<VOXA::GamepadIconDefinition>("VOXA/Input/GamepadIcons.json");
    ASSERT_NE(icons, nullptr);
    const VOXA::GamepadIcons* xbox = icons->GetIconSet(VOXA::InputController::Xbox);
    ASSERT_NE(xbox, nullptr);
    EXPECT_EQ(*xbox->GetSprite("buttonSouth"), "UI/Controls/Xbox_A");
}

TEST_F(KitContentTest, EveryKitFileIsAJsonObject) {
    int files = 0;
    // Goes down into every subfolder, and the constructor throws if the folder does not exist.
    // There is no filter by extension, so a file of another kind placed here fails the test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::string(BIKERACE_CONTENT_DIR) + "/VOXA")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const auto text = engine::ReadFile(entry.path());
        ASSERT_TRUE(text);
        const auto json = engine::TryParse(*text);
        // Both parts matter: text that does not parse fails the first, while a valid array or a
        // bare number parses but fails the second.
        EXPECT_TRUE(json && json->is_object()) << entry.path();
    }
    // A folder without files would otherwise pass, as the loop would have nothing to test.
    EXPECT_GT(files, 0);
}

}  // namespace
