#pragma once
// A shader with its property values. Materials are shared between renderers through
// std::shared_ptr; Renderer::material() gives an object its own copy. A property the material
// has not set reads as the shader's default. Copying makes an independent material.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    // A null shader falls back to "Lit".
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = "Material");
    // Finds the shader by name; an unknown name logs an error and uses "Lit".
    explicit Material(std::string_view shaderName, std::string name = "Material");
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader& shader() const { return *shader_; }
    const std::shared_ptr<const Shader>& shaderPointer() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader);

    // True when the shader declares the property or the material has a value for it.
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    bool HasProperty(int id) const;

    void SetColor(std::string_view name, const Color& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    // "_Color"
    Color color() const { return GetColor(ShaderID::Color()); }
    void SetColor(const Color& value) { SetColor(ShaderID::Color(), value); }

    void SetFloat(std::string_view name, float value) {
        SetFloat(Shader::PropertyToID(name), value);
    }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;

    void SetVector(std::string_view name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;

    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // "_MainTex"
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(ShaderID::MainTex()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(ShaderID::MainTex(), std::move(texture));
    }

    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }

    const ShaderProperties& properties() const { return properties_; }
    // Takes every value of other (used by lerping and skin copies).
    void CopyPropertiesFromMaterial(const Material& other);

    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::shared_ptr<const Shader> shader_;
    ShaderProperties properties_;
    int renderQueue_ = -1;
    std::uint64_t id_;
};
}  // namespace engine
