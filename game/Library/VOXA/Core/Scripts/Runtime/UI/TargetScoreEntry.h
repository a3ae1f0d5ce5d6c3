#pragma once
// One row of the target-score board: the target's icon and name, the result it asks for, and
// the highlight that marks the place the focused racer holds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"

namespace VOXA {

struct TargetScoreIcon;

class TargetScoreEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Graphic> highlightGraphic;
    EntryColor normalColor{{0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    EntryColor highlightColor{{0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 1.0f, 0.0f, 1.0f}};

    // `targetIcon` may be empty: the row then keeps its template's name and picture.
    void Setup(const TargetScoreIcon* targetIcon, const std::string& value);
    void Highlight(bool on);
    bool IsHighlighted() const { return _highlighted; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::vector<engine::Ref<engine::Text>> _texts;
    bool _highlighted = false;
};

}  // namespace VOXA
