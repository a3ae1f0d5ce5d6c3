#pragma once
// The screen (or window) settings as plain values: size, density, full-screen flag, the list
// of offered resolutions, orientation and sleep time-out. The window layer applies them and
// writes back what the device reports; game code reads them. Main thread only.
#include <vector>

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    // 1280 x 720 windowed until set: a phone held sideways.
    static int width();
    static int height();
    // Ignored, with a warning, when a size is not positive.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // The display's own mode (what the current window is shown on).
    static Resolution currentResolution();
    static void SetCurrentResolution(const Resolution& resolution);
    // The modes offered in settings screens, smallest first.
    static std::vector<Resolution> resolutions();
    static void SetResolutions(std::vector<Resolution> resolutions);

    static float dpi();
    static void SetDpi(float dotsPerInch);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Seconds before the device dims, or a SleepTimeout value; SystemSetting by default.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void ResetToDefaults();
};

}  // namespace engine
