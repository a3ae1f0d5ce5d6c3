#pragma once
// What the touch HUD's controls share: the input system's on-screen device, made on first use,
// into which a control writes the value of the input control its path names ("<Gamepad>/
// rightTrigger"), so the input actions read a touch as they read a pad.
#include <string_view>

#include "engine/math/Vector.h"

namespace VOXA::OnScreenControl {

// Writes a value for the control path; a zero releases it. Nothing without an input system.
void Send(std::string_view controlPath, const engine::Vector2& value);

}  // namespace VOXA::OnScreenControl
