#pragma once
// The running application's settings and state, kept as plain values: the folder the game
// keeps its files in, the platform, the frame-rate target, focus and pause, and the quit
// request. The main loop sets focus/pause, delivers the matching callbacks and reads the quit
// request; this class only keeps the state. Main thread only.
#include <filesystem>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class Application {
public:
    // The persistent data folder, created on first use: $BIKERACE_DATA_DIR when set, else
    // $XDG_DATA_HOME/bikerace, else ~/.local/share/bikerace. SetPersistentDataPath overrides
    // it (the Android start-up passes the app's storage folder; tests a temporary folder).
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    // Where the folder is by the environment alone; nothing is created.
    static std::filesystem::path DefaultPersistentDataPath();

    // The platform built for; settable so that tests can play a phone.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static bool isEditor() { return false; }

    // Frames per second the loop aims at; -1 (the default) is the platform's own rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // How much of each frame background loads may take; a platform hint, kept as given.
    static int backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(int priority);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static bool isFocused();
    static void SetFocused(bool focused);
    static bool isPaused();
    static void SetPaused(bool paused);

    // Asks the main loop to end after the current frame; Quit is the game's name for it.
    static void Quit() { RequestQuit(); }
    static void RequestQuit();
    static bool quitRequested();

    // Every value back to its start-up default; the persistent folder is resolved again.
    static void ResetToDefaults();
};

}  // namespace engine
