/*
 * Resolves a material's values in two steps: its own properties_ first, then the defaults declared
 * by its shader. Constructors and SetShader pass the shader through OrLit, because the getters
 * dereference shader_ without a null check. Each constructed material takes a new id, which
 * assignment leaves alone.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The counter is atomic, so materials created on different threads still get distinct ids.
// Numbering starts at 1.
std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<const Shader> OrLit(std::shared_ptr<const Shader> shader) {
    return shader ? std::move(shader) : Shader::Find("Lit");
}

std::shared_ptr<const Shader> FindOrLit(std::string_view name) {
    auto shader = Shader::Find(name);
    if (!shader) {
        Log::Error("Material: no shader named '" + std::string(name) + "'; using Lit");
    }
    return OrLit(std::move(shader));
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : name_(std::move(name)), shader_(OrLit(std::move(shader))), id_(NextMaterialId()) {}

Material::Material(std::string_view shaderName, std::string name)
    : name_(std::move(name)), shader_(FindOrLit(shaderName)), id_(NextMaterialId()) {}

// Copies the values but not the id, so the two materials can be told apart.
Material::Material(const Material& other)
    : name_(other.name_),
      shader_(other.shader_),
      properties_(other.properties_),
      renderQueue_(other.renderQueue_),
      id_(NextMaterialId()) {}

// Takes over name, shader, values and queue while id_ stays, since this remains the same material
// object to anyone tracking it by id.
Material& Material::operator=(const Material& other) {
    if (this != &other) {
        name_ = other.name_;
        shader_ = other.shader_;
        properties_ = other.properties_;
        renderQueue_ = other.renderQueue_;
    }
    return *this;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    shader_ = OrLit(std::move(shader));
}

bool Material::HasProperty(int id) const {
    return shader_->HasProperty(id) || properties_.Has(id);
}

void Material::SetColor(int id, const Color& value) {
    properties_.SetColor(id, value);
}

Color Material::GetColor(int id) const {
    if (auto value = properties_.GetColor(id)) {
        return *value;
    }
    if (const auto* property = shader_->FindProperty(id)) {
        // Shader defaults are stored as vectors, so x, y, z, w become the four colour channels in
        // order.
        const Vector4& v = property->defaultValue;
        return Color{v.x, v.y, v.z, v.w};
    }
    return Color::clear;
}

void Material::SetFloat(int id, float value) {
    properties_.SetFloat(id, value);
}

float Material::GetFloat(int id) const {
    if (auto value = properties_.GetFloat(id)) {
        return *value;
    }
    const auto* property = shader_->FindProperty(id);
    // A scalar default sits in the x component; an undeclared property reads as 0.
    return property ? property->defaultValue.x : 0.0f;
}

void Material::SetVector(int id, const Vector4& value) {
    properties_.SetVector(id, value);
}

Vector4 Material::GetVector(int id) const {
    if (auto value = properties_.GetVector(id)) {
        return *value;
    }
    const auto* property = shader_->FindProperty(id);
    return property ? property->defaultValue : Vector4{0.0f};
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    properties_.SetTexture(id, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return properties_.GetTexture(id);
}

// Merges property values only; the name, shader, render queue and id of this material stay as they
// were.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    properties_.Merge(other.properties_);
}

}  // namespace engine
