/*
 * Reads overrides by name: each getter turns the name into a property id and looks it up in
 * values_. Colour, float and vector lookups yield an optional, so a stored zero is still told
 * apart from an unset value.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    return values_.GetColor(Shader::PropertyToID(name)).value_or(fallback);
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    return values_.GetFloat(Shader::PropertyToID(name)).value_or(fallback);
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name, const Vector4& fallback) const {
    return values_.GetVector(Shader::PropertyToID(name)).value_or(fallback);
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return values_.GetTexture(Shader::PropertyToID(name));
}

}  // namespace engine
