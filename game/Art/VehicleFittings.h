#pragma once
// Puts a physical bike's lamps and exhaust effects on the drawn bike that shows it (a child of
// the bike's root that leans and steers on its own), so that they lean with what is seen, and
// makes the drawn bike's body the vehicle's view, so that its effects run only while it is
// seen. Parts a bike does not have are skipped.
#include "engine/core/GameObject.h"

namespace game {

void FitToDrawnBike(engine::GameObject& vehicle, engine::GameObject& drawn);

}  // namespace game
