/*
 * Gathers a row's labels and layout parts when an entity is bound, then colours and shows or hides
 * the row through those stored references. Until BindElements has run the label list is empty, so
 * colouring reaches only the background. UpdateEntry refreshes the inherited widgets before the
 * colours, while ToggleVisible works apart from both and acts only on a change of state.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

namespace VOXA {

void RaceBoardEntry::BindElements(VOXAEntity* e) {
    EntityUIController::BindElements(e);
    // Binding again starts from an empty list, so no label is stored twice.
    _texts.clear();
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
        _texts.emplace_back(*text);
    }
    _layoutElement = GetComponent<engine::LayoutElement>();
    _canvasGroup =
        Extensions::ComponentExtensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
}

void RaceBoardEntry::UpdateEntry() {
    RefreshUI();
    UpdateEntryColor();
}

void RaceBoardEntry::UpdateEntryColor() {
    // Without the test on entity, an unbound row would match a missing focus, null against null,
    // and take the player colours.
    const bool focused = entity && entity.get() == Helpers::GeneralHelper::GetFocusedEntity();
    SetColor(focused ? playerColor : opponentColor, backgroundImage.get(), _texts);
}

void RaceBoardEntry::SetColor(const EntryColor& color, engine::Graphic* graphic,
                              const std::vector<engine::Ref<engine::Text>>& texts) {
    if (graphic != nullptr) {
        graphic->SetColor(color.backgroundColor);
    }
    for (const engine::Ref<engine::Text>& text : texts) {
        if (engine::Text* label = text.get()) {
            label->SetColor(color.textColor);
        }
    }
}

void RaceBoardEntry::ToggleVisible(bool visible) {
    if (_visible == visible) {
        return;
    }
    _visible = visible;
    if (engine::LayoutElement* element = _layoutElement.get()) {
        // The object stays active here and is only taken out of the layout and faded to alpha 0; a
        // row without a layout element is deactivated as a whole below.
        element->ignoreLayout = !visible;
        if (engine::CanvasGroup* group = _canvasGroup.get()) {
            group->SetAlpha(visible ? 1.0f : 0.0f);
            group->SetBlocksRaycasts(visible);
        }
        return;
    }
    gameObject().SetActive(visible);
}

void RaceBoardEntry::RemapReferences(const engine::ObjectRemap& remap) {
    EntityUIController::RemapReferences(remap);
    backgroundImage = remap.Remap(backgroundImage);
    for (engine::Ref<engine::Text>& text : _texts) {
        text = remap.Remap(text);
    }
    _layoutElement = remap.Remap(_layoutElement);
    _canvasGroup = remap.Remap(_canvasGroup);
}

}  // namespace VOXA
