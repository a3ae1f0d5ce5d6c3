#pragma once
// One option entry of the kit's settings screens: a title, the current value and previous and
// next buttons that step it. Stepping wraps round with loop, else stops at either end. The
// entry shows its current value when it starts. Subclasses say what is stepped and where it
// is written.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VOXA {

class GameSettingsEntryUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Button> previous;
    std::string title;
    bool loop = true;
    // Index 0 is on.
    std::vector<std::string> toggleOptions{"On", "Off"};

    void Start() override;
    // -1 previous, +1 next, 0 shows the current value.
    virtual void SelectOption(int direction) { (void)direction; }

    // index + direction within `count` options, wrapping with loop, else held at the ends.
    int Step(int index, int direction, int count) const;
    void SetTitle(const std::string& text);
    void SetValue(const std::string& text);
    std::string ValueShown() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool _bound = false;
};

}  // namespace VOXA
