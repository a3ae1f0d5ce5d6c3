/*
 * Answers static polling calls by finding the running engine's input system, then the device, then
 * the control, afresh on every call. Nothing is cached here, so a call made before the engine
 * exists or after a device has gone gets a neutral answer rather than a stale pointer. The small
 * lookup helpers return null when a step of that path fails, and each public method turns that
 * null into false, zero or an empty result.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

InputSystem* RunningInput() {
    // Exists is asked first so that Instance is only reached when there is an engine. Callers must
    // still check the result for null.
    return Engine::Exists() ? Engine::Instance().GetSystem<InputSystem>() : nullptr;
}

const Keyboard* TheKeyboard() {
    const InputSystem* input = RunningInput();
    return input ? input->keyboard() : nullptr;
}

const Mouse* TheMouse() {
    const InputSystem* input = RunningInput();
    return input ? input->mouse() : nullptr;
}

const Touchscreen* TheTouchscreen() {
    const InputSystem* input = RunningInput();
    return input ? input->touchscreen() : nullptr;
}

const ButtonControl* MouseButtonControl(int button) {
    const Mouse* mouse = TheMouse();
    // The range is checked before the cast, since the number comes straight from the caller and
    // would otherwise pick a button that is not there. So GetMouseButton(3) is false, like a
    // missing mouse.
    if (!mouse || button < 0 || button > 2) {
        return nullptr;
    }
    return &mouse->button(static_cast<MouseButton>(button));
}

}  // namespace

bool Input::GetKey(Key key) {
    const Keyboard* k = TheKeyboard();
    return k && k->key(key).isPressed;
}

bool Input::GetKeyDown(Key key) {
    const Keyboard* k = TheKeyboard();
    return k && k->key(key).wasPressedThisFrame;
}

bool Input::GetKeyUp(Key key) {
    const Keyboard* k = TheKeyboard();
    return k && k->key(key).wasReleasedThisFrame;
}

bool Input::anyKey() {
    const Keyboard* k = TheKeyboard();
    const Mouse* m = TheMouse();
    // Each device is tested on its own, so a missing keyboard does not hide the mouse buttons, nor
    // the reverse.
    return (k && k->anyKeyPressed()) ||
           (m && (m->leftButton().isPressed || m->rightButton().isPressed ||
                  m->middleButton().isPressed));
}

bool Input::anyKeyDown() {
    const Keyboard* k = TheKeyboard();
    const Mouse* m = TheMouse();
    return (k && k->anyKeyPressedThisFrame()) ||
           (m && (m->leftButton().wasPressedThisFrame || m->rightButton().wasPressedThisFrame ||
                  m->middleButton().wasPressedThisFrame));
}

std::string_view Input::inputString() {
    const Keyboard* k = TheKeyboard();
    // The result is a view that does not own its characters; copy it into a string to keep the
    // text for later.
    return k ? std::string_view(k->text()) : std::string_view();
}

bool Input::GetMouseButton(int button) {
    const ButtonControl* b = MouseButtonControl(button);
    return b && b->isPressed;
}

bool Input::GetMouseButtonDown(int button) {
    const ButtonControl* b = MouseButtonControl(button);
    return b && b->wasPressedThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
    const ButtonControl* b = MouseButtonControl(button);
    return b && b->wasReleasedThisFrame;
}

Vector3 Input::mousePosition() {
    const Mouse* m = TheMouse();
    return m ? Vector3{m->position(), 0.0f} : Vector3{0.0f};
}

Vector2 Input::mouseScrollDelta() {
    const Mouse* m = TheMouse();
    return m ? m->scroll() : Vector2{0.0f};
}

float Input::GetAxis(std::string_view name) {
    const InputSystem* input = RunningInput();
    return input ? input->GetAxis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const InputSystem* input = RunningInput();
    return input ? input->GetAxisRaw(name) : 0.0f;
}

int Input::touchCount() {
    const Touchscreen* t = TheTouchscreen();
    // The cast gives a signed count, which matches the int index GetTouch takes.
    return t ? static_cast<int>(t->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const Touchscreen* t = TheTouchscreen();
    // Rejecting negative indices here keeps the later cast to size_t from turning -1 into a huge
    // index.
    if (!t || index < 0 || index >= static_cast<int>(t->touches().size())) {
        return Touch{};
    }
    return t->touches()[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
    const Touchscreen* t = TheTouchscreen();
    // Returned by value, so a caller can go on looping over its list whatever happens to the
    // screen's own.
    return t ? t->touches() : std::vector<Touch>{};
}

bool Input::touchSupported() {
    // Tells whether a touchscreen device is present now, not whether anything is touching it.
    return TheTouchscreen() != nullptr;
}

Vector3 Input::acceleration() {
    const InputSystem* input = RunningInput();
    const Accelerometer* a = input ? input->accelerometer() : nullptr;
    return a ? a->acceleration() : Vector3{0.0f};
}

}  // namespace engine
