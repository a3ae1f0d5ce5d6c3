#include "engine/ui/PointerInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void PointerInputModule::Update() {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0)) {
        events->PointerDown(position, EventSystem::kMousePointer);
    } else if (Input::GetMouseButtonUp(0)) {
        events->PointerUp(position, EventSystem::kMousePointer);
    } else if (position.x != last_.x || position.y != last_.y) {
        events->PointerMove(position, EventSystem::kMousePointer);
    }
    last_ = position;
}

}  // namespace engine
