/*
 * Fills in one target row and switches its colours. Setup has to run before Highlight can recolour
 * the labels, since it is what collects the row's texts in _texts.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"

namespace VOXA {

void TargetScoreEntry::Setup(const TargetScoreIcon* targetIcon, const std::string& value) {
    // Cleared first so that a second Setup doesn't list the same texts twice.
    _texts.clear();
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
        _texts.emplace_back(*text);
    }
    if (engine::Text* label = valueText.get()) {
        label->SetText(value);
    }
    if (targetIcon != nullptr) {
        if (engine::Text* label = nameText.get()) {
            label->SetText(targetIcon->name);
        }
        if (engine::Image* image = icon.get()) {
            image->SetSprite(targetIcon->icon);
            image->SetColor(targetIcon->color);
            image->SetEnabled(true);
        }
    }
    // Comes last because it needs the texts gathered above; it also puts the row in normalColor,
    // whatever colours the prefab had.
    Highlight(false);
}

void TargetScoreEntry::Highlight(bool on) {
    _highlighted = on;
    RaceBoardEntry::SetColor(on ? highlightColor : normalColor, highlightGraphic.get(), _texts);
}

void TargetScoreEntry::RemapReferences(const engine::ObjectRemap& remap) {
    icon = remap.Remap(icon);
    nameText = remap.Remap(nameText);
    valueText = remap.Remap(valueText);
    highlightGraphic = remap.Remap(highlightGraphic);
    // The collected texts need remapping as well, since Highlight colours the row through them.
    for (engine::Ref<engine::Text>& text : _texts) {
        text = remap.Remap(text);
    }
}

}  // namespace VOXA
