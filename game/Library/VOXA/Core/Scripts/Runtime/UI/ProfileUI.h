#pragma once
// The widget of a racer's profile card (name, country, avatar), shown again at every bind.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileDefinitionUI.h"

namespace VOXA {

class ProfileUI : public EntityUIComponent {
public:
    ProfileDefinitionUI profileDefinitionUI;

    void Bind(VOXAEntity* entity) override;
    void UpdateUI() override {}
    void Refresh() override {}
    void Destroy() override {}

    void RemapReferences(const engine::ObjectRemap& remap) override {
        EntityUIComponent::RemapReferences(remap);
        profileDefinitionUI.RemapReferences(remap);
    }
};

}  // namespace VOXA
