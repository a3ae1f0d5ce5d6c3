/*
 * Turns the input state of each frame into pointer events for the current event system. Touches
 * are handled first, then the mouse, unless it is emulating a touch. State carried between frames
 * is small: the last mouse position, to detect movement, and the pointer ids of fingers still
 * down, to tell new fingers from known ones and to notice lost ones.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void PointerInputModule::Update() {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const InputSystem* input = Engine::Instance().GetSystem<InputSystem>();
    const Touchscreen* touches = input ? input->touchscreen() : nullptr;
    if (touches != nullptr) {
        FeedTouches(*events, *touches);
    }
    // With the mouse standing in for a finger, its presses already came as that finger.
    if (input != nullptr && input->mouseEmulatesTouch()) {
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    // At most one mouse event goes out per frame, with a press before a release and a release
    // before a move. Each carries the current position, so movement in the same frame is not lost.
    if (Input::GetMouseButtonDown(0)) {
        events->PointerDown(position, EventSystem::kMousePointer);
    } else if (Input::GetMouseButtonUp(0)) {
        events->PointerUp(position, EventSystem::kMousePointer);
    } else if (position.x != last_.x || position.y != last_.y) {
        events->PointerMove(position, EventSystem::kMousePointer);
    }
    last_ = position;
}

void PointerInputModule::FeedTouches(EventSystem& events, const Touchscreen& screen) {
    // Collects the fingers still down after this frame and becomes fingers_ at the end; until then
    // fingers_ describes the previous frame.
    std::vector<int> down;
    for (const Touch& touch : screen.touches()) {
        const int pointer = EventSystem::kFirstTouch + touch.fingerId;
        const bool known = std::find(fingers_.begin(), fingers_.end(), pointer) != fingers_.end();
        switch (touch.phase) {
            case TouchPhase::Began:
                events.PointerDown(touch.position, pointer);
                down.push_back(pointer);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A finger that ends without having been recorded as down had no press sent from
                // here, so it gets no release either.
                if (known) {
                    events.PointerUp(touch.position, pointer);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A finger first seen moving (down between two frames) is pressed first.
                if (!known) {
                    events.PointerDown(touch.position, pointer);
                } else if (touch.phase == TouchPhase::Moved) {
                    events.PointerMove(touch.position, pointer);
                }
                down.push_back(pointer);
                break;
        }
    }
    // A finger that vanished without an end (the device went) lets go where it was.
    for (const int pointer : fingers_) {
        // Fingers that ended normally in the loop above are missing from down as well, so the
        // event system's pressed flag decides whether a release is still due.
        if (std::find(down.begin(), down.end(), pointer) == down.end()) {
            if (const PointerEventData* data = events.pointerData(pointer); data && data->pressed) {
                events.PointerUp(data->position, pointer);
            }
        }
    }
    fingers_ = std::move(down);
}

}  // namespace engine
