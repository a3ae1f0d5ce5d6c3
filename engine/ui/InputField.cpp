/*
 * Holds the text of an entry field and passes every change through one path: Set validates,
 * stores, refreshes the label and then notifies. Typing and deleting build a new whole text and
 * send it through there, so the limit and content type hold for the full result. Focus is a
 * separate flag that gates keyboard input; clearing it is what raises onEndEdit, once per edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a letter's lead byte have 10 as their top two bits.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int Letters(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Listeners and references are copied along; focused_ is left out and takes its default. The
// references still point at the original's objects until RemapReferences runs.
InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      onSubmit(other.onSubmit),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

// Judges a letter by its first byte, given the text accepted before it.
bool InputField::Accepts(const std::string& sofar, char c) const {
    const auto u = static_cast<unsigned char>(c);
    // Single line: no control characters (multi-byte letters pass where letters may).
    if (u < 0x20 || u == 0x7F) {
        return false;
    }
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // A minus counts only in front: "5-3" becomes "53".
            return std::isdigit(u) || (c == '-' && sofar.empty());
        case ContentType::DecimalNumber:
            // Only the first point is kept: "1.2.3" becomes "1.23".
            return std::isdigit(u) || (c == '-' && sofar.empty()) ||
                   (c == '.' && sofar.find('.') == std::string::npos);
        case ContentType::Pin:
            return std::isdigit(u) != 0;
        case ContentType::Alphanumeric:
            return IsAsciiAlnum(c);
        case ContentType::Name:
            // Bytes from 0x80 up belong to non-ASCII letters, which names may contain.
            return u >= 0x80 || std::isalpha(u) || c == ' ' || c == '\'' || c == '-';
        case ContentType::EmailAddress:
            return IsAsciiAlnum(c) || std::string_view("@._-+").find(c) != std::string_view::npos;
    }
    return true;
}

std::string InputField::Validated(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // One letter: a lead byte and its continuation bytes.
        std::size_t end = i + 1;
        while (end < text.size() && IsContinuation(text[end])) {
            ++end;
        }
        const std::string_view letter = text.substr(i, end - i);
        i = end;
        // Counts accepted letters, so refused ones use up none of the limit: with limit 3 and Pin,
        // "a1b2c3d4" gives "123".
        if (characterLimit_ > 0 && Letters(out) >= characterLimit_) {
            break;
        }
        if (Accepts(out, letter.front())) {
            out += letter;
        }
    }
    return out;
}

void InputField::Set(std::string text, bool sendCallback) {
    std::string validated = Validated(text);
    // Compared after validation, so a keystroke that is refused raises no event.
    if (validated == text_) {
        return;
    }
    // Text and label are up to date before listeners run, so a listener that reads the field sees
    // the new value.
    text_ = std::move(validated);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Validates the present text again: a lower limit cuts it at the end and notifies listeners.
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    SetText(text_);
    // Needed even when the text stays the same, where Set returns early: a switch to or from
    // Password still changes what the label shows.
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        // One star per letter, not per byte, so a two-byte letter shows as one.
        label->SetText(contentType_ == ContentType::Password
                           ? std::string(static_cast<std::size_t>(Letters(text_)), '*')
                           : text_);
    }
    if (Graphic* hint = placeholder_.get()) {
        hint->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Set before the selection call, so that an activation coming back from it returns at once.
    focused_ = true;
    if (EventSystem* system = EventSystem::current();
        system && system->currentSelectedGameObject() != &gameObject() &&
        !system->alreadySelecting()) {
        system->SetSelectedGameObject(&gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the listeners run: one that deactivates the field again does not raise the
    // event twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    // Read-only stops the keyboard only; SetText still changes the text from code.
    if (!focused_ || readOnly_) {
        return;
    }
    SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) {
        return;
    }
    // One letter: its continuation bytes, then its lead byte.
    std::string shorter = text_;
    while (!shorter.empty() && IsContinuation(shorter.back())) {
        shorter.pop_back();
    }
    if (!shorter.empty()) {
        shorter.pop_back();
    }
    SetText(std::move(shorter));
}

void InputField::SubmitText() {
    if (!focused_) {
        return;
    }
    onSubmit.Invoke(text_);
    // Does nothing if an onSubmit listener has already ended the edit.
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        ActivateInputField();
    }
}

// The same submit event starts an edit when unfocused and finishes it when focused.
void InputField::OnSubmit(BaseEventData& /*eventData*/) {
    if (focused_) {
        SubmitText();
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Leaving without an end-of-edit event would lose what was typed for the listeners.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::RemapReferences(const ObjectRemap& remap) {
    // The base class remaps its own references first; then the label and placeholder follow to the
    // copied objects.
    Selectable::RemapReferences(remap);
    textComponent_ = remap.Remap(textComponent_);
    placeholder_ = remap.Remap(placeholder_);
}

}  // namespace engine
