/*
 * Builds a vehicle's lamps in code: glass boxes with a LightObject each, a separate beam for the
 * headlight and a CarLighting on the root. Attach places them from the layout under one "Lights"
 * child, while Lamp assembles the parts each of them shares. Materials and mesh are created once
 * and reused by later vehicles, so they must not be altered for a single lamp. The lamps are not
 * handed to CarLighting, which finds them in the hierarchy by their type when it starts.
 */
#include "game/Library/Torvel/Scripts/Lights/VehicleLightsSetup.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/Lights/LightObject.h"

namespace Mek {
namespace {

using engine::Color;
using engine::Material;

// `glass` is what the renderer gets at creation, and `lit` becomes the lamp's OnLightMaterial.
struct LampLook {
    std::shared_ptr<Material> glass, lit;
};

std::shared_ptr<Material> Glass(const char* name, const Color& color) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    return material;
}

std::shared_ptr<Material> Lit(const char* name, const Color& color, const Color& emission) {
    auto material = std::make_shared<Material>("Emissive", name);
    material->SetColor(color);
    material->SetColor("_EmissionColor", emission);
    return material;
}

// Materials() fills these by position, so the order of the fields must match the order of its
// entries.
struct LampMaterials {
    LampLook head, brake, reverse, signal;
    std::shared_ptr<Material> broken, shards;
};

// Shared by every vehicle. The headlight fades: its lit glass carries no emission of its own,
// the fade writes it through the lamp's property block.
const LampMaterials& Materials() {
    static const LampMaterials materials{
        {Glass("Headlight Glass", {0.75f, 0.74f, 0.68f, 1.0f}),
         Lit("Headlight Lit", {1.0f, 0.98f, 0.9f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f})},
        {Glass("Brake Lamp Glass", {0.35f, 0.04f, 0.04f, 1.0f}),
         Lit("Brake Lamp Lit", {1.0f, 0.1f, 0.08f, 1.0f}, {2.2f, 0.12f, 0.08f, 1.0f})},
        {Glass("Reverse Lamp Glass", {0.55f, 0.55f, 0.57f, 1.0f}),
         Lit("Reverse Lamp Lit", {1.0f, 1.0f, 1.0f, 1.0f}, {1.6f, 1.6f, 1.6f, 1.0f})},
        {Glass("Signal Glass", {0.45f, 0.25f, 0.02f, 1.0f}),
         Lit("Signal Lit", {1.0f, 0.6f, 0.05f, 1.0f}, {2.0f, 1.1f, 0.1f, 1.0f})},
        Glass("Broken Lamp Glass", {0.12f, 0.12f, 0.13f, 1.0f}),
        std::make_shared<Material>("Particle/Additive", "Lamp Shards"),
    };
    return materials;
}

const std::shared_ptr<engine::Mesh>& LampMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.AddBox(engine::Vector3{0.0f}, {1.0f, 1.0f, 1.0f});
        return b.Build("Lamp");
    }();
    return mesh;
}

// The glass scatters as a small burst when the lamp breaks.
engine::ParticleSystem& Shards(engine::GameObject& lamp) {
    engine::GameObject& object = engine::GameObject::CreateChild(lamp, "Shards");
    auto& shards = object.AddComponent<engine::ParticleSystem>();
    // Neither looping nor playing on its own, the system stays idle until it is played. One run
    // then emits for 0.1 s at 200 per second, about 20 shards, each living 0.6 s.
    shards.main.loop = false;
    shards.main.playOnAwake = false;
    shards.main.duration = 0.1f;
    shards.main.startLifetime = 0.6f;
    shards.main.startSize = 0.04f;
    shards.main.startSpeed = 3.0f;
    shards.main.gravityModifier = 1.0f;
    // In world space the shards already flying stay behind when the vehicle moves on.
    shards.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    shards.main.startColor = {0.8f, 0.85f, 0.9f, 1.0f};
    shards.emission.rateOverTime = 200.0f;
    shards.shape.angle = 80.0f;
    shards.shape.radius = 0.02f;
    shards.SetSharedMaterial(Materials().shards);
    return shards;
}

