#pragma once
// The race screen's HUD as this game draws it, made of the kit's widgets bound to the racer the
// race camera follows: the rider's card with place, lap and lap time (top left), the mini race
// board (top right, under the pause button), the progress strip with a marker per racer (top
// centre), the dashboard with speed, gear and the speed-share and
// nitro bars (bottom right), and the touch controls: steer buttons or the wheel (bottom left),
// brake, throttle and nitro (bottom right) and the reposition dial; the riding hints (the brake
// and nitro arrows over their buttons, the turn signal at the bottom centre), the lap history
// with the track's record (under the board), the did-not-finish countdown (top centre), the
// rear-view mirror (top right) and the minimap (top left, under the card). Its rows and cells
// are the templates "VOXA/UI/RaceBoardRow" and "VOXA/UI/RaceBoardCell"; the target-score board
// the race screen makes in sessions with target scores is kTargetBoard.
#include "engine/core/GameObject.h"

namespace game::RaceHud {

inline constexpr const char* kBoardRow = "VOXA/UI/RaceBoardRow";
inline constexpr const char* kBoardCell = "VOXA/UI/RaceBoardCell";
inline constexpr const char* kProgressMarker = "VOXA/UI/ProgressMarker";
inline constexpr const char* kLapRow = "VOXA/UI/LapHistoryRow";
inline constexpr const char* kTargetRow = "VOXA/UI/TargetScoreRow";
inline constexpr const char* kTargetBoard = "VOXA/UI/TargetScoreBoard";

void RegisterTemplates();
// The HUD under a race screen's canvas; returns its accelerate (throttle) button.
engine::GameObject* Build(engine::GameObject& root);

}  // namespace game::RaceHud
