#pragma once
// SDL scancodes (key positions) to the engine's keys. Internal to the platform layer.
#include <SDL.h>

#include "engine/input/Key.h"

namespace engine::sdl {

Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine::sdl
