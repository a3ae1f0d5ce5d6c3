#pragma once
// The race board's column description (what a cell shows and how it is sized) and its row
// colours.
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace VOXA {

enum class RaceBoardCellValue {
    ProfileName = 0,
    ProfileCountry = 1,
    VehicleName = 2,
    VehicleManufacturerLogo = 3,
    Position = 4,
    CurrentLap = 5,
    BestLapTime = 6,
    RacePercentage = 7,
    Distance = 8,
    Checkpoints = 9,
    TotalSpeed = 10,
    TotalLaps = 11,
    FinishTime = 12,
    FinishGap = 13,
    Overtakes = 14,
    Score = 15,
    AverageSpeed = 16,
    DistanceGap = 17,
    TimeGap = 18,
    TotalDriftPoints = 19,
    ProfileAvatar = 20,
    TopSpeed = 21,
    BestLapGap = 22
};

struct BoardItem {
    std::string name;
    BoardCellType cellType = BoardCellType::Text;
    RaceBoardCellValue cellValue = RaceBoardCellValue::ProfileName;
    std::string header;
    // Resource path of the font; empty for the default.
    std::string font;
    float fontSize = 0.0f;
    // The text alignment's number (0 is the first, top left).
    int alignment = 0;
    float preferredWidth = 100.0f;
    float preferredHeight = 50.0f;
    float flexibleWidth = 0.0f;
    float flexibleHeight = 0.0f;
};

struct EntryColor {
    engine::Color backgroundColor;
    engine::Color textColor;

    // The graphic (when there is one) takes the background colour, every text the text colour;
    // empty entries are skipped.
    void SetColor(engine::Graphic* graphic, const std::vector<engine::Text*>& texts) const;
};

void ReadFrom(const engine::Json& json, BoardItem& item);
void ReadFrom(const engine::Json& json, EntryColor& colors);

}  // namespace VOXA
