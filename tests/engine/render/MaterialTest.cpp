// Materials, shaders and property blocks.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "support/TestWorld.h"

namespace {

// These tests follow a property's value from the shader's defaults, through what a material sets
// itself, to the overrides in a property block. Shaders are found by name, and a material built on
// an unknown name still gets a working shader. Most cases need no world; the one that expects an
// error creates one to read its log.
TEST(Shader, BuiltInsAreFoundByNameAndUnknownNamesAreNot) {
    for (const char* name :
         {"Lit", "Ghost", "Emissive", "Unlit", "Unlit/Transparent", "TyreMark", "Mirror",
          "Skybox/Gradient", "Sprite", "Particle", "Particle/Additive", "UI"}) {
        const auto shader = engine::Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_EQ(shader->name(), name);
    }
    // The lookup itself reports an unknown name as null; falling back to another shader is left to
    // Material.
    EXPECT_EQ(engine::Shader::Find("Standard"), nullptr);
    EXPECT_EQ(engine::Shader::Find("Lit")->renderQueue(), engine::RenderQueue::Geometry);
    EXPECT_EQ(engine::Shader::Find("Ghost")->blend(), engine::BlendMode::Alpha);
    // Without depth writes, a see-through surface does not hide what is drawn behind it
    // afterwards.
    EXPECT_FALSE(engine::Shader::Find("Ghost")->zWrite());
    EXPECT_EQ(engine::Shader::Find("UI")->renderQueue(), engine::RenderQueue::Overlay);
}

TEST(Shader, PropertyIdsAreStableForTheRun) {
    const int id = engine::Shader::PropertyToID("_SomethingNew");
    EXPECT_EQ(engine::Shader::PropertyToID("_SomethingNew"), id);
    EXPECT_NE(engine::Shader::PropertyToID("_SomethingElse"), id);
    EXPECT_EQ(engine::Shader::PropertyName(id), "_SomethingNew");
    // An id that was not handed out, here a negative one, reads as an empty name.
    EXPECT_EQ(engine::Shader::PropertyName(-3), "");
}

TEST(Material, UnsetPropertiesReadAsTheShadersDefaults) {
    const engine::Material lit("Lit");
    EXPECT_EQ(lit.color(), engine::Color::white);
    EXPECT_EQ(lit.GetColor("_EmissionColor"), engine::Color::black);
    EXPECT_FLOAT_EQ(lit.GetFloat("_Glossiness"), 0.3f);
    // Scale 1, 1 and offset 0, 0 leave the texture coordinates unchanged.
    EXPECT_EQ(lit.GetVector("_MainTex_ST"), engine::Vector4(1, 1, 0, 0));
    EXPECT_EQ(lit.mainTexture(), nullptr);
    // A name the shader does not know reads as clear and is no error.
    EXPECT_EQ(lit.GetColor("_Unknown"), engine::Color::clear);
    // The same property is black in Lit, so the default belongs to the shader and not to the
    // property's name.
    EXPECT_EQ(engine::Material("Emissive").GetColor("_EmissionColor"), engine::Color::white);
}

TEST(Material, HasPropertyKnowsTheShadersAndWhatWasSet) {
    engine::Material material("Unlit");
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_Glossiness")) << "only the lit shaders have it";
    // Setting a value is enough for the material to have the property, even though its shader does
    // not list it.
    material.SetFloat("_Glossiness", 0.5f);
    EXPECT_TRUE(material.HasProperty("_Glossiness"));
    EXPECT_FALSE(material.HasProperty("_ReflectionTex"));
    EXPECT_TRUE(engine::Material("Mirror").HasProperty("_ReflectionTex"));
}

TEST(Material, CopiesAreIndependent) {
    engine::Material paint("Lit", "Paint");
    paint.SetColor(engine::Color::red);
    paint.SetRenderQueue(2100);
    engine::Material copy(paint);
    copy.SetColor(engine::Color::blue);
    EXPECT_EQ(paint.color(), engine::Color::red);
    EXPECT_EQ(copy.color(), engine::Color::blue);
    // The queue set by hand and the name come along with the copy, while the id must differ.
    EXPECT_EQ(copy.renderQueue(), 2100);
    EXPECT_EQ(copy.name(), "Paint");
    EXPECT_NE(copy.id(), paint.id());
    // Minus one drops the override of 2100, and the queue is the shader's own again.
    copy.SetRenderQueue(-1);
    EXPECT_EQ(copy.renderQueue(), engine::RenderQueue::Geometry);
}

TEST(Material, AnUnknownShaderFallsBackToLitWithAnError) {
    // The world must exist before the material is made, since its log has to catch the error.
    testing_support::TestWorld world;
    const engine::Material material("Standard", "Old");
    EXPECT_EQ(material.shader().name(), "Lit");
    EXPECT_TRUE(world.log().Has(engine::LogType::Error, {"Standard"}));
}

TEST(Material, TexturesAndCopiedProperties) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    engine::Material a("Lit");
    a.SetMainTexture(texture);
    a.SetFloat("_Glossiness", 0.9f);
    engine::Material b("Lit");
    b.CopyPropertiesFromMaterial(a);
    // Both materials point to the same texture; the pixels are not duplicated.
    EXPECT_EQ(b.mainTexture(), texture);
    EXPECT_FLOAT_EQ(b.GetFloat("_Glossiness"), 0.9f);
}

TEST(MaterialPropertyBlock, ValuesAndFallbacks) {
    engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", engine::Color::green);
    block.SetFloat("_Glossiness", 0.25f);
    EXPECT_FALSE(block.isEmpty());
    EXPECT_TRUE(block.HasProperty("_Color"));
    EXPECT_EQ(block.GetColor("_Color"), engine::Color::green);
    EXPECT_FLOAT_EQ(block.GetFloat("_Glossiness"), 0.25f);
    // The second argument is returned when the block holds no such property.
    EXPECT_FLOAT_EQ(block.GetFloat("_Missing", 7.0f), 7.0f);
    EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);
    block.SetColor("_Color", engine::Color::red);
    // The block has had three sets but two names, _Color and _Glossiness, so two entries remain.
    EXPECT_EQ(block.properties().entries().size(), 2u) << "setting again replaces";
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
}

}  // namespace
