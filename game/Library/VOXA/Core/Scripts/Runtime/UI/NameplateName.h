#pragma once
// The name-plate widget that shows the racer's name: its profile's first and last name, or the
// racer object's name when the profile has none.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

namespace VOXA {

class NameplateName : public EntityUIComponent {
public:
    // The label; the text on this object when not set.
    engine::Ref<engine::Text> text;

    void UpdateUI() override {}
    void Refresh() override;
    void Destroy() override {}
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static std::string DisplayName(const VOXAEntity& entity);
};

}  // namespace VOXA
