/*
 * Applies one entry's colours: the background colour to the graphic and the text colour to the
 * texts, passing over null pointers.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"

namespace VOXA {

void EntryColor::SetColor(engine::Graphic* graphic, const std::vector<engine::Text*>& texts) const {
    if (graphic != nullptr) {
        graphic->SetColor(backgroundColor);
    }
    for (engine::Text* text : texts) {
        if (text != nullptr) {
            text->SetColor(textColor);
        }
    }
}

}  // namespace VOXA
