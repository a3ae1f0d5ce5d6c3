/*
 * Stores shader values in a flat list with one entry per id, searched linearly. The setters and
 * Merge go through Slot, which finds or adds the entry, and the getters go through Find and check
 * the stored type.
 */
#include "engine/render/ShaderProperties.h"

#include <algorithm>

namespace engine {

const ShaderProperties::Entry* ShaderProperties::Find(int id) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

// Keeps ids unique by reusing an existing entry and changing its type in place. The reference is
// good only until the next entry is added, since that may move the list.
ShaderProperties::Entry& ShaderProperties::Slot(int id, ShaderPropertyType type) {
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            entry.type = type;
            return entry;
        }
    }
    entries_.push_back({id, type, Vector4{0.0f}, nullptr});
    return entries_.back();
}

void ShaderProperties::SetFloat(int id, float value) {
    Slot(id, ShaderPropertyType::Float).value = Vector4{value, 0.0f, 0.0f, 0.0f};
}

void ShaderProperties::SetColor(int id, const Color& value) {
    Slot(id, ShaderPropertyType::Color).value = Vector4{value.r, value.g, value.b, value.a};
}

void ShaderProperties::SetVector(int id, const Vector4& value) {
    Slot(id, ShaderPropertyType::Vector).value = value;
}

// A null texture is still stored, so Has answers true and a later Merge carries the null over the
// other set's texture.
void ShaderProperties::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, ShaderPropertyType::Texture).texture = std::move(texture);
}

// Only texture entries are refused; the other types share the same vector. Reading a colour as a
// float gives its red, and a float 0.3 read as a colour gives (0.3, 0, 0, 0).
std::optional<float> ShaderProperties::GetFloat(int id) const {
    const Entry* entry = Find(id);
    if (!entry || entry->type == ShaderPropertyType::Texture) {
        return std::nullopt;
    }
    return entry->value.x;
}

std::optional<Color> ShaderProperties::GetColor(int id) const {
    const Entry* entry = Find(id);
    if (!entry || entry->type == ShaderPropertyType::Texture) {
        return std::nullopt;
    }
    return Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w};
}

std::optional<Vector4> ShaderProperties::GetVector(int id) const {
    const Entry* entry = Find(id);
    if (!entry || entry->type == ShaderPropertyType::Texture) {
        return std::nullopt;
    }
    return entry->value;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(int id) const {
    const Entry* entry = Find(id);
    return entry && entry->type == ShaderPropertyType::Texture ? entry->texture : nullptr;
}

// Value and texture are both copied, so the type alone decides which one counts. Merging {5: 2.0,
// 9: 1.0} over {5: 1.0} gives {5: 2.0, 9: 1.0}.
void ShaderProperties::Merge(const ShaderProperties& other) {
    for (const Entry& entry : other.entries_) {
        Entry& slot = Slot(entry.id, entry.type);
        slot.value = entry.value;
        slot.texture = entry.texture;
    }
}

}  // namespace engine
