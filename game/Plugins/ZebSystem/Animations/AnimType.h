#pragma once
// The kinds of motion: show opens a scene, hide closes it; show-back is the return of the
// screen beneath when the screen above closes, hide-back its leaving when one is added above.
enum class AnimType { NO_ANIM = 0, SHOW = 1, SHOW_BACK = 2, HIDE = 3, HIDE_BACK = 4 };
