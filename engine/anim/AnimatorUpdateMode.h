#pragma once
// When an animator or clip player advances: every frame on scaled time (stops at time scale
// 0), in the physics step on the fixed step, or every frame on real time (menus that play
// while the game is paused).
namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

}  // namespace engine
