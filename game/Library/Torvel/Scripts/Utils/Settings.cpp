#include "game/Library/Torvel/Scripts/Utils/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Mek {

bool GameSettings::IsMobilePlatform() {
    // The engine's platform, which tests may set to play a phone.
    return engine::Application::isMobilePlatform();
}

void B::RegisterSettings() {
    if (!engine::Resources::Has("Settings")) {
        engine::Resources::Register<Settings>("Settings",
                                              [] { return std::make_shared<Settings>(); });
    }
}

const Settings& B::settings() {
    // Re-read whenever the cache is empty (resources can be cleared between engines).
    static std::shared_ptr<Settings> cached;
    static const Settings fallback{};
    if (!cached) {
        cached = engine::Resources::Load<Settings>("Settings");
    }
    if (!cached) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            engine::Log::Warning(
                "The vehicle package's \"Settings\" asset is not registered: built-in defaults are "
                "used");
        }
        return fallback;
    }
    return *cached;
}

}  // namespace Mek
