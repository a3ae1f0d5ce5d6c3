/*
 * Wraps a single ShaderProperties set and forwards reads and writes to it. Calls that take a name
 * first convert it with Shader::PropertyToID, so a value written by name and one written by the
 * matching id land in the same slot. The block knows nothing of any material or shader defaults,
 * which is why its getters take a fallback.
 */
#pragma once
// Per-renderer overrides of material values, applied at draw time without copying the
// material (so draws keep sharing it). Renderer::SetPropertyBlock copies the block.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value) {
        values_.SetColor(Shader::PropertyToID(name), value);
    }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    void SetFloat(std::string_view name, float value) {
        values_.SetFloat(Shader::PropertyToID(name), value);
    }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    void SetVector(std::string_view name, const Vector4& value) {
        values_.SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value) { values_.SetVector(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        values_.SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    // The block shares ownership of the texture through the pointer it is given.
    void SetTexture(int id, std::shared_ptr<Texture> texture) {
        values_.SetTexture(id, std::move(texture));
    }

    // Unset values read as the given fallback.
    Color GetColor(std::string_view name, const Color& fallback = Color::clear) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4{0.0f}) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Asks only whether this block holds a value, not whether a shader declares the property.
    bool HasProperty(std::string_view name) const {
        return values_.Has(Shader::PropertyToID(name));
    }

    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }
    const ShaderProperties& properties() const { return values_; }
    // Writable access to the same set; changes made through this reference show up in the getters
    // and isEmpty() at once.
    ShaderProperties& properties() { return values_; }

private:
    ShaderProperties values_;
};

}  // namespace engine
