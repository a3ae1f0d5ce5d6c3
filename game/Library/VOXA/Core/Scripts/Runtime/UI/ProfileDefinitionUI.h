#pragma once
// The widgets that show a racer's profile: the name, the country's flag and the avatar. Part of
// the widgets that show a racer (a race-board row, a results card).
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"

namespace VOXA {

struct ProfileDefinition;

struct ProfileDefinitionUI {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> country;
    engine::Ref<engine::Image> avatar;
    NameDisplayMode nameFormat = NameDisplayMode::FullName;

    // The profile's name in nameFormat; "NO NAME" for an empty definition.
    void UpdateUI(const ProfileDefinition* profile) const;

    void RemapReferences(const engine::ObjectRemap& remap) {
        nameText = remap.Remap(nameText);
        country = remap.Remap(country);
        avatar = remap.Remap(avatar);
    }
};

}  // namespace VOXA
