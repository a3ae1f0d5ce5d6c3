/*
 * Fills one list entry from the caller's data and hooks the caller's callbacks to its selection
 * handler, skipping whichever widgets are not assigned.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SelectionItemEntry.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void SelectionItemEntry::Setup(const std::string& caption, const std::string& picture,
                               const engine::Color& color, bool isLocked,
                               std::function<void()> onSelect, std::function<void()> onClick) {
    // An empty caption keeps the text the label already has.
    if (engine::Text* label = text.get(); label && !caption.empty()) {
        label->SetText(caption);
    }
    if (engine::Image* picture_ = image.get()) {
        if (!picture.empty()) {
            picture_->SetSprite(picture);
        }
        // Set even without a picture, so a colour entry can be a plain tint.
        picture_->SetColor(color);
    }
    if (engine::GameObject* lock = locked.get()) {
        lock->SetActive(isLocked);
    }
    if (UISelectionHandler* handler = selectHandler.get()) {
        // An empty std::function throws when called, so it is not added. Nothing here removes
        // earlier listeners: call Setup once per entry.
        if (onSelect) {
            handler->onSelect.AddListener(std::move(onSelect));
        }
        if (onClick) {
            handler->onClick.AddListener(std::move(onClick));
        }
    }
}

void SelectionItemEntry::RemapReferences(const engine::ObjectRemap& remap) {
    text = remap.Remap(text);
    image = remap.Remap(image);
    locked = remap.Remap(locked);
    selectHandler = remap.Remap(selectHandler);
}

}  // namespace VOXA
