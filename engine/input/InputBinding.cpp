/*
 * Compares a group with whole entries of the ';' list without copying: "Pad" does not match
 * "Gamepad;Touch", and an empty list matches nothing.
 */
#include "engine/input/InputBinding.h"

#include <string_view>

namespace engine {

bool InputBinding::InGroup(const std::string& group) const {
    std::string_view rest = groups;
    while (!rest.empty()) {
        const std::size_t split = rest.find(';');
        if (rest.substr(0, split) == group) {
            return true;
        }
        if (split == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(split + 1);
    }
    return false;
}

}  // namespace engine
