/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into the engine's input
 * events, screen size and focus or pause calls. Open starts SDL and builds an Impl, which owns the
 * SDL handles and shuts SDL down when it is destroyed. PumpEvents drains the queue: window and
 * device changes are dealt with first, then input is queued on the running engine's InputSystem,
 * if there is one. Devices ties the two together, handing the keyboard, mouse, pads and
 * accelerometer to an input system the first time it is seen. Positions leave here in drawable
 * pixels with y pointing up.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlKeys.h"

namespace engine {
namespace {

// Rumble is asked for in spells this long and renewed by every change of speed.
constexpr Uint32 kRumbleMilliseconds = 60000;

// Goes by the controller type SDL has worked out. A type with no case here, an unknown one
// included, is judged by the controller's name, and a missing name counts as an empty one.
GamepadFamily FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return GamepadFamily::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return GamepadFamily::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
            return GamepadFamily::Nintendo;
        default: {
            const char* name = SDL_GameControllerName(controller);
            return GamepadFamilyFromName(name ? name : "");
        }
    }
}

// Returns false for an SDL button with no counterpart here and leaves button as it was, so callers
// may read it only after true. Face buttons map by place: SDL's A is South and its Y is North.
bool ButtonOf(Uint8 sdlButton, GamepadButton& button) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            button = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            button = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            button = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            button = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            button = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            button = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            button = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            button = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            button = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            button = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            button = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            button = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            button = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            button = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Divides by 32767 so that full positive travel gives exactly 1. The negative end reaches -32768,
// which would give about -1.00003, hence the clamp to -1. A stick pushed fully up reads -32768, is
// clamped to -1 and leaves as 1 once negated. As with ButtonOf, axis and value are set only when
// the result is true.
bool AxisOf(Uint8 sdlAxis, Sint16 raw, GamepadAxis& axis, float& value) {
    const float scaled = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            axis = GamepadAxis::LeftStickX;
            value = scaled;
            return true;
        // SDL's sticks read positive downwards; ours read positive up.
        case SDL_CONTROLLER_AXIS_LEFTY:
            axis = GamepadAxis::LeftStickY;
            value = -scaled;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            axis = GamepadAxis::RightStickX;
            value = scaled;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            axis = GamepadAxis::RightStickY;
            value = -scaled;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            axis = GamepadAxis::LeftTrigger;
            value = scaled;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            axis = GamepadAxis::RightTrigger;
            value = scaled;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Owns every SDL handle of the window. Open fills it step by step, so each handle may still be
// null when the destructor runs after a failure. One may exist only after SDL_Init has succeeded,
// because the destructor calls SDL_Quit.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Open controllers by SDL joystick instance id, with their device id in `input`.
    struct Pad {
        SDL_GameController* controller;
        // The id the input system gave this pad, or 0 while it has none; PumpEvents drops the
        // events of a pad whose id is 0.
        int deviceId;
    };
    // Keyed by instance id, which stays with a pad while it is connected; the joystick index used
    // to open it can shift as others come and go.
    std::map<SDL_JoystickID, Pad> pads;
    SDL_Sensor* accelerometer = nullptr;
    // The input system the devices were given to; another engine gets them anew.
    InputSystem* input = nullptr;

    // Order matters: the devices and the context go before the window they were opened beside, and
    // SDL_Quit comes last because the calls above still need SDL running.
    ~Impl() {
        for (auto& [id, pad] : pads) {
            SDL_GameControllerClose(pad.controller);
        }
        if (accelerometer) {
            SDL_SensorClose(accelerometer);
        }
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    // Converts window units with y down to drawable pixels with y up; the two sizes differ on
    // high-DPI displays. With an 800x600 window over a 1600x1200 drawable, (100, 50) becomes (200,
    // 1200 - 50 * 2) = (200, 1100). The std::max calls keep a zero window size from dividing by
    // zero.
    Vector2 ToPixels(float x, float y) const {
        int w = 1, h = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        const float sx = static_cast<float>(pw) / static_cast<float>(std::max(w, 1));
        const float sy = static_cast<float>(ph) / static_cast<float>(std::max(h, 1));
        return Vector2{x * sx, static_cast<float>(ph) - y * sy};
    }

    void UpdateScreen() const {
        int pw = 1, ph = 1;
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        // The desktop-fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test
        // covers both kinds of fullscreen.
        Screen::SetResolution(pw, ph, (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
    }

    // Adds the pad to the system as a new gamepad and records the id it gets. It adds one on every
    // call, so it must run once for each pad and input system.
    void GivePad(InputSystem& system, Pad& pad) {
        const char* name = SDL_GameControllerName(pad.controller);
        Gamepad& device = system.AddGamepad(name ? name : "Gamepad", FamilyOf(pad.controller));
        SDL_GameController* controller = pad.controller;
        // The lambda keeps the controller pointer itself, not the Pad, and so depends on the
        // controller staying open. Speeds are expected in 0 to 1: 0.5 becomes 32768, while
        // anything above 1 would wrap in the cast to Uint16. When both round to zero the duration
        // is 0 as well, which stops the motors.
        device.SetRumbleOutput([controller](float low, float high) {
            const auto lowSpeed = static_cast<Uint16>(std::lround(low * 65535.0f));
            const auto highSpeed = static_cast<Uint16>(std::lround(high * 65535.0f));
            SDL_GameControllerRumble(controller, lowSpeed, highSpeed,
                                     lowSpeed || highSpeed ? kRumbleMilliseconds : 0);
        });
        pad.deviceId = device.deviceId();
    }

    // Makes sure the running engine's input system has this window's devices.
    InputSystem* Devices() {
        if (!Engine::Exists()) {
            return nullptr;
        }
        InputSystem* system = Engine::Instance().GetSystem<InputSystem>();
        // The usual way out: the system already has the devices, or the engine has no input system
        // and there is nothing to give them to.
        if (!system || system == input) {
            return system;
        }
        // Remembered so that the next call returns early; without it every pump would add the pads
        // and the accelerometer again. Keyboard and mouse are added only if the system has none
        // yet.
        input = system;
        if (!system->keyboard()) {
            system->AddKeyboard();
        }
        if (!system->mouse()) {
            system->AddMouse();
        }
        for (auto& entry : pads) {
            GivePad(*system, entry.second);
        }
        if (accelerometer) {
            const char* name = SDL_SensorGetName(accelerometer);
            system->AddAccelerometer(name ? name : "Accelerometer");
        }
        return system;
    }

    void OpenPad(int joystickIndex) {
        SDL_GameController* controller = SDL_GameControllerOpen(joystickIndex);
        if (!controller) {
            Log::Warning(std::string("Window: could not open a game controller: ") +
                         SDL_GetError());
            return;
        }
        const SDL_JoystickID instance =
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a pad that is already open returns the same controller with its reference count
        // raised, so the close here undoes only the open above and the stored pointer stays valid.
        if (pads.count(instance)) {
            SDL_GameControllerClose(controller);  // already open (SDL reports pads twice at start)
            return;
        }
        Pad& pad = pads[instance] = Pad{controller, 0};
        // The pad is stored even when no engine is running; Devices then hands it over once an
        // input system appears.
        if (InputSystem* system = Devices()) {
            GivePad(*system, pad);
        }
    }

    // Takes an instance id, unlike OpenPad, which takes a joystick index. An id that was never
    // stored is ignored.
    void ClosePad(SDL_JoystickID instance) {
        const auto found = pads.find(instance);
        if (found == pads.end()) {
            return;
        }
        // The device id means something only to the system that issued it. Comparing pointers
        // before the call also keeps input from being followed once another system has taken its
        // place. The device goes before the controller is closed, because its rumble output uses
        // that controller.
        if (input && Engine::Exists() && Engine::Instance().GetSystem<InputSystem>() == input) {
            input->RemoveDevice(found->second.deviceId);
        }
        SDL_GameControllerClose(found->second.controller);
        pads.erase(found);
    }

    // Takes the first accelerometer SDL lists and looks no further, even if opening it fails. In
    // that case the pointer stays null, which the code using it checks for.
    void OpenAccelerometer() {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer = SDL_SensorOpen(i);
                return;
            }
        }
    }

    int PadDevice(SDL_JoystickID instance) const {
        const auto found = pads.find(instance);
        return found == pads.end() ? 0 : found->second.deviceId;
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is a complete type, since destroying the unique_ptr has to delete it.
Window::~Window() = default;

// Returns null on failure and, if error is not null, writes the reason there. Hints come before
// SDL_Init and GL attributes before the window is created, because SDL reads them at those points.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<Window> {
        if (error) {
            *error = why;
        }
        return nullptr;
    };
    // Touches must not move the mouse, nor the mouse make touches: the input system does that.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With no Wayland session, do not let SDL probe for one (it complains on the console).
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) {
        // SDL tries the drivers in this order, so offscreen is reached only when X11 does not
        // start. That lets a hidden window open without a display, while the driver check below
        // turns a visible one away.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        // The message is copied before SDL_Quit, which may clear SDL's error text.
        const std::string why = std::string("SDL could not start: ") + SDL_GetError();
        SDL_Quit();
        return fail(why);
    }
    // Without a display SDL falls back to drivers that show nothing: fine for a hidden window
    // (screenshots), not for one a player is meant to see.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (settings.visible && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        return fail("no display (SDL has only its " + driver + " video driver)");
    }
    // From here on Impl's destructor cleans up, so the failure returns below do not call SDL_Quit
    // themselves as the ones above must.
    auto impl = std::make_unique<Impl>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // A width or height of 0 or less is raised to 1.
    impl->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!impl->window) {
        return fail(std::string("no window: ") + SDL_GetError());
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        return fail(std::string(settings.gles ? "no OpenGL ES 3.0 context: "
                                              : "no OpenGL 3.3 core context: ") +
                    SDL_GetError());
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // No waiting for vertical sync, so SwapBuffers does not set the pace of the main loop.
    SDL_GL_SetSwapInterval(0);
    // Must come before the first call to Devices, which hands over the accelerometer only when it
    // meets a new input system.
    impl->OpenAccelerometer();
    impl->UpdateScreen();
    SDL_DisplayMode mode;
    // Display 0 is asked, whichever display the window is on. SDL gives a refresh rate of 0 when
    // it does not know it, and 60 is used then.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        Screen::SetCurrentResolution(
            {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    }
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// Returns false if a quit event was in the queue, after still handling the rest of the queue. The
// answer is not remembered: the next call starts from true again, so the caller has to act on it
// at once.
bool Window::PumpEvents() {
    Impl& impl = *impl_;
    // Done before the loop so that a new engine receives the pads already open. OpenPad's own call
    // to Devices then finds the system known and adds just the new pad.
    InputSystem* input = impl.Devices();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    // SDL sends this for every change of size, whether made by the user or by the
                    // program, while its RESIZED event leaves out the latter.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        impl.UpdateScreen();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (Engine::Exists()) {
                            Engine::Instance().SendApplicationFocus(event.window.event ==
                                                                    SDL_WINDOWEVENT_FOCUS_GAINED);
                        }
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                        if (Engine::Exists()) {
                            Engine::Instance().SendApplicationPause(event.window.event ==
                                                                    SDL_WINDOWEVENT_MINIMIZED);
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                if (Engine::Exists()) {
                    Engine::Instance().SendApplicationPause(event.type ==
                                                            SDL_APP_WILLENTERBACKGROUND);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device, which is a joystick index; for a removed one it is an
                // instance id, the key of pads.
                impl.OpenPad(event.cdevice.which);
                input = impl.Devices();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                impl.ClosePad(event.cdevice.which);
                break;
            default:
                break;
        }
        // Without an input system the event is dropped, not kept for later. The switch above has
        // already run, so window and device changes still take effect.
        if (!input) {
            continue;
        }
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats sent while a key is held are skipped, so one press queues one down and
                // one up event.
                if (!event.key.repeat) {
                    input->QueueEvent(KeyEvent{sdl::KeyFromScancode(event.key.keysym.scancode),
                                               event.type == SDL_KEYDOWN});
                }
                break;
            case SDL_TEXTINPUT:
                input->QueueEvent(TextEvent{event.text.text});
                break;
            case SDL_MOUSEMOTION:
                input->QueueEvent(MouseMoveEvent{impl.ToPixels(
                    static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                MouseButton button = MouseButton::Left;
                if (event.button.button == SDL_BUTTON_RIGHT) {
                    button = MouseButton::Right;
                } else if (event.button.button == SDL_BUTTON_MIDDLE) {
                    button = MouseButton::Middle;
                } else if (event.button.button != SDL_BUTTON_LEFT) {
                    // Leaves the outer switch, so buttons other than these three queue nothing.
                    break;
                }
                input->QueueEvent(
                    MouseButtonEvent{button, event.type == SDL_MOUSEBUTTONDOWN,
                                     impl.ToPixels(static_cast<float>(event.button.x),
                                                   static_cast<float>(event.button.y))});
                break;
            }
            case SDL_MOUSEWHEEL:
                // The precise values keep fractions of a notch from smooth wheels and touchpads,
                // which the whole-number fields would lose.
                input->QueueEvent(
                    MouseWheelEvent{Vector2{event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                GamepadButton button;
                // The id is tested first, so events from pads without a device stop here. button
                // has no value until ButtonOf returns true.
                if (const int id = impl.PadDevice(event.cbutton.which);
                    id && ButtonOf(event.cbutton.button, button)) {
                    input->QueueEvent(
                        GamepadButtonEvent{id, button, event.type == SDL_CONTROLLERBUTTONDOWN});
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                GamepadAxis axis;
                float value = 0.0f;
                if (const int id = impl.PadDevice(event.caxis.which);
                    id && AxisOf(event.caxis.axis, event.caxis.value, axis, value)) {
                    input->QueueEvent(GamepadAxisEvent{id, axis, value});
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The touchscreen is added at the first touch rather than in Devices, so a system
                // that never sees a finger never has one.
                if (!input->touchscreen()) {
                    input->AddTouchscreen();
                }
                int pw = 1, ph = 1;
                SDL_GL_GetDrawableSize(impl.window, &pw, &ph);
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
                // Finger positions run from 0 to 1 with y down, so they are scaled straight to the
                // drawable without ToPixels. On a 1600x1200 drawable, (0.25, 0.1) becomes (400,
                // 0.9 * 1200) = (400, 1080).
                const Vector2 position{event.tfinger.x * static_cast<float>(pw),
                                       (1.0f - event.tfinger.y) * static_cast<float>(ph)};
                input->QueueEvent(TouchEvent{static_cast<std::int64_t>(event.tfinger.fingerId),
                                             phase, position, event.tfinger.pressure});
                break;
            }
            case SDL_SENSORUPDATE:
                // Compares instance ids so that readings from any other sensor are not taken for
                // acceleration.
                if (impl.accelerometer &&
                    event.sensor.which == SDL_SensorGetInstanceID(impl.accelerometer)) {
                    const float* d = event.sensor.data;
                    // SDL reports metres per second squared; the division turns them into
                    // multiples of standard gravity, so 9.80665 becomes 1.
                    input->QueueEvent(
                        AccelerationEvent{Vector3{d[0], d[1], d[2]} / SDL_STANDARD_GRAVITY});
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

// Gives the driver SDL actually chose, such as x11 or offscreen, or an empty string when SDL has
// none running.
std::string Window::driverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

}  // namespace engine
