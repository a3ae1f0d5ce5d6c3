/*
 * Stores fed values by control path, where a missing entry means released.
 */
#include "engine/input/OnScreenControls.h"

namespace engine {

void OnScreenControls::SetValue(std::string_view controlPath, float value) {
    SetVector(controlPath, Vector2{value, 0.0f});
}

void OnScreenControls::SetVector(std::string_view controlPath, const Vector2& value) {
    // Zero on both axes erases the entry, so Find returns null rather than a zero vector.
    if (value.x == 0.0f && value.y == 0.0f) {
        if (auto found = values_.find(controlPath); found != values_.end()) {
            values_.erase(found);
        }
        return;
    }
    values_.insert_or_assign(std::string(controlPath), value);
}

const Vector2* OnScreenControls::Find(std::string_view controlPath) const {
    const auto found = values_.find(controlPath);
    // Points into the map: valid until that path is released or ReleaseAll runs.
    return found == values_.end() ? nullptr : &found->second;
}

}  // namespace engine
