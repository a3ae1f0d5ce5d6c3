#pragma once
// The built-in shaders, found by name: "Lit", "Ghost", "Emissive", "Unlit",
// "Unlit/Transparent", "TyreMark", "Mirror", "Skybox/Gradient", "Sprite", "Particle",
// "Particle/Additive" and "UI". A shader says which program draws it, how it blends and which
// properties it has with their defaults; the back end supplies the program itself.
// Lit programs tint by the vertex colour's alpha: 1 takes "_Color", about 0.5 takes
// "_SecondaryColor", 0 keeps the vertex colour as it is, so one mesh carries a skin's two
// paints and its fixed parts in one draw.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// The programs a back end provides.
enum class ShaderProgram { Lit, Unlit, Skybox };
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Off };

// Render queues: lower draws first. Above Transparent-500 objects are sorted back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
inline constexpr int FirstSorted = 2501;
}  // namespace RenderQueue

class Shader {
public:
    struct Property {
        int id = 0;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 defaultValue{0.0f};
    };

    // A built-in shader, or null for an unknown name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Interned property names: the same name gives the same id for the whole run.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& name() const { return name_; }
    ShaderProgram program() const { return program_; }
    BlendMode blend() const { return blend_; }
    bool zWrite() const { return zWrite_; }
    CullMode cull() const { return cull_; }
    bool fog() const { return fog_; }
    // Samples "_ReflectionTex" at the fragment's screen position instead of "_MainTex".
    bool screenSpaceTexture() const { return screenSpaceTexture_; }
    // Pushed towards the camera in depth, so that decals on a surface do not flicker.
    bool depthOffset() const { return depthOffset_; }
    int renderQueue() const { return renderQueue_; }
    const std::vector<Property>& properties() const { return properties_; }
    bool HasProperty(int id) const;
    const Property* FindProperty(int id) const;

    struct Definition;
    explicit Shader(const Definition& definition);

private:
    std::string name_;
    ShaderProgram program_;
    BlendMode blend_;
    bool zWrite_;
    CullMode cull_;
    bool fog_;
    bool screenSpaceTexture_;
    bool depthOffset_;
    int renderQueue_;
    std::vector<Property> properties_;
};

// Ids of the properties the engine itself reads, interned once.
namespace ShaderID {
int Color();
int SecondaryColor();
int EmissionColor();
int MainTex();
int MainTexST();  // "_MainTex_ST": xy scale, zw offset
int ReflectionTex();
int Glossiness();
int TopColor();
int HorizonColor();
int BottomColor();
int Exponent();
int SunSize();
}  // namespace ShaderID

}  // namespace engine
