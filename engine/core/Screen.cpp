/*
 * Holds the screen settings as plain values in one shared state that the static Screen methods
 * read and write. The code here passes nothing on to a display: a getter returns what was last
 * set, or the default. The window size, the current resolution and the resolution list are
 * separate, so setting one leaves the others alone.
 */
#include "engine/core/Screen.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    Resolution current{1920, 1080, 60};
    std::vector<Resolution> resolutions{
        {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}, {2560, 1440, 60}};
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

// Built on first use, so it is ready even when called during static initialisation elsewhere.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // A rejected size also leaves the full-screen flag unchanged: 0x720 with full screen on
    // changes nothing.
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: ignoring resolution " + std::to_string(width) + "x" +
                     std::to_string(height));
        return;
    }
    auto& state = State();
    state.width = width;
    state.height = height;
    state.fullScreen = fullScreen;
}

bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

Resolution Screen::currentResolution() {
    return State().current;
}
void Screen::SetCurrentResolution(const Resolution& resolution) {
    State().current = resolution;
}

// Returns a copy, so editing the result does not alter the stored list.
std::vector<Resolution> Screen::resolutions() {
    return State().resolutions;
}
void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    State().resolutions = std::move(resolutions);
}

float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dotsPerInch) {
    State().dpi = dotsPerInch;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

void Screen::ResetToDefaults() {
    // Assigning a fresh state restores the member initialisers, so a new field with an initialiser
    // is reset too.
    State() = ScreenState{};
}

}  // namespace engine
