/*
 * Walks an interaction list in order, using the splitter shared with the processors, and stops at
 * the first name it knows, so later items are neither used nor reported.
 */
#include "engine/input/InputInteraction.h"

#include "engine/input/InputProcessor.h"

namespace engine {

InputInteraction InputInteraction::Parse(std::string_view list,
                                         std::vector<std::string>* problems) {
    for (const InputListItem& item : InputListItem::Split(list)) {
        InputInteraction interaction;
        if (item.name == "Press") {
            interaction.kind = Kind::Press;
        } else if (item.name == "Hold") {
            interaction.kind = Kind::Hold;
            interaction.duration = item.Number("duration", kDefaultHoldTime);
        } else {
            if (problems) {
                problems->push_back("unknown interaction '" + item.name + "'");
            }
            // Skipping keeps the search going: "Foo,Hold" reports Foo and returns a Hold.
            continue;
        }
        interaction.pressPoint = item.Number("pressPoint", kDefaultPressPoint);
        return interaction;
    }
    // An empty list ends here too, with kind None.
    return {};
}

}  // namespace engine
