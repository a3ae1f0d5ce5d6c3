#pragma once
// Every number the race shows becomes text here: times, positions, laps, names, distances,
// speeds, gears, money, points and finish results, so that one change of the UI settings (units,
// currency text) changes every screen alike. Also wires race-board cells to the row widgets.
// Stateless; reads the kit's settings and the current race manager when a format needs them.
#include <string>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/Units.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VOXA {
class CompetitorUI;
class DriftUI;
class IVehicle;
class ProfileUI;
class VehicleUI;
class VOXAEntity;
struct ProfileDefinition;
}  // namespace VOXA

namespace VOXA::Helpers {

class UIHelper {
public:
    // Times in seconds. Zero, infinite and NaN times show the format's empty text ("--:--.---").
    static std::string FormatTimeText(float time, TimeFormat format, bool addSymbol);
    // The part after the sign: whole milliseconds written in the format (an hour or more always
    // shows as HourMinSec).
    static std::string FormatTimespan(long long milliseconds, TimeFormat format);

    static std::string FormatPositionText(int position, NumberDisplayMode mode, float ordinalSize);
    static std::string FormatOrdinalText(int number, float ordinalSize);
    static std::string Ordinal(int number);
    static std::string FormatLapText(int current, NumberDisplayMode mode, float ordinalSize);
    static std::string FormatCheckpointText(int current);

    static std::string FormatNameText(int index, NameDisplayMode mode);
    static std::string FormatNameText(const ProfileDefinition* profile, NameDisplayMode mode);
    static std::string FormatVehicleNameText(int index, VehicleNameDisplayMode mode);
    static std::string FormatVehicleNameText(const IVehicle* vehicle, VehicleNameDisplayMode mode);
    static std::string FormatYearText(const std::string& text);

    static std::string FormatDistanceText(float distance, bool addSymbol, bool shorten);
    static std::string GetDistanceFormatSpecifier(DistanceUnit unit);
    static std::string GetDistanceUnitSymbol(DistanceUnit unit);
    static std::string FormatSpeedText(float speedInKMH, bool includeUnit);
    static std::string GetSpeedUnitSymbol(SpeedUnit unit);

    static std::string FormatGearText(int gear);
    static std::string FormatCurrencyText(float value);
    static std::string FormatPointsText(float value, bool suffix);
    static std::string FormatPercentageText(float value);
    static std::string FormatAngleText(float value);
    static std::string FormatTargetScoreText(int index);
    static std::string FormatFinishText(VOXAEntity& entity);

    // Each stores `text` (or `image`) into the row widget's field for `value`; other cell values
    // leave the row as it is.
    static void Assign(CompetitorUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text);
    static void Assign(DriftUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text);
    static void Assign(VehicleUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text);
    static void Assign(VehicleUI& row, RaceBoardCellValue value, engine::Ref<engine::Image> image);
    static void Assign(ProfileUI& row, RaceBoardCellValue value, engine::Ref<engine::Text> text);
    static void Assign(ProfileUI& row, RaceBoardCellValue value, engine::Ref<engine::Image> image);
};

}  // namespace VOXA::Helpers
