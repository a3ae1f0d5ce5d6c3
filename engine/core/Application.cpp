/*
 * Holds the application-wide settings and flags in one state object that the static accessors read
 * and write. The setters mostly just store a value for other code to read; only the data path does
 * more, as its folder is created when it is set or first asked for. ResetToDefaults replaces the
 * whole state at once.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The platform is fixed at compile time; a target that matches none of the tests counts as Linux.
constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

struct ApplicationState {
    std::optional<std::filesystem::path> dataPath;  // resolved (and created) on first use
    RuntimePlatform platform = BuildPlatform();
    int targetFrameRate = -1;
    bool runInBackground = false;
    int backgroundLoadingPriority = 2;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

// A function-local static is built on first call, so it can be used during the start-up of other
// static objects too.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// A variable set to an empty string counts as unset, so the caller moves on to its next choice.
// The value is copied because later changes to the environment may invalidate the pointer.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

// Tries the sources from most to least specific. BIKERACE_DATA_DIR is used exactly as given, with
// no subfolder added; HOME=/home/rider gives /home/rider/.local/share/bikerace. It only works out
// the path and creates nothing.
std::filesystem::path Application::DefaultPersistentDataPath() {
    if (const auto folder = Environment("BIKERACE_DATA_DIR")) {
        return *folder;
    }
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const auto dataHome = Environment("XDG_DATA_HOME");
        dataHome && std::filesystem::path(*dataHome).is_absolute()) {
        return std::filesystem::path(*dataHome) / "bikerace";
    }
    if (const auto home = Environment("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "bikerace";
    }
    std::error_code error;
    // The error_code form does not throw on failure but returns an empty path, which leaves the
    // relative folder "bikerace".
    const std::filesystem::path here = std::filesystem::current_path(error);
    Log::Warning("Application: no BIKERACE_DATA_DIR, XDG_DATA_HOME or HOME; keeping data in " +
                 (here / "bikerace").string());
    return here / "bikerace";
}

std::filesystem::path Application::persistentDataPath() {
    auto& state = State();
    // Resolved once and then kept, so later changes to the environment have no effect until
    // ResetToDefaults.
    if (!state.dataPath) {
        state.dataPath = DefaultPersistentDataPath();
        MakeDirectories(*state.dataPath);
    }
    return *state.dataPath;
}

// Replaces a path already resolved, but moves no files from the old folder.
void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    State().dataPath = folder;
    MakeDirectories(folder);
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
// Follows the stored platform, so after SetPlatform a desktop build can answer as a mobile one.
bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android ||
           State().platform == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::backgroundLoadingPriority() {
    return State().backgroundLoadingPriority;
}
void Application::SetBackgroundLoadingPriority(int priority) {
    State().backgroundLoadingPriority = priority;
}

bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

bool Application::isFocused() {
    return State().focused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}
bool Application::isPaused() {
    return State().paused;
}
void Application::SetPaused(bool paused) {
    State().paused = paused;
}

// Only raises a flag for others to poll; it stays up until ResetToDefaults.
void Application::RequestQuit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

// Also forgets the data path, which is resolved afresh on next use, and returns to the build's own
// platform.
void Application::ResetToDefaults() {
    State() = ApplicationState{};
}

}  // namespace engine
