/*
 * Provides the shared behaviour of a settings entry: the buttons, the labels and the index
 * arithmetic. Both buttons and the first display go through the virtual SelectOption, so a
 * subclass overrides that one method, calls Step for the new index and SetValue for the text.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsEntryUI.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

namespace VOXA {

void GameSettingsEntryUI::Start() {
    // Guards the listeners against a second Start; with two on a button, one click would step
    // twice.
    if (!_bound) {
        _bound = true;
        // The callbacks hold a reference and check it, since a button may outlive its entry.
        const engine::Ref<GameSettingsEntryUI> self(*this);
        if (engine::Button* button = next.get()) {
            button->onClick.AddListener([self] {
                if (GameSettingsEntryUI* entry = self.get()) {
                    entry->SelectOption(1);
                }
            });
        }
        if (engine::Button* button = previous.get()) {
            button->onClick.AddListener([self] {
                if (GameSettingsEntryUI* entry = self.get()) {
                    entry->SelectOption(-1);
                }
            });
        }
    }
    // An empty title leaves the label alone, so a subclass can supply its own text.
    if (!title.empty()) {
        SetTitle(title);
    }
    SelectOption(0);
}

// With five options, stepping +1 from index 4 gives 0 with loop and stays at 4 without. The bound
// passed on differs, count when wrapping and count - 1 when holding. For an empty list the result
// is 0, which is not a usable index, so the caller must check.
int GameSettingsEntryUI::Step(int index, int direction, int count) const {
    if (count <= 0) {
        return 0;
    }
    return loop ? Helpers::GeneralHelper::ValidateIndex(index + direction, 0, count, true)
                : Helpers::GeneralHelper::ValidateIndex(index + direction, 0, count - 1, false);
}

void GameSettingsEntryUI::SetTitle(const std::string& text) {
    if (engine::Text* label = titleText.get()) {
        label->SetText(text);
    }
}

void GameSettingsEntryUI::SetValue(const std::string& text) {
    if (engine::Text* label = valueText.get()) {
        label->SetText(text);
    }
}

std::string GameSettingsEntryUI::ValueShown() const {
    const engine::Text* label = valueText.get();
    return label ? label->text() : std::string();
}

void GameSettingsEntryUI::RemapReferences(const engine::ObjectRemap& remap) {
    titleText = remap.Remap(titleText);
    valueText = remap.Remap(valueText);
    next = remap.Remap(next);
    previous = remap.Remap(previous);
}

}  // namespace VOXA
