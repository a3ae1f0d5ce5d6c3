#pragma once
// The interface sounds the menus ask for, played by the racing kit's audio manager in its UI
// group (through the pause), the button click being the kit's UI settings' key. Without an
// audio manager they play nothing. Tests may put a recorder in place of either call.
#include <functional>
#include <string>

struct UISounds {
    // Plays the one-shot sound registered under the key (the audio manager when unset).
    static inline std::function<void(const std::string& key)> Play;
    // The button-click sound key (the kit's UI settings when unset).
    static inline std::function<std::string()> ButtonClickSound;

    static void PlaySound(const std::string& key);
    static void PlayButtonClick();
};
