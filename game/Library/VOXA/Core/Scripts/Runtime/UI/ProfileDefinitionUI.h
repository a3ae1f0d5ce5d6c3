#pragma once
// The widgets that show a racer's profile: the name, the country's flag and the avatar. Part of
// the widgets that show a racer (a race-board row, a results card).
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VOXA {

struct ProfileDefinitionUI {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> country;
    engine::Ref<engine::Image> avatar;

    void RemapReferences(const engine::ObjectRemap& remap) {
        nameText = remap.Remap(nameText);
        country = remap.Remap(country);
        avatar = remap.Remap(avatar);
    }
};

}  // namespace VOXA
