#pragma once
// The race screen's HUD as this game draws it, made of the kit's widgets bound to the racer the
// race camera follows: the rider's card with place, lap and lap time (top left), the mini race
// board (top right, under the pause button), the progress strip with a marker per racer (top
// centre), the dashboard with speed, gear and the speed-share and
// nitro bars (bottom right), and the touch controls: steer buttons or the wheel (bottom left),
// brake, throttle and nitro (bottom right) and the reposition dial. Its rows and cells are the
// templates "VOXA/UI/RaceBoardRow" and "VOXA/UI/RaceBoardCell".
#include "engine/core/GameObject.h"

namespace game::RaceHud {

inline constexpr const char* kBoardRow = "VOXA/UI/RaceBoardRow";
inline constexpr const char* kBoardCell = "VOXA/UI/RaceBoardCell";
inline constexpr const char* kProgressMarker = "VOXA/UI/ProgressMarker";

void RegisterTemplates();
// The HUD under a race screen's canvas.
void Build(engine::GameObject& root);

}  // namespace game::RaceHud
