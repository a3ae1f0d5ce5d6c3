#pragma once
// How the UI input module turns pointing devices into UI pointers.
namespace VOXA {

enum class UIPointerBehaviour {
    // One pointer for the mouse or the pen, and one per touch and per tracked device.
    SingleMouseOrPenButMultiTouchAndTrack = 0,
    // Every device drives one shared pointer.
    SingleUnifiedPointer = 1,
};

}  // namespace VOXA
