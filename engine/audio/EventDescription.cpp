/*
 * Finds a parameter's index by exact name in a linear scan; the first of duplicates wins.
 */
#include "engine/audio/EventDescription.h"

namespace engine {

int EventDescription::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
