/*
 * Looks up a target score's icon by index in the UI settings, and reads an icon's fields from
 * JSON.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

const TargetScoreIcon* TargetScoreIcon::GetIcon(int index) {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr || index < 0) {
        return nullptr;
    }
    const std::vector<TargetScoreIcon>& icons = core->UISettings().targetScoreIcons;
    // With three icons, index 2 gives the last one and index 3 gives null. The pointer leads into
    // the settings' own list, so it holds only while that list is unchanged.
    return index < static_cast<int>(icons.size()) ? &icons[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

void ReadFrom(const engine::Json& json, TargetScoreIcon& icon) {
    engine::ReadInto(json, "name", icon.name);
    engine::ReadInto(json, "icon", icon.icon);
    AssetReaders::ReadColor(json, "color", icon.color);
}

}  // namespace VOXA
