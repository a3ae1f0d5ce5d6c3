#include "game/Library/Torvel/Scripts/Utils/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Mek {

bool GameSettings::IsMobilePlatform() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

const Settings& B::settings() {
    // Re-read whenever the cache is empty (resources can be cleared between engines).
    static std::shared_ptr<Settings> cached;
    static const Settings fallback{};
    if (!cached) {
        cached = engine::Resources::Load<Settings>("Settings");
    }
    if (!cached) {
        return fallback;
    }
    return *cached;
}

}  // namespace Mek
