/*
 * Keeps two process-wide tables: property names interned to small integers, and the built-in
 * shaders by name. The first lookup of a shader fills a registry from a list of definitions, which
 * interns their property names on the way. From then on shaders are constant and shared, and a
 * lookup only reads the registry. The name table keeps growing as new names are asked for, and the
 * id accessors at the end cache their results from it.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// The two directions of one mapping: ids gives name to id, and id k has its name at names[k - 1].
// Both must grow together, because the next id is computed from the length of names.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Never destroyed: shaders in static storage may intern names while the program exits.
PropertyNames& Names() {
    static PropertyNames* names = new PropertyNames;
    return *names;
}

}  // namespace

// BuiltInDefinitions fills this by position, so the field order matters: the three bools in a row
// could be swapped without a compile error.
struct Shader::Definition {
    std::string name;
    ShaderProgram program = ShaderProgram::Lit;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool fog = true;
    bool screenSpaceTexture = false;
    bool depthOffset = false;
    int renderQueue = RenderQueue::Geometry;
    std::vector<Property> properties;
};

namespace {

Shader::Property ColorProperty(std::string_view name, const Vector4& value) {
    return {Shader::PropertyToID(name), ShaderPropertyType::Color, value};
}
// The number travels in x with the other components zero, the same layout ShaderProperties uses
// for floats.
Shader::Property FloatProperty(std::string_view name, float value) {
    return {Shader::PropertyToID(name), ShaderPropertyType::Float, Vector4{value, 0, 0, 0}};
}
Shader::Property VectorProperty(std::string_view name, const Vector4& value) {
    return {Shader::PropertyToID(name), ShaderPropertyType::Vector, value};
}
Shader::Property TextureProperty(std::string_view name) {
    return {Shader::PropertyToID(name), ShaderPropertyType::Texture, Vector4{0.0f}};
}

// Shaders with the same inputs get copies of one property list; variants copy a list first and
// then change it, so the base list stays as it was.
std::vector<Shader::Definition> BuiltInDefinitions() {
    const Vector4 white{1, 1, 1, 1};
    const Vector4 black{0, 0, 0, 1};
    const std::vector<Shader::Property> lit{
        ColorProperty("_Color", white),
        ColorProperty("_SecondaryColor", white),
        ColorProperty("_EmissionColor", black),
        TextureProperty("_MainTex"),
        VectorProperty("_MainTex_ST", Vector4{1, 1, 0, 0}),
        FloatProperty("_Glossiness", 0.3f),
    };
    const std::vector<Shader::Property> unlit{
        ColorProperty("_Color", white),
        ColorProperty("_EmissionColor", Vector4{0, 0, 0, 0}),
        TextureProperty("_MainTex"),
        VectorProperty("_MainTex_ST", Vector4{1, 1, 0, 0}),
    };
    std::vector<Shader::Property> emissive = lit;
    // Index 2 is "_EmissionColor" in the lit list above. An entry inserted before it would make
    // this line whiten a different property.
    emissive[2].defaultValue = white;
    std::vector<Shader::Property> mirror = unlit;
    mirror.push_back(TextureProperty("_ReflectionTex"));

    using P = ShaderProgram;
    using B = BlendMode;
    const int T = RenderQueue::Transparent;
    // After the name come program, blend, cull, fog, screenSpaceTexture, depthOffset, queue and
    // properties. "TyreMark" gets queue 2450 + 10 = 2460: after opaque geometry at 2000, but below
    // FirstSorted (2501) and the transparent queue at 3000.
    std::vector<Shader::Definition> shaders{
        {"Lit", P::Lit, B::Opaque, CullMode::Back, true, false, false, RenderQueue::Geometry, lit},
        {"Ghost", P::Lit, B::Alpha, CullMode::Back, true, false, false, T, lit},
        {"Emissive", P::Lit, B::Opaque, CullMode::Back, true, false, false, RenderQueue::Geometry,
         emissive},
        {"Unlit", P::Unlit, B::Opaque, CullMode::Back, true, false, false, RenderQueue::Geometry,
         unlit},
        {"Unlit/Transparent", P::Unlit, B::Alpha, CullMode::Off, true, false, false, T, unlit},
        {"TyreMark", P::Unlit, B::Alpha, CullMode::Off, true, false, true,
         RenderQueue::AlphaTest + 10, unlit},
        {"Mirror", P::Unlit, B::Opaque, CullMode::Back, false, true, false, RenderQueue::Geometry,
         mirror},
        {"Skybox/Gradient",
         P::Skybox,
         B::Opaque,
         CullMode::Off,
         false,
         false,
         false,
         RenderQueue::Background,
         {ColorProperty("_TopColor", Vector4{0.22f, 0.45f, 0.85f, 1}),
          ColorProperty("_HorizonColor", Vector4{0.78f, 0.86f, 0.95f, 1}),
          ColorProperty("_BottomColor", Vector4{0.35f, 0.38f, 0.36f, 1}),
          FloatProperty("_Exponent", 0.6f), FloatProperty("_SunSize", 0.03f)}},
        {"Sprite", P::Unlit, B::Alpha, CullMode::Off, true, false, false, T, unlit},
        {"Particle", P::Unlit, B::Alpha, CullMode::Off, true, false, false, T, unlit},
        {"Particle/Additive", P::Unlit, B::Additive, CullMode::Off, true, false, false, T, unlit},
        {"UI", P::Unlit, B::Alpha, CullMode::Off, false, false, false, RenderQueue::Overlay, unlit},
    };
    return shaders;
}

struct Registry {
    // std::less<> lets Find search with a string_view without building a std::string first.
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    Registry() {
        for (const auto& definition : BuiltInDefinitions()) {
            // emplace keeps the first entry for a name, so a second definition with the same name
            // would be ignored.
            shaders.emplace(definition.name, std::make_shared<Shader>(definition));
        }
    }
};

}  // namespace

// Depth writing has no field in the definition; it follows from the blend mode. Only Opaque writes
// depth, so "Ghost" and "TyreMark", both Alpha, do not.
Shader::Shader(const Definition& definition)
    : name_(definition.name),
      program_(definition.program),
      blend_(definition.blend),
      zWrite_(definition.blend == BlendMode::Opaque),
      cull_(definition.cull),
      fog_(definition.fog),
      screenSpaceTexture_(definition.screenSpaceTexture),
      depthOffset_(definition.depthOffset),
      renderQueue_(definition.renderQueue),
      properties_(definition.properties) {}

// The registry is built on the first call and kept as a function-local static. Repeated calls with
// one name return the same Shader object, not a copy.
std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static const Registry registry;
    const auto found = registry.shaders.find(name);
    return found == registry.shaders.end() ? nullptr : found->second;
}

// Ids are handed out in order of first use, so they may differ from run to run and should not be
// saved. The first name gets 0 + 1 = 1, which leaves 0, the default id of a Property, unassigned.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    const std::string key(name);
    const auto found = names.ids.find(key);
    if (found != names.ids.end()) {
        return found->second;
    }
    const int id = static_cast<int>(names.names.size()) + 1;
    names.ids.emplace(key, id);
    names.names.push_back(key);
    return id;
}

// The inverse of PropertyToID: id 1 reads index 0. An id that was not handed out, such as 0 or a
// negative one, gives an empty string.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyNames& names = Names();
    if (id < 1 || id > static_cast<int>(names.names.size())) {
        return none;
    }
    return names.names[static_cast<std::size_t>(id - 1)];
}

bool Shader::HasProperty(int id) const {
    return FindProperty(id) != nullptr;
}

// A linear scan, which suits lists of a few entries. The pointer leads into this shader's own
// list, so it must not outlive the shader; null means the shader lacks the property.
const Shader::Property* Shader::FindProperty(int id) const {
    const auto found = std::find_if(properties_.begin(), properties_.end(),
                                    [id](const Property& p) { return p.id == id; });
    return found == properties_.end() ? nullptr : &*found;
}

namespace ShaderID {
// Each accessor interns its name on its first call and returns the cached id afterwards. Being
// function-local, the ids do not depend on the order in which source files initialise their
// statics.
int Color() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int SecondaryColor() {
    static const int id = Shader::PropertyToID("_SecondaryColor");
    return id;
}
int EmissionColor() {
    static const int id = Shader::PropertyToID("_EmissionColor");
    return id;
}
int MainTex() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
int MainTexST() {
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}
int ReflectionTex() {
    static const int id = Shader::PropertyToID("_ReflectionTex");
    return id;
}
int Glossiness() {
    static const int id = Shader::PropertyToID("_Glossiness");
    return id;
}
int TopColor() {
    static const int id = Shader::PropertyToID("_TopColor");
    return id;
}
int HorizonColor() {
    static const int id = Shader::PropertyToID("_HorizonColor");
    return id;
}
int BottomColor() {
    static const int id = Shader::PropertyToID("_BottomColor");
    return id;
}
int Exponent() {
    static const int id = Shader::PropertyToID("_Exponent");
    return id;
}
int SunSize() {
    static const int id = Shader::PropertyToID("_SunSize");
    return id;
}
}  // namespace ShaderID

}  // namespace engine
