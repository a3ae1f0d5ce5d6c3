#pragma once
// The enumerations of the kit's race data: race and competitor states, session and rule-set
// options, and the small display records' kinds. Values count from 0 in declaration order and
// are stored in files as those numbers.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/EnumFlags.h"

namespace VOXA {

enum class RaceState { PreRace = 0, Countdown = 1, Racing = 2, PostRace = 3, RollingStart = 4 };
enum class ModeType { Campaign = 0, KnockOut = 1 };
enum class RaceSessionType { Race = 0, TargetScore = 1 };
enum class RaceStartMode { StandingStart = 0, RollingStart = 1 };
enum class SelectionMode { Random = 0, Selected = 1 };
enum class OpponentClassOptions { All = 0, Selected = 1, SameAsPlayer = 2 };
enum class ColorSelectionMode { Random = 0, Color = 1, Livery = 2 };
enum class RaceDurationMode { LapBased = 0, TimeBased = 1, LapAndTime = 2 };
enum class RacePositioningMode {
    Distance = 0,
    DriftPoints = 1,
    TotalTime = 2,
    BestLapTime = 3,
    TotalSpeed = 4,
    AverageSpeed = 5,
    Score = 6
};
enum class SortOrder { Descending = 0, Ascending = 1 };
enum class RaceTimerMode { Global = 0, PerCompetitor = 1 };
enum class GlobalTimerElapsedAction { Finish = 0, DisqualifyLastPlace = 1, FinalLap = 2 };
enum class TrackLayoutType { Circuit = 0, PointToPoint = 1 };
enum class RecommendZoneType {
    BrakeSuggestion = 0,
    TurnLeftSuggestion = 1,
    TurnRightSuggestion = 2
};
enum class BoardCellType { Text = 0, Image = 1 };

template <>
inline constexpr int kEnumCount<RaceState> = 5;
template <>
inline constexpr int kEnumCount<TrackLayoutType> = 2;
template <>
inline constexpr int kEnumCount<RecommendZoneType> = 3;

}  // namespace VOXA
