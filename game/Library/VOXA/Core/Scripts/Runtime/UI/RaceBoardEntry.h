#pragma once
// One row of the race board: a HUD controller with a fixed racer carrying the competitor, drift,
// vehicle and profile widgets, coloured as the focused racer's row or a rival's. A hidden row
// takes no room in the board's layout and no clicks.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"

namespace VOXA {

class RaceBoardEntry : public EntityUIController {
public:
    EntryColor playerColor{{1.0f, 1.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    EntryColor opponentColor{{0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    engine::Ref<engine::Graphic> backgroundImage;

    RaceBoardEntry() { autoBindToFocusedEntity = false; }

    void BindElements(VOXAEntity* e) override;
    void UpdateEntry();
    void UpdateEntryColor();
    void ToggleVisible(bool visible);
    bool IsVisible() const { return _visible; }

    // The graphic takes the background colour, every label the text colour.
    static void SetColor(const EntryColor& color, engine::Graphic* graphic,
                         const std::vector<engine::Ref<engine::Text>>& texts);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::vector<engine::Ref<engine::Text>> _texts;
    engine::Ref<engine::LayoutElement> _layoutElement;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _visible = true;
};

}  // namespace VOXA
