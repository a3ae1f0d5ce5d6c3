#pragma once
// The interface sounds the menus ask for, played by the racing kit's audio manager in its UI
// group once the kit plugs its player in here; until then (or without an audio manager) they
// play nothing.
#include <functional>
#include <string>

struct UISounds {
    // Plays the one-shot sound registered under the key; set by the kit.
    static inline std::function<void(const std::string& key)> Play;
    // The kit's UI settings' button-click sound key; set by the kit.
    static inline std::function<std::string()> ButtonClickSound;

    static void PlaySound(const std::string& key) {
        if (Play && !key.empty()) {
            Play(key);
        }
    }
    static void PlayButtonClick() {
        if (ButtonClickSound) {
            PlaySound(ButtonClickSound());
        }
    }
};
