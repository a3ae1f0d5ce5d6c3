// Input processing per frame with every device connected: keyboard, mouse, touchscreen,
// accelerometer, on-screen controls and four gamepads; the "InputActions" definition live in
// the gameplay mode and its UI map too (every map evaluated), the input manager republishing
// the actions and the player's input listening. Each frame queues a few key, stick, trigger and
// mouse events, as a rider's hands would, then the input system applies them and evaluates
// every action. Target: under 5 us a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"

namespace {

void BM_InputFrameWithEveryDevice(benchmark::State& state) {
    engine::Engine engine;
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    engine::Log::SetEnabled(false);
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    input.AddKeyboard();
    input.AddMouse();
    input.AddTouchscreen();
    input.AddAccelerometer();
    engine::OnScreenControls& screen = input.AddOnScreenControls();
    engine::Gamepad* pads[4] = {
        &input.AddGamepad("Xbox One Controller"), &input.AddGamepad("PS4 Controller"),
        &input.AddGamepad("PS5 Controller"), &input.AddGamepad("Generic Pad")};
    engine::GameObject& object = engine::GameObject::Create("Input");
    auto& manager = object.AddComponent<VOXA::InputManager>();
    object.AddComponent<VOXA::PlayerVehicleInput>();
    if (manager.Actions() == nullptr) {
        state.SkipWithError("the input definition could not be loaded");
        return;
    }
    manager.SetInputMode(VOXA::InputMode::Tutorial);  // Vehicle and UI
    manager.Actions()->Camera().Enable();             // and the camera: every map live

    int frame = 0;
    for (auto _ : state) {
        const bool down = (frame / 8) % 2 == 0;
        const float wave = static_cast<float>(frame % 50) / 50.0f;
        input.QueueEvent(engine::KeyEvent{engine::Key::W, down});
        input.QueueEvent(engine::KeyEvent{engine::Key::A, !down});
        input.QueueEvent(engine::GamepadAxisEvent{pads[frame % 4]->deviceId(),
                                                  engine::GamepadAxis::LeftStickX, wave - 0.5f});
        input.QueueEvent(engine::GamepadAxisEvent{pads[frame % 4]->deviceId(),
                                                  engine::GamepadAxis::RightTrigger, wave});
        input.QueueEvent(engine::MouseMoveEvent{{100.0f + wave * 50.0f, 200.0f}});
        screen.SetValue("<Gamepad>/leftTrigger", down ? 0.0f : 0.5f);
        input.OnFrameStart();
        ++frame;
    }
    state.SetLabel("every map of the definition live, 9 devices");
}
BENCHMARK(BM_InputFrameWithEveryDevice);

}  // namespace
