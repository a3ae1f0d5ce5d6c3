#include "game/Scripts/Common/NotificationData.h"

int NotificationValue::AsInt() const {
    if (kind_ != Kind::Int) {
        throw std::invalid_argument("Specified cast is not valid.");
    }
    return static_cast<int>(value_);
}

bool NotificationValue::AsBool() const {
    if (kind_ != Kind::Bool) {
        throw std::invalid_argument("Specified cast is not valid.");
    }
    return value_ != 0;
}

const NotificationValue& NotificationData::At(std::string_view key) const {
    const auto found = items_.find(key);
    if (found == items_.end()) {
        throw std::out_of_range("The given key '" + std::string(key) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}
