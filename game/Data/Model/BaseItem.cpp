/*
 * Turns the text key of a sheet row into its number, for both id() and checks made during the
 * bake.
 */
#include "game/Data/Model/BaseItem.h"

#include <charconv>
#include <stdexcept>

namespace Data::Model {

std::optional<int> ParseRowId(std::string_view key) {
    const auto first = key.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    key = key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1);
    if (!key.empty() && key.front() == '+') {
        key.remove_prefix(1);
    }
    int value = 0;
    // The number must use up the whole text: " +42 " gives 42, while "12a" and the overflowing
    // "3000000000" give nullopt.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || key.empty()) {
        return std::nullopt;
    }
    return value;
}

// Nothing is cached, so a changed Id shows at once.
int BaseItem::id() const {
    const std::optional<int> value = ParseRowId(Id);
    if (!value) {
        throw std::invalid_argument("sheet row key is not a decimal integer: \"" + Id + "\"");
    }
    return *value;
}

}  // namespace Data::Model
