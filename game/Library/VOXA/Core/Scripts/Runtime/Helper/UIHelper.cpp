/*
 * Turns race values into display text and puts text and image widgets into the fields of
 * race-board rows. Formatters that take an entity index look it up in the settings' entity set,
 * while the lap, checkpoint, target and finish formatters read the current RaceManager and its
 * session. The target and finish formatters choose by the race's positioning mode and pass the
 * value to the smaller formatters, so the same kind of value looks alike in both. Settings,
 * manager and session may each be missing, and the formatters then fall back to a default unit or
 * a placeholder text.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/StringExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleManufacturer.h"

namespace VOXA::Helpers {

namespace {

// Each unit is built from the one below it: 60,000 ms in a minute, 3,600,000 in an hour and
// 86,400,000 in a day. FormatTimespan divides and takes remainders by them.
constexpr long long kMillisecondsPerSecond = 1000;
constexpr long long kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr long long kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr long long kMillisecondsPerDay = 24 * kMillisecondsPerHour;

std::string EmptyTimeText(TimeFormat format) {
    switch (format) {
        case TimeFormat::SecMs:
            return "-.---";
        case TimeFormat::MinSec:
            return "--:--";
        // Sec and HourMinSec land here as well and share the dashes of MinSecMs.
        default:
            return "--:--.---";
    }
}

std::string Trimmed(std::string_view text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, and a plain
    // char holding a non-ASCII byte can be negative.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    // base() of the reverse match points one past the last non-space character, which is just the
    // end iterator the string constructor needs.
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // first is not below last and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// "{0}/{1}" with the total written "-" when there is none.
std::string CountOf(int current, int total, bool noTotal) {
    return std::to_string(current) + "/" + (noTotal ? std::string("-") : std::to_string(total));
}

// Null until a VOXACore exists; the callers then use metres, km/h and the "Cr {0}" currency text.
const VOXAUISettings* UISettings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? &core->UISettings() : nullptr;
}

// A borrowed pointer: the settings keep the set. Null when there is no core or the settings name
// no set.
EntityRuntimeSet* EntitySet() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().entitySet.get() : nullptr;
}

VOXAEntity* EntityAt(int index) {
    EntityRuntimeSet* set = EntitySet();
    return set ? set->GetItem(index) : nullptr;
}

const RaceType* SessionRules(const RaceManager& manager) {
    const RaceSession* session = manager.Session();
    return session ? session->raceType.get() : nullptr;
}

// Without a session or race type the mode counts as Distance, so a target score is read as a
// finishing position and a finish result goes on to the time or distance choice.
RacePositioningMode PositioningMode(const RaceManager& manager) {
    const RaceType* rules = SessionRules(manager);
    return rules ? rules->positioningMode : RacePositioningMode::Distance;
}

}  // namespace

std::string UIHelper::FormatTimeText(float time, TimeFormat format, bool addSymbol) {
    // Zero stands for "no time set", so it shows dashes and not 00:00.000. Infinity and NaN must
    // stop here as well, since converting them to an integer below would be undefined.
    if (time == 0.0f || !std::isfinite(time)) {
        return EmptyTimeText(format);
    }
    // The sign is written by hand because the magnitude alone goes on to FormatTimespan. A gap of
    // -1.5 s with addSymbol gives "-00:01.500" in MinSecMs; without addSymbol the minus is lost.
    const std::string sign = addSymbol ? (time >= 0.0f ? "+" : "-") : "";
    // Whole milliseconds, halves upward.
    const auto milliseconds =
        static_cast<long long>(std::fabs(static_cast<double>(time)) * 1000.0 + 0.5);
    return sign + FormatTimespan(milliseconds, format);
}

// Expects a count of zero or more, as the remainders of a negative count would be negative too.
// For 83,456 ms the parts are 1 minute, 23 seconds and 456 ms, so MinSecMs gives "01:23.456".
std::string UIHelper::FormatTimespan(long long milliseconds, TimeFormat format) {
    const long long hoursComponent = (milliseconds % kMillisecondsPerDay) / kMillisecondsPerHour;
    const long long minutes = (milliseconds % kMillisecondsPerHour) / kMillisecondsPerMinute;
    const long long seconds = (milliseconds % kMillisecondsPerMinute) / kMillisecondsPerSecond;
    const long long millis = milliseconds % kMillisecondsPerSecond;
    // The second test is needed for whole days: at exactly 24 hours hoursComponent is 0 again, and
    // the hours would otherwise vanish from the text.
    if (hoursComponent > 0 || milliseconds >= kMillisecondsPerDay) {
        format = TimeFormat::HourMinSec;
    }
    switch (format) {
        // The milliseconds are cut off, not rounded: 59,999 ms shows as "00:59".
        case TimeFormat::MinSec:
            return engine::FormatZeroPadded(minutes, 2) + ":" +
                   engine::FormatZeroPadded(seconds, 2);
        case TimeFormat::Sec:
            return engine::FormatZeroPadded(static_cast<double>(milliseconds) / 1000.0, 2);
        // Seconds are not wrapped at 60 here, so 83,456 ms reads "83.456".
        case TimeFormat::SecMs:
            return std::to_string(milliseconds / kMillisecondsPerSecond) + "." +
                   engine::FormatZeroPadded(millis, 3);
        case TimeFormat::HourMinSec:
            // Uses the full hour count and not hoursComponent, so 25 hours reads "25:00:00" and
            // does not start again at 01.
            return engine::FormatZeroPadded(milliseconds / kMillisecondsPerHour, 2) + ":" +
                   engine::FormatZeroPadded(minutes, 2) + ":" +
                   engine::FormatZeroPadded(seconds, 2);
        default:
            return engine::FormatZeroPadded(minutes, 2) + ":" +
                   engine::FormatZeroPadded(seconds, 2) + "." + engine::FormatZeroPadded(millis, 3);
    }
}

std::string UIHelper::FormatPositionText(int position, NumberDisplayMode mode, float ordinalSize) {
    switch (mode) {
        case NumberDisplayMode::Ordinal:
            return FormatOrdinalText(position, ordinalSize);
        case NumberDisplayMode::Single:
            return std::to_string(position);
        // The total is the number of entities in the set, as in "3/8". With no set or an empty one
        // it reads "3/-".
        case NumberDisplayMode::Default: {
            EntityRuntimeSet* set = EntitySet();
            const int count = set ? set->Count() : 0;
            return CountOf(position, count, count == 0);
        }
    }
    return "";
}

std::string UIHelper::FormatOrdinalText(int number, float ordinalSize) {
    // The digits stay outside the size tags; ordinalSize applies to the suffix alone.
    return std::to_string(number) +
           Extensions::StringExtensions::AddSizeTags(Ordinal(number), ordinalSize);
}

std::string UIHelper::Ordinal(int number) {
    // Returns the suffix without the number. Numbers below 1 have no ordinal and get a dash.
    return number < 1 ? "-" : engine::OrdinalSuffix(number);
}

std::string UIHelper::FormatLapText(int current, NumberDisplayMode mode, float ordinalSize) {
    switch (mode) {
        case NumberDisplayMode::Ordinal:
            return FormatOrdinalText(current, ordinalSize);
        case NumberDisplayMode::Single:
            return std::to_string(current);
        // Lap 2 of 3 reads "2/3", and in a race with infinite laps "2/-". Without a session the
        // total is written as 0.
        case NumberDisplayMode::Default: {
            const RaceManager* manager = RaceManager::Instance();
            const RaceSession* session = manager ? manager->Session() : nullptr;
            const int laps = session ? session->lapCount : 0;
            const bool infinite = session && manager->InfiniteLaps();
            return CountOf(current, laps, infinite);
        }
    }
    return "";
}

std::string UIHelper::FormatCheckpointText(int current) {
    const RaceManager* manager = RaceManager::Instance();
    // With no manager or no track there is nothing to count against, so checkpoint 5 reads "5/0".
    if (manager == nullptr || manager->Track() == nullptr) {
        return CountOf(current, 0, false);
    }
    CheckpointRoute* route = manager->Track()->CheckpointRoute();
    const RaceSession* session = manager->Session();
    const int perLap = route ? route->TotalCheckpointCount() : 0;
    const int laps = session ? session->lapCount : 0;
    // The total covers the whole race, so current is expected to run on across laps: 12
    // checkpoints over 3 laps give "5/36" for the fifth. Infinite laps turn the total into a dash,
    // whatever the product is.
    return CountOf(current, perLap * laps, session && manager->InfiniteLaps());
}

std::string UIHelper::FormatNameText(int index, NameDisplayMode mode) {
    VOXAEntity* entity = EntityAt(index);
    // An index with no entity gives empty text, which leaves an unused row blank. An entity
    // without a profile goes on to the overload below and reads "NO NAME".
    if (entity == nullptr) {
        return "";
    }
    const ProfileDefiner* definer = entity->gameObject().GetComponent<ProfileDefiner>();
    return FormatNameText(definer ? definer->definition.get() : nullptr, mode);
}

std::string UIHelper::FormatNameText(const ProfileDefinition* profile, NameDisplayMode mode) {
    if (profile == nullptr) {
        return "NO NAME";
    }
    // Trimming comes before the emptiness test so that names made of spaces also count as missing.
    const std::string first = Trimmed(profile->firstName);
    const std::string last = Trimmed(profile->lastName);
    if (first.empty() && last.empty()) {
        return "NO NAME";
    }
    // For first name "Ann" and last name "Miller" the modes give "Ann Miller", "Ann", "Miller",
    // "A. Miller" and "MIL".
    switch (mode) {
        case NameDisplayMode::FullName:
            return profile->firstName + " " + profile->lastName;
        case NameDisplayMode::FirstName:
            return first;
        case NameDisplayMode::LastName:
            return last;
        case NameDisplayMode::Initials:
            return first.empty() ? std::string() : std::string(1, first.front()) + ". " + last;
        case NameDisplayMode::ThreeLetterAbbreviation:
            return last.size() < 3 ? last : UpperCase(last.substr(0, 3));
    }
    return "";
}

std::string UIHelper::FormatVehicleNameText(int index, VehicleNameDisplayMode mode) {
    const VOXAEntity* entity = EntityAt(index);
    const IVehicle* vehicle = entity ? entity->Vehicle() : nullptr;
    // A missing entity or vehicle gives empty text here; a vehicle that has no definition gets "NO
    // NAME" from the overload below.
    return vehicle ? FormatVehicleNameText(vehicle, mode) : "";
}

std::string UIHelper::FormatVehicleNameText(const IVehicle* vehicle, VehicleNameDisplayMode mode) {
    const auto definition = vehicle ? vehicle->VehicleDefinition() : nullptr;
    if (definition == nullptr) {
        return "NO NAME";
    }
    switch (mode) {
        case VehicleNameDisplayMode::ModelName:
            return definition->objectName;
        case VehicleNameDisplayMode::FullName:
            // The long form needs a manufacturer, for example "Maker Model '19". Without one the
            // year is left out too and the model name stands alone.
            if (definition->manufacturer) {
                return definition->manufacturer->displayName + " " + definition->objectName + " " +
                       FormatYearText(definition->year);
            }
            return definition->objectName;
    }
    return "";
}

std::string UIHelper::FormatYearText(const std::string& text) {
    // Keeps the last two characters, so "2019" becomes "'19". The length test also protects the
    // subtraction, which would wrap around for a text shorter than two characters.
    return text.size() < 2 ? text : "'" + text.substr(text.size() - 2);
}

std::string UIHelper::FormatDistanceText(float distance, bool addSymbol, bool shorten) {
    const VOXAUISettings* settings = UISettings();
    DistanceUnit unit = settings ? settings->distanceUnit : DistanceUnit::Meters;
    // The limit is tested in metres, before conversion, so the switch comes at the same real
    // distance whichever unit is set. Metric settings go to kilometres, feet and yards to miles:
    // 1500 m reads "1.50 km", while 250 m stays "250.0 m".
    if (shorten && distance >= 999.0f) {
        unit = (unit == DistanceUnit::Meters || unit == DistanceUnit::Kilometers)
                   ? DistanceUnit::Kilometers
                   : DistanceUnit::Miles;
    }
    const float value = ConversionHelper::ConvertDistance(distance, unit);
    // The sign comes from the raw distance and the number from its absolute value, so a minus
    // cannot appear twice. Zero counts as positive and gets "+" when a symbol is asked for.
    const std::string sign = addSymbol ? (distance >= 0.0f ? "+" : "-") : "";
    // FormatFixed wants a digit count, so the specifier is translated: "F2" for kilometres and
    // miles, one decimal for the rest.
    const int decimals = GetDistanceFormatSpecifier(unit) == "F2" ? 2 : 1;
    return sign + engine::FormatFixed(std::fabs(value), decimals) + " " +
           GetDistanceUnitSymbol(unit);
}

std::string UIHelper::GetDistanceFormatSpecifier(DistanceUnit unit) {
    return unit == DistanceUnit::Kilometers || unit == DistanceUnit::Miles ? "F2" : "F1";
}

std::string UIHelper::GetDistanceUnitSymbol(DistanceUnit unit) {
    switch (unit) {
        case DistanceUnit::Feet:
            return "ft";
        case DistanceUnit::Yards:
            return "yds";
        case DistanceUnit::Kilometers:
            return "km";
        case DistanceUnit::Miles:
            return "mi";
        default:
            return "m";
    }
}

std::string UIHelper::FormatSpeedText(float speedInKMH, bool includeUnit) {
    const VOXAUISettings* settings = UISettings();
    // The session speeds passed in are in km/h whatever the unit shown. Dividing by 3.6 gives
    // metres per second, the value handed to the conversion: 90 km/h goes in as 25.
    const SpeedUnit unit = settings ? settings->speedUnit : SpeedUnit::KMH;
    // Positive zero first, so that a standing bike never shows "-0".
    const float speed =
        std::max(0.0f, ConversionHelper::ConvertSpeed(speedInKMH / 3.6f, unit, true));
    std::string text = engine::FormatShortest(speed);
    if (includeUnit) {
        text += " " + GetSpeedUnitSymbol(unit);
    }
    return text;
}

std::string UIHelper::GetSpeedUnitSymbol(SpeedUnit unit) {
    return unit == SpeedUnit::MPH ? "mph" : "KM/h";
}

// Gear numbers start at reverse, so forward gears are shifted by one: 0 is "R", 1 is "N" and 2
// shows as "1".
std::string UIHelper::FormatGearText(int gear) {
    switch (gear) {
        case 0:
            return "R";
        case 1:
            return "N";
        default:
            return std::to_string(gear - 1);
    }
}

std::string UIHelper::FormatCurrencyText(float value) {
    const VOXAUISettings* settings = UISettings();
    std::string text = settings ? settings->currencyFormat : std::string("Cr {0}");
    const std::string number = engine::FormatNumber(value);
    // Replaces every "{0}" in the currency text. The search resumes behind the inserted number, so
    // inserted text is not scanned again and the loop ends. A currency text without the
    // placeholder comes back unchanged, with no amount in it.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

std::string UIHelper::FormatPointsText(float value, bool suffix) {
    return engine::FormatNumber(value) + (suffix ? " pts" : "");
}

std::string UIHelper::FormatPercentageText(float value) {
    // The value is already a percentage, so 50 gives "50%" and 0.5 does not. Halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. Negative values become 0, and so does NaN, because
    // std::max returns its first argument when the comparison fails.
    const float rounded = engine::Mathf::RoundToEven(std::max(0.0f, value));
    return std::to_string(static_cast<long long>(rounded)) + "%";
}

std::string UIHelper::FormatAngleText(float value) {
    return engine::FormatShortest(value) + "\u00B0";
}

std::string UIHelper::FormatTargetScoreText(int index) {
    const RaceManager* manager = RaceManager::Instance();
    if (manager == nullptr) {
        return "";
    }
    const RaceSession* session = manager->Session();
    // The sign is tested before the cast to size_t further down, where a negative index would turn
    // into a huge one. No session or no target for this index reads "N/A".
    if (session == nullptr || index < 0 ||
        index >= static_cast<int>(session->targetScores.size())) {
        return "N/A";
    }
    const float value = session->targetScores[static_cast<std::size_t>(index)];
    // The stored targets are plain floats whose meaning depends on the mode: in a Distance race 3
    // is a finishing position and is shown as an ordinal, in a time race 90 is seconds and reads
    // "01:30.000".
    switch (PositioningMode(*manager)) {
        case RacePositioningMode::Distance:
            return FormatOrdinalText(static_cast<int>(value), -1.0f);
        case RacePositioningMode::DriftPoints:
        case RacePositioningMode::Score:
            return FormatPointsText(value, false);
        case RacePositioningMode::TotalTime:
        case RacePositioningMode::BestLapTime:
            return FormatTimeText(value, TimeFormat::MinSecMs, false);
        case RacePositioningMode::TotalSpeed:
        case RacePositioningMode::AverageSpeed:
            return FormatSpeedText(value, true);
    }
    // Reached for a mode value outside the cases above; the bare number is shown.
    return engine::FormatShortest(value);
}

std::string UIHelper::FormatFinishText(VOXAEntity& entity) {
    const RaceManager* manager = RaceManager::Instance();
    const Competitor* competitor = entity.Competitor();
    if (manager == nullptr || competitor == nullptr) {
        return "";
    }
    switch (PositioningMode(*manager)) {
        case RacePositioningMode::DriftPoints: {
            const DriftController* drift = entity.DriftController();
            return drift ? FormatPointsText(static_cast<float>(drift->TotalPoints), true) : "0";
        }
        case RacePositioningMode::BestLapTime:
            return FormatTimeText(competitor->GetBestLapTime(), TimeFormat::MinSecMs, false);
        case RacePositioningMode::TotalSpeed:
            return FormatSpeedText(competitor->TotalSpeedtrapSpeed, true);
        case RacePositioningMode::AverageSpeed:
            return FormatSpeedText(competitor->AverageSpeed, true);
        case RacePositioningMode::Score:
            return FormatPointsText(competitor->Score, false);
        // Distance and TotalTime have no score of their own and are settled by the timer test
        // below.
        default:
            break;
    }
    const RaceSession* session = manager->Session();
    const RaceType* rules = SessionRules(*manager);
    // When a global timer runs and its end does not start a final lap, the result is the distance
    // covered, shortened to kilometres or miles when long. Otherwise it is the race time, which
    // shows dashes while it is still 0.
    if (session && session->UseGlobalTimer() && rules &&
        rules->globalTimerElapsedAction != GlobalTimerElapsedAction::FinalLap) {
        return FormatDistanceText(competitor->DistanceTravelled, false, true);
    }
    return FormatTimeText(competitor->TotalRaceTime, TimeFormat::MinSecMs, false);
}

// The overloads are told apart by row and widget type. A caller can offer one cell value to
// several row widgets, and a row that has no field for it is left untouched.
void UIHelper::Assign(CompetitorUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text) {
    switch (value) {
        case RaceBoardCellValue::Position:
            row.positionText = text;
            break;
        case RaceBoardCellValue::BestLapTime:
            row.bestLapTimeText = text;
            break;
        case RaceBoardCellValue::RacePercentage:
            row.racePercentageText = text;
            break;
        case RaceBoardCellValue::Distance:
            row.distanceTravelledText = text;
            break;
        case RaceBoardCellValue::TotalSpeed:
            row.totalSpeedText = text;
            break;
        case RaceBoardCellValue::TotalLaps:
            row.lapsCompletedText = text;
            break;
        case RaceBoardCellValue::FinishTime:
            row.finishTimeText = text;
            break;
        case RaceBoardCellValue::FinishGap:
            row.finishTimeGapText = text;
            break;
        case RaceBoardCellValue::Overtakes:
            row.overtakesText = text;
            break;
        case RaceBoardCellValue::Score:
            row.scoreText = text;
            break;
        case RaceBoardCellValue::AverageSpeed:
            row.averageSpeedText = text;
            break;
        case RaceBoardCellValue::DistanceGap:
            row.leaderDistanceGapText = text;
            break;
        case RaceBoardCellValue::TimeGap:
            row.leaderTimeGapText = text;
            break;
        case RaceBoardCellValue::TopSpeed:
            row.topSpeedText = text;
            break;
        case RaceBoardCellValue::BestLapGap:
            row.bestTimeGapText = text;
            break;
        // Names, vehicles, pictures and drift points are stored by the other overloads, so they
        // pass through here without effect.
        default:
            break;
    }
}

void UIHelper::Assign(DriftUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text) {
    if (value == RaceBoardCellValue::TotalDriftPoints) {
        row.totalPointsText = text;
    }
}

void UIHelper::Assign(VehicleUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text) {
    if (value == RaceBoardCellValue::VehicleName) {
        row.vehicleDefinitionUI.nameText = text;
    }
}

// The logo is the one vehicle cell that takes an image; the vehicle name goes through the text
// overload above.
void UIHelper::Assign(VehicleUI& row, RaceBoardCellValue value, engine::Ref<engine::Image> image) {
    if (value == RaceBoardCellValue::VehicleManufacturerLogo) {
        row.vehicleDefinitionUI.manufacturerIcon = image;
    }
}

void UIHelper::Assign(ProfileUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text) {
    if (value == RaceBoardCellValue::ProfileName) {
        row.profileDefinitionUI.nameText = text;
    }
}

// Avatar and country are both pictures and share this overload, while the profile name needs a
// text widget.
void UIHelper::Assign(ProfileUI& row, RaceBoardCellValue value, engine::Ref<engine::Image> image) {
    if (value == RaceBoardCellValue::ProfileAvatar) {
        row.profileDefinitionUI.avatar = image;
    } else if (value == RaceBoardCellValue::ProfileCountry) {
        row.profileDefinitionUI.country = image;
    }
}

}  // namespace VOXA::Helpers
