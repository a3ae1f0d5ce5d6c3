/*
 * Swaps a vehicle between its own materials and see-through copies. The static Toggle finds or
 * adds the controller on the vehicle, so the recorded arrays and the ghosted state last from one
 * toggle to the next. Each toggle first runs Initialize, which brings both records up to date with
 * the renderers present now, and then hands out one of them. Initialize relies on the ghosted flag
 * still describing the look before the toggle, so the flag changes only afterwards.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/GhostMaterialController.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"

namespace VOXA {

namespace {

// Built on the first call and shared by later ones. It stays const because Initialize only copies
// it and never puts it on a renderer.
std::shared_ptr<const engine::Material> KitGhostMaterial() {
    static const std::shared_ptr<const engine::Material> material = [] {
        auto made = std::make_shared<engine::Material>("Ghost", "Ghost");
        // Enough of the vehicle shows to read its shape and colour, the track shows through.
        made->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
        return made;
    }();
    return material;
}

}  // namespace

std::shared_ptr<const engine::Material> GhostMaterialController::ResolveGhostMaterial(
    const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    // The registered resource is tried first, even for the kit's own path, so registering a
    // material under that path replaces the built-in one.
    if (auto registered = engine::Resources::Load<engine::Material>(path)) {
        return registered;
    }
    return path == kKitGhostMaterial ? KitGhostMaterial() : nullptr;
}

void GhostMaterialController::Toggle(engine::GameObject& vehicle, bool on) {
    auto* controller = vehicle.GetComponent<GhostMaterialController>();
    if (controller == nullptr) {
        controller = &vehicle.AddComponent<GhostMaterialController>();
    }
    controller->ToggleGhostMaterials(on);
}

// The result points into the vector, so adding or erasing entries can invalidate it; look the
// entry up again afterwards.
GhostMaterialController::Entry* GhostMaterialController::Find(std::vector<Entry>& map,
                                                              const engine::Renderer& renderer) {
    const auto found = std::find_if(map.begin(), map.end(), [&](const Entry& entry) {
        return entry.renderer.get() == &renderer;
    });
    return found == map.end() ? nullptr : &*found;
}

bool GhostMaterialController::Initialize() {
    const VOXACore* core = VOXACore::Instance();
    const std::shared_ptr<const engine::Material> ghost =
        core ? ResolveGhostMaterial(core->VehicleSettings().ghostMaterial) : nullptr;
    if (!ghost) {
        return false;
    }
    _ghostAlpha = ghost->color().a;

    // Renderers of parts that were destroyed since the last toggle are forgotten.
    const auto gone = [](const Entry& entry) { return entry.renderer.get() == nullptr; };
    std::erase_if(_defaultMaterials, gone);
    std::erase_if(_ghostMaterials, gone);

    std::vector<engine::Renderer*> renderers;
    for (engine::Renderer* renderer :
         gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        // Particles keep their own look; a ghost material would draw them as solid quads.
        if (renderer->gameObject().GetComponent<engine::ParticleSystem>() == nullptr) {
            renderers.push_back(renderer);
        }
    }
    // Colorizers are gathered afresh each time, as nothing about them is recorded between toggles.
    _meshColorizers.clear();
    for (MeshColorizer* colorizer : gameObject().GetComponentsInChildren<MeshColorizer>(true)) {
        _meshColorizers.emplace_back(colorizer);
    }
    if (renderers.empty()) {
        return false;
    }

    const int colorId = engine::ShaderID::Color();
    const int mainTexId = engine::ShaderID::MainTex();
    for (engine::Renderer* renderer : renderers) {
        // A changed array counts as a new look only while not ghosted. A ghosted renderer wears
        // the ghost copies, and recording those as its own would lose the real look for good.
        Entry* recorded = Find(_defaultMaterials, *renderer);
        if (recorded == nullptr) {
            _defaultMaterials.push_back(
                {engine::Ref<engine::Renderer>(renderer), renderer->sharedMaterials()});
        } else if (!_ghosted && recorded->materials != renderer->sharedMaterials()) {
            // Re-dressed since it was recorded (a new skin): un-ghosting must give back the new
            // look, and the ghost copies follow it.
            recorded->materials = renderer->sharedMaterials();
            // With the stale ghost entry gone, the lookup below misses and the copies are rebuilt
            // in this same pass.
            std::erase_if(_ghostMaterials,
                          [&](const Entry& entry) { return entry.renderer.get() == renderer; });
        }
        if (Find(_ghostMaterials, *renderer) != nullptr) {
            continue;
        }
        // Looked up again because the push_back above may have moved the entries. The reference
        // then holds, since the rest of the pass touches only the ghost list.
        const Materials& own = Find(_defaultMaterials, *renderer)->materials;
        Materials ghosts;
        ghosts.reserve(own.size());
        for (const auto& slot : own) {
            // One copy per slot keeps the array the same length as the renderer's own. An opaque
            // red slot (1, 0, 0, 1) with a ghost alpha of 0.35 becomes (1, 0, 0, 0.35); an empty
            // slot gets a plain copy of the ghost material.
            auto copy = std::make_shared<engine::Material>(*ghost);
            if (slot && slot->HasProperty(colorId)) {
                engine::Color color = slot->GetColor(colorId);
                color.a = _ghostAlpha;
                copy->SetColor(colorId, color);
            }
            if (slot && slot->HasProperty(mainTexId)) {
                copy->SetTexture(mainTexId, slot->GetTexture(mainTexId));
            }
            ghosts.push_back(std::move(copy));
        }
        _ghostMaterials.push_back({engine::Ref<engine::Renderer>(renderer), std::move(ghosts)});
    }
    return true;
}

void GhostMaterialController::ToggleGhostMaterials(bool toggle) {
    // On failure the flag keeps its old value too, so it still matches what the renderers wear.
    if (!Initialize()) {
        return;
    }
    for (const Entry& entry : toggle ? _ghostMaterials : _defaultMaterials) {
        if (engine::Renderer* renderer = entry.renderer.get()) {
            renderer->SetSharedMaterials(entry.materials);
        }
    }
    _ghosted = toggle;
    for (const auto& colorizer : _meshColorizers) {
        if (MeshColorizer* paint = colorizer.get()) {
            // Turning the ghost off passes no alpha at all, rather than an alpha of 1.
            paint->ShowWithAlpha(toggle ? std::optional<float>(_ghostAlpha) : std::nullopt);
        }
    }
}

}  // namespace VOXA
