/*
 * Builds a vehicle's effect objects in code, without any authored assets. Attach creates the
 * effects child and fills the fields of a new CarVFX; the systems come from System, which sets up
 * a steady one, or from Burst, which reworks such a system into a short spray. The appearance of
 * each is given by a Look. All of them draw with materials built once and shared between vehicles.
 */
#include "game/Library/Torvel/Scripts/Effects/VehicleEffectsSetup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/Library/Torvel/Scripts/Effects/CarVFX.h"

namespace Mek {
namespace {

// A soft round puff, white with alpha falling to the rim: every particle is tinted from it.
std::shared_ptr<engine::Texture2D> PuffTexture() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, false);
    std::vector<engine::Color32> pixels;
    pixels.reserve(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1, which keeps the puff symmetric: column 0 gives
            // -0.969 and column 16 gives 0.031.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Corners lie more than 1 from the centre and would go negative, so the clamp makes
            // them fully transparent. Squaring softens the rim; the four middle pixels reach an
            // alpha of 232.
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(255.0f * edge * edge)});
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

struct EffectMaterials {
    std::shared_ptr<engine::Material> smoke, glow, tyreMark;
};

// Shared by every vehicle: one texture and three materials for the whole run.
const EffectMaterials& Materials() {
    // Built on the first call and kept until the program ends. Changing one of these materials
    // changes it for every vehicle.
    static const EffectMaterials materials = [] {
        const std::shared_ptr<engine::Texture2D> puff = PuffTexture();
        EffectMaterials made;
        made.smoke = std::make_shared<engine::Material>("Particle", "Effect Smoke");
        made.smoke->SetTexture("_MainTex", puff);
        made.glow = std::make_shared<engine::Material>("Particle/Additive", "Effect Glow");
        made.glow->SetTexture("_MainTex", puff);
        made.tyreMark = std::make_shared<engine::Material>("TyreMark", "Skid Mark");
        return made;
    }();
    return materials;
}

// Fields are filled by position in the tables below, so a new or moved field means changing every
// initialiser.
struct Look {
    const char* name;
    bool glow;
    engine::Color color;
    float size;
    float lifetime;
    float speed;
    float gravity;  // times g, negative rises
};

engine::ParticleSystem& System(engine::GameObject& parent, const Look& look) {
    engine::GameObject& object = engine::GameObject::CreateChild(parent, look.name);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.loop = true;
    system.main.playOnAwake = true;
    system.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.main.startColor = look.color;
    system.main.startSize = look.size;
    system.main.startLifetime = look.lifetime;
    system.main.startSpeed = look.speed;
    system.main.gravityModifier = look.gravity;
    // Caps the particles alive at once, however often CarVFX emits.
    system.main.maxParticles = 300;
    system.emission.rateOverTime = 0.0f;
    system.shape.angle = 12.0f;
    system.shape.radius = 0.03f;
    // Particles grow as they age: tyre smoke of size 1.4 starts at 0.84 and ends at 2.24.
    system.lifetime.startSizeFactor = 0.6f;
    system.lifetime.endSizeFactor = 1.6f;
    system.lifetime.colorEnabled = true;
    // There are no colour keys, only alpha going from 1 at birth to 0 at the end, so particles
    // fade out and do not pop.
    system.lifetime.color.SetKeys({}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system.SetSharedMaterial(look.glow ? Materials().glow : Materials().smoke);
    // The seed depends on the name alone, so systems of the same name on different vehicles start
    // from the same seed within a run.
    system.SetRandomSeed(std::hash<std::string>{}(look.name));
    return system;
}

// An impact burst: played at the contact, it throws its particles in a short spray.
engine::ParticleSystem& Burst(engine::GameObject& parent, const Look& look, float rate) {
    engine::ParticleSystem& system = System(parent, look);
    // Overrides what System has just set: no looping, and no start by itself, so a new vehicle
    // does not spray when it appears.
    system.main.loop = false;
    system.main.playOnAwake = false;
    // Duration times rate gives the size of a burst: 0.12 s at 250 per second is about 30 sparks,
    // well under the cap of 300.
    system.main.duration = 0.12f;
    system.emission.rateOverTime = rate;
    system.shape.angle = 70.0f;
    // Below the start factor of 0.6, so burst particles shrink where the others grow.
    system.lifetime.endSizeFactor = 0.4f;
    return system;
}

}  // namespace

