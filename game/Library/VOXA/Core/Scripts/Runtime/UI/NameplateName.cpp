/*
 * Writes the bound racer's name into a label on each Refresh. The regular UpdateUI is empty, so a
 * name that changes later shows only after another Refresh.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NameplateName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"

namespace VOXA {

void NameplateName::Refresh() {
    engine::Text* label = text ? text.get() : GetComponent<engine::Text>();
    if (const VOXAEntity* entity = Entity(); label != nullptr && entity != nullptr) {
        label->SetText(DisplayName(*entity));
    }
}

void NameplateName::RemapReferences(const engine::ObjectRemap& remap) {
    EntityUIComponent::RemapReferences(remap);
    text = remap.Remap(text);
}

std::string NameplateName::DisplayName(const VOXAEntity& entity) {
    // The entity caches its definer once initialised; a plate bound earlier looks it up.
    const ProfileDefiner* definer = entity.ProfileDefiner();
    if (definer == nullptr) {
        definer = entity.GetComponent<ProfileDefiner>();
    }
    // Both the definer and its definition may be absent; either case drops through to the object's
    // name.
    if (definer != nullptr && definer->definition) {
        const ProfileDefinition& profile = *definer->definition;
        std::string name = profile.firstName;
        if (!profile.lastName.empty()) {
            // The space goes in only between two parts: "A" and "B" give "A B", while an empty
            // first name gives just "B".
            name += (name.empty() ? "" : " ") + profile.lastName;
        }
        if (!name.empty()) {
            return name;
        }
    }
    // Also reached when both profile names are empty, so a plate does not go blank over an
    // unfilled profile.
    return entity.gameObject().name();
}

}  // namespace VOXA
