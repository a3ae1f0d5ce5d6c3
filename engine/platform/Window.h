#pragma once
// The game's window over SDL2, with its OpenGL 3.3 core context (or OpenGL ES 3.0, the phones'
// API, when asked): landscape 1280x720 by default,
// resizable, high-DPI aware, vsync off (the frame pacer holds the rate). PumpEvents feeds the
// keyboard, mouse, game controllers (names, rumble), touch and the accelerometer into the
// running engine's input system, keeps Screen's size at the drawable size, and passes focus
// and pause on to the engine. One window at a time; no SDL type leaves this file's source.
#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Bike Race";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool highDpi = true;
    // Hidden windows still render (screenshots, benchmarks).
    bool visible = true;
    // An OpenGL ES 3.0 context instead of desktop OpenGL 3.3 core.
    bool gles = false;
};

class Window {
public:
    // Null, with the reason in error, when there is no display or no context of the asked API.
    static std::unique_ptr<Window> Open(const WindowSettings& settings,
                                        std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending platform event; false once the window was asked to close.
    bool PumpEvents();
    void SwapBuffers();

    // SDL's video driver in use ("x11", "wayland", "offscreen", ...).
    std::string driverName() const;
    void SetTitle(const std::string& title);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