// Each call adds another effects child with its own CarVFX, so a vehicle needs just one call. The
// returned component belongs to that child.
CarVFX& VehicleEffectsSetup::Attach(engine::GameObject& vehicleRoot,
                                    const engine::Vector3& exhaust) {
    engine::GameObject& effects = engine::GameObject::CreateChild(vehicleRoot, "Effects");
    auto& fx = effects.AddComponent<CarVFX>();

    // Ground effects by the names the ground configurations give.
    const Look grounds[] = {
        {"TyreSmoke", false, {0.86f, 0.86f, 0.88f, 0.45f}, 1.4f, 1.6f, 0.0f, -0.04f},
        {"Dust", false, {0.62f, 0.53f, 0.40f, 0.35f}, 1.2f, 1.2f, 0.0f, -0.01f},
        {"Sand", false, {0.86f, 0.76f, 0.55f, 0.35f}, 1.0f, 1.0f, 0.0f, 0.05f},
        {"Gravel", false, {0.45f, 0.43f, 0.40f, 0.5f}, 1.0f, 0.8f, 0.0f, 0.6f},
    };
    // The name serves both as the child's name and as the lookup key, so renaming an entry also
    // breaks its link to the ground configurations.
    for (const Look& look : grounds) {
        fx.GroundParticles[look.name] = System(effects, look);
    }

    fx.DefaultCollisionParticles = Burst(
        effects, {"Sparks", true, {1.0f, 0.72f, 0.3f, 1.0f}, 0.06f, 0.35f, 7.0f, 1.0f}, 250.0f);
    // Hard hits throw bits of fairing and more sparks.
    engine::ParticleSystem& debris = Burst(
        effects, {"Debris", false, {0.25f, 0.25f, 0.27f, 1.0f}, 0.09f, 0.9f, 5.0f, 1.0f}, 160.0f);
    // Made a child of the debris, so it moves with it to the contact. Only the debris goes into
    // the list below, and these sparks are reached through it.
    Burst(debris.gameObject(),
          {"DebrisSparks", true, {1.0f, 0.8f, 0.4f, 1.0f}, 0.07f, 0.4f, 9.0f, 1.0f}, 300.0f);
    fx.CollisionParticlesList.push_back({debris, ~0, 12.0f, 1e30f});

    // The flames and puffs leave the exhaust backwards (the systems' forward is -Z).
    const engine::Quaternion backwards = engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    // Each look is paired with a pointer to its list in fx; the pair itself is copied, but the
    // pointer still leads to the real vector.
    for (auto [look, list] : {
             std::pair{
                 Look{"Exhaust", false, {0.55f, 0.56f, 0.6f, 0.22f}, 0.22f, 0.7f, 1.2f, -0.03f},
                 &fx.ExhaustParticles},
             std::pair{Look{"Backfire", true, {1.0f, 0.5f, 0.15f, 1.0f}, 0.28f, 0.12f, 3.0f, 0.0f},
                       &fx.BackFireParticles},
             std::pair{Look{"Nitrous", true, {0.35f, 0.55f, 1.0f, 1.0f}, 0.22f, 0.16f, 6.0f, 0.0f},
                       &fx.BoostParticles},
         }) {
        engine::ParticleSystem& system = System(effects, look);
        system.transform().SetLocalPosition(exhaust);
        system.transform().SetLocalRotation(backwards);
        list->emplace_back(system);
    }

    engine::GameObject& trailObject = engine::GameObject::CreateChild(effects, "SkidTrail");
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    // At 10 m/s a 4 s trail is 40 m long, and with points at least 0.25 m apart it holds about 160
    // of them. A smaller distance costs more points per wheel mark.
    trail.SetTime(4.0f);
    trail.SetMinVertexDistance(0.25f);
    trail.SetStartWidth(0.13f);
    trail.SetEndWidth(0.13f);
    // The width stays constant and only the alpha drops from 0.6 to 0, so old marks fade without
    // narrowing.
    trail.SetColors({0.04f, 0.04f, 0.04f, 0.6f}, {0.04f, 0.04f, 0.04f, 0.0f});
    trail.SetSharedMaterial(Materials().tyreMark);
    trail.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    fx.TrailRef = trail;
    return fx;
}

}  // namespace Mek
