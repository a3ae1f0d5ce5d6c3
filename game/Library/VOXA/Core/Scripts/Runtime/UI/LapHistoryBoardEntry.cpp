/*
 * Formats a lap number and a time through UIHelper and writes them into the row's two labels.
 * LapHistoryBoard calls Setup right after it makes the row.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoardEntry.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"

namespace VOXA {

void LapHistoryBoardEntry::Setup(int lap, float time) {
    using Helpers::UIHelper;
    // Either label may be unset; the other is still written.
    if (engine::Text* label = lapText.get()) {
        label->SetText(UIHelper::FormatLapText(lap, NumberDisplayMode::Single, -1.0f));
    }
    if (engine::Text* label = timeText.get()) {
        label->SetText(UIHelper::FormatTimeText(time, TimeFormat::MinSecMs, false));
    }
}

void LapHistoryBoardEntry::RemapReferences(const engine::ObjectRemap& remap) {
    lapText = remap.Remap(lapText);
    timeText = remap.Remap(timeText);
}

}  // namespace VOXA