// Creates one complete lamp under `parent`. `type` decides which CarLighting list it joins, and so
// what switches it. The result uses the hard switch and the light shard sound unless the caller
// changes them, as Attach does for the headlight.
LightObject& Lamp(engine::GameObject& parent, const char* name, CarLightType type,
                  const LampLook& look, const engine::Vector3& position,
                  const engine::Vector3& size) {
    engine::GameObject& object = engine::GameObject::CreateChild(parent, name);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(size);
    object.AddComponent<engine::MeshFilter>(LampMesh());
    object.AddComponent<engine::MeshRenderer>(look.glass)
        .SetShadowCastingMode(engine::ShadowCastingMode::Off);
    auto& lamp = object.AddComponent<LightObject>();
    lamp.CarLightType = type;
    lamp.OnLightMaterial = look.lit;
    lamp.BrokenGlassMaterial = Materials().broken;
    lamp.ShardsParticles = Shards(object);
    lamp.SoundShardsType = VehicleSFX::GlassShardsType::Easy;
    return lamp;
}

}  // namespace

CarLighting& VehicleLightsSetup::Attach(engine::GameObject& vehicleRoot, const LampLayout& layout) {
    engine::GameObject& lights = engine::GameObject::CreateChild(vehicleRoot, "Lights");
    const LampMaterials& m = Materials();

    LightObject& head =
        Lamp(lights, "HeadLight", CarLightType::Main, m.head, layout.head, {0.18f, 0.08f, 0.03f});
    // Has to be set before CarLighting starts, as that is when soft lamps are prepared. With a
    // hard switch the headlight would get its lit material, whose emission is black, and show no
    // glow.
    head.IsSoftSwitch = true;
    head.SoundShardsType = VehicleSFX::GlassShardsType::Medium;
    // The beam: a light a few metres ahead, so that the road in front is lit. Not a child of
    // the lamp, whose scale is the glass's.
    engine::GameObject& beam = engine::GameObject::CreateChild(lights, "HeadLightBeam");
    // The offset is added to the lamp's own position: a headlight at (0, 0.9, 0.7) puts the beam
    // at (0, 1.3, 4.7).
    beam.transform().SetLocalPosition(layout.head + engine::Vector3{0.0f, 0.4f, 4.0f});
    auto& light = beam.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Point);
    light.SetColor({1.0f, 0.95f, 0.82f, 1.0f});
    light.SetIntensity(1.6f);
    light.SetRange(9.0f);
    // Dark from the start; the lamp enables it through LightGO once it is switched on.
    light.SetEnabled(false);
    head.LightGO = light;

    Lamp(lights, "BrakeLight", CarLightType::Brake, m.brake, layout.tail, {0.12f, 0.05f, 0.03f});
    Lamp(lights, "ReverseLight", CarLightType::Reverse, m.reverse, layout.reverse,
         {0.06f, 0.025f, 0.02f});
    const engine::Vector3 signal{0.05f, 0.03f, 0.04f};
    // The layout holds the right-hand signals, and the left ones are their mirror image across the
    // vehicle's middle: x = 0.2 becomes -0.2, with y and z unchanged. A signal at x = 0 would have
    // both sides in the same place.
    const auto mirror = [](engine::Vector3 v) {
        v.x = -v.x;
        return v;
    };
    // Front and rear carry the same type, so they land in one list and blink together.
    Lamp(lights, "TurnLeftFront", CarLightType::TurnLeft, m.signal, mirror(layout.frontSignal),
         signal);
    Lamp(lights, "TurnLeftRear", CarLightType::TurnLeft, m.signal, mirror(layout.rearSignal),
         signal);
    Lamp(lights, "TurnRightFront", CarLightType::TurnRight, m.signal, layout.frontSignal, signal);
    Lamp(lights, "TurnRightRear", CarLightType::TurnRight, m.signal, layout.rearSignal, signal);

    // Goes on the root and not on "Lights", because CarLighting looks for the CarController on its
    // own object and for the lamps among its children.
    return vehicleRoot.AddComponent<CarLighting>();
}

}  // namespace Mek
