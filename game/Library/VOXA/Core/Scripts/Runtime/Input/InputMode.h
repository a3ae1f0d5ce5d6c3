#pragma once
// The input manager's modes: which action maps are live ("Vehicle", "Camera", "UI") and how
// the UI treats pointers.
namespace VOXA {

enum class InputMode { Disabled = 0, Gameplay = 1, UI = 2, Replay = 3, Tutorial = 4 };

}  // namespace VOXA
