#pragma once
// A small set of named shader values (colours, floats, vectors, textures), the storage that
// materials and property blocks share. Names are interned to ids once (Shader::PropertyToID)
// so that a draw looks values up by integer.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderPropertyType { Float, Color, Vector, Texture };

class ShaderProperties {
public:
    struct Entry {
        int id = 0;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 value{0.0f};  // a float in x; a colour as r, g, b, a
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(int id, float value);
    void SetColor(int id, const Color& value);
    void SetVector(int id, const Vector4& value);
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(int id) const;
    std::optional<Vector4> GetVector(int id) const;
    // Set and null is a valid answer (an explicit "no texture"): has() tells them apart.
    std::shared_ptr<Texture> GetTexture(int id) const;

    bool Has(int id) const { return Find(id) != nullptr; }
    const Entry* Find(int id) const;
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // Every entry of other over this set (same id: other wins).
    void Merge(const ShaderProperties& other);

private:
    Entry& Slot(int id, ShaderPropertyType type);
    std::vector<Entry> entries_;
};

}  // namespace engine
