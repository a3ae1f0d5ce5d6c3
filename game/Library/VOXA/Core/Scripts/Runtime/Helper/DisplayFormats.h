#pragma once
// How the race texts show times, numbers, names and vehicle names (chosen in the UI settings).
namespace VOXA {

enum class TimeFormat { MinSecMs = 0, MinSec = 1, Sec = 2, SecMs = 3, HourMinSec = 4 };
enum class NumberDisplayMode { Default = 0, Single = 1, Ordinal = 2 };
enum class NameDisplayMode {
    FullName = 0,
    FirstName = 1,
    LastName = 2,
    Initials = 3,
    ThreeLetterAbbreviation = 4
};
enum class VehicleNameDisplayMode { FullName = 0, ModelName = 1 };

}  // namespace VOXA
