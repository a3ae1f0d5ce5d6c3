/*
 * Builds a vehicle out of engine objects, dresses it through the kit's own paint and livery
 * components, and reads back what a renderer would draw. A LooksWorld has to exist first: its
 * constructor fills the hub's vehicle settings and registers the livery textures, and Make then
 * assembles the object tree and returns pointers into it. DrawnColor and DrawnTexture check the
 * result on the renderer's per-slot property block, not on the components' own fields.
 */
#pragma once
// A small vehicle for the looks tests: a root with a two-slot painted body (paint slot 0), a
// fork on paint slot 1, a livery panel, and a particle system that must keep its look; the kit's
// vehicle settings hold an eight-colour list and the kit's ghost material.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/GhostMaterialController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshLivery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "support/KitWorld.h"

namespace looks_test {

// The position is the colour index: 0 is red, 1 is green and 7, the last, is black. The settings
// get a copy, so a test can edit their list and still compare against these values.
inline const std::vector<engine::Color> kColors{
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},          {1, 1, 0, 1},
    {0, 1, 1, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1},
};
// Each string is both an entry of the livery list and the resource path its texture is registered
// under, so the two must stay the same.
inline const std::vector<std::string> kLiveries{"Liveries/Stripes", "Liveries/Dots",
                                                "Liveries/Flames"};

// Plain pointers that own nothing; they are good only while the root's object tree lives.
// bodyPaint and forkPaint are null without paint, panel and livery without livery.
struct Vehicle {
    engine::GameObject* root = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* fork = nullptr;
    engine::MeshRenderer* panel = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    VOXA::MeshColorizer* bodyPaint = nullptr;
    VOXA::MeshColorizer* forkPaint = nullptr;
    VOXA::MeshLivery* livery = nullptr;
};

class LooksWorld {
public:
    LooksWorld() {
        auto& hub = kit.UseCodeHub();
        settings = hub.vehicleSettings.get();
        auto colors = std::make_shared<VOXA::ColorList>();
        colors->colors = kColors;
        settings->vehicleColorList = colors;
        settings->ghostMaterial = VOXA::GhostMaterialController::kKitGhostMaterial;
        liveries = std::make_shared<VOXA::LiveryList>();
        for (const std::string& path : kLiveries) {
            liveries->liveries.push_back({path, "", engine::Color::white});
            engine::Resources::Register<engine::Texture2D>(
                path, [] { return std::make_shared<engine::Texture2D>(4, 4, false); });
        }
    }
    // Empties the whole registry, not just the livery paths, because it is static and would carry
    // them into the next test. This runs before the kit member is destroyed.
    ~LooksWorld() { engine::Resources::Clear(); }

    static std::shared_ptr<engine::Material> Paint(const std::string& name,
                                                   const engine::Color& color) {
        auto material = std::make_shared<engine::Material>("Lit", name);
        material->SetColor(color);
        return material;
    }

    // withPaint / withLivery leave out the colourisers or the livery panel; asTemplate makes a
    // template to instantiate.
    Vehicle Make(bool withPaint = true, bool withLivery = true, bool asTemplate = false) {
        Vehicle v;
        v.root = asTemplate ? &engine::GameObject::CreateTemplate("Vehicle")
                            : &engine::GameObject::Create("Vehicle");
        engine::GameObject& body = engine::GameObject::CreateChild(*v.root, "Body");
        v.body = &body.AddComponent<engine::MeshRenderer>();
        v.body->SetSharedMaterials(
            {Paint("Body", {0.2f, 0.2f, 0.2f, 1}), Paint("Trim", {1, 1, 1, 1})});
        // The fork hangs under the body, not the root, so the body's subtree holds a second
        // renderer with its own colouriser.
        engine::GameObject& fork = engine::GameObject::CreateChild(body, "Fork");
        v.fork = &fork.AddComponent<engine::MeshRenderer>(Paint("Fork", {0.1f, 0.1f, 0.1f, 1}));
        if (withPaint) {
            v.bodyPaint = &body.AddComponent<VOXA::MeshColorizer>();
            v.forkPaint = &fork.AddComponent<VOXA::MeshColorizer>();
            v.forkPaint->colorIndex = 1;
        }
        if (withLivery) {
            engine::GameObject& panel = engine::GameObject::CreateChild(*v.root, "Panel");
            v.panel = &panel.AddComponent<engine::MeshRenderer>(Paint("Panel", {1, 1, 1, 1}));
            v.livery = &panel.AddComponent<VOXA::MeshLivery>();
            // One list is shared by all vehicles of this world, so a change to it shows on each of
            // them.
            v.livery->liveries = liveries;
        }
        engine::GameObject& sparks = engine::GameObject::CreateChild(*v.root, "Sparks");
        v.sparks = &sparks.AddComponent<engine::ParticleSystem>();
        v.sparks->SetSharedMaterial(Paint("Spark", {1, 0.8f, 0.2f, 1}));
        return v;
    }

    // Declared first, so it is built before the other members and destroyed after them; settings
    // points into its hub.
    testing_support::KitWorld kit;
    VOXA::VOXAVehicleSettings* settings = nullptr;
    std::shared_ptr<VOXA::LiveryList> liveries;
};

// The colour a renderer's slot is drawn with: its block's value, else the material's.
inline engine::Color DrawnColor(const engine::Renderer& renderer, int slot,
                                const std::string& property = "_Color") {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    // A slot the renderer lacks throws here. The material's colour is read even when the block has
    // its own, since arguments are evaluated before the call, so the slot needs a non-null
    // material.
    const auto& material = renderer.sharedMaterials().at(static_cast<std::size_t>(slot));
    return block.GetColor(property, material->GetColor(property));
}

// Unlike DrawnColor, this does not fall back to the material's texture: the answer tells only what
// was set on the block.
inline std::shared_ptr<engine::Texture> DrawnTexture(const engine::Renderer& renderer, int slot) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    return block.GetTexture("_MainTex");
}

}  // namespace looks_test
