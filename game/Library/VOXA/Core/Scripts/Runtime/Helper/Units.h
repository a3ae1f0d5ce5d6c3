#pragma once
// The display units of speeds and distances (chosen in the UI settings; speeds travel in km/h
// and distances in metres, and are converted only when text is formatted).
namespace VOXA {

enum class SpeedUnit { KMH = 0, MPH = 1 };
enum class DistanceUnit { Meters = 0, Feet = 1, Yards = 2, Kilometers = 3, Miles = 4 };

}  // namespace VOXA
