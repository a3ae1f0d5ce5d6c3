/*
 * Looks up a minimap blip by comparing lower-cased copies of the names, so "PLAYER" finds
 * "Player". The result points into the blips list, so it is valid only until that list changes.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"

#include <algorithm>
#include <cctype>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {
namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values, so each char passes through unsigned char
    // first.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

const MinimapBlip* MinimapSettings::GetBlip(std::string_view blipName) const {
    const std::string wanted = Lower(blipName);
    for (const MinimapBlip& blip : blips) {
        if (Lower(blip.name) == wanted) {
            return &blip;
        }
    }
    Logger::LogWarning(*this,
                       "The blip \"" + std::string(blipName) +
                           "\" was not found! Please ensure that it exists in the blip list.");
    return nullptr;
}

}  // namespace VOXA
