/*
 * Finds the surface under a wheel in the vehicle settings and keeps one live tyre-mark generator
 * for each surface whose template holds one. The lookups read the settings' list on every call,
 * but the generator map is filled only in Awake, so a surface added to the list later can be found
 * and still has no generator. The map is keyed by the surface's address, so callers pass the
 * pointer they got from GetSurface to reach its marks. Replay events, heard only between OnEnable
 * and OnDisable, switch all the generators off and on again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurface.h"

namespace VOXA {
namespace {

// surfaces() returns a reference, so the empty list has to outlive the call; the static gives it
// that lifetime.
const std::vector<std::shared_ptr<WheelSurface>>& NoSurfaces() {
    static const std::vector<std::shared_ptr<WheelSurface>> none;
    return none;
}

std::shared_ptr<WheelSurface> Fallback() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->VehicleSettings().fallbackWheelSurface : nullptr;
}

}  // namespace

const std::vector<std::shared_ptr<WheelSurface>>& WheelSurfaceManager::surfaces() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->VehicleSettings().wheelSurfaces : NoSurfaces();
}

void WheelSurfaceManager::Awake() {
    Singleton::Awake();
    // A duplicate stops here, before it can instantiate a second set of generators.
    if (IsDuplicate()) {
        return;
    }
    _tyremarks.clear();
    for (const auto& surface : surfaces()) {
        if (!surface) {
            continue;
        }
        engine::GameObject* prefab = surface->tyremarksPrefab.Get();
        // The template is checked before it is copied, so one without a generator leaves no idle
        // child under this object.
        if (prefab == nullptr || prefab->GetComponent<TyremarkGenerator>() == nullptr) {
            continue;
        }
        engine::GameObject& copy = engine::Instantiate(*prefab, &transform());
        if (TyremarkGenerator* generator = copy.GetComponent<TyremarkGenerator>()) {
            // The key is a bare address used for lookup only; the map does not keep the surface
            // alive.
            _tyremarks[surface.get()] = *generator;
        }
    }
}

void WheelSurfaceManager::OnEnable() {
    VOXAEvents::OnReplayStart.AddListener(*this, &WheelSurfaceManager::OnReplayStart);
    VOXAEvents::OnReplayStop.AddListener(*this, &WheelSurfaceManager::OnReplayStop);
}

void WheelSurfaceManager::OnDisable() {
    VOXAEvents::OnReplayStart.RemoveListener(*this, &WheelSurfaceManager::OnReplayStart);
    VOXAEvents::OnReplayStop.RemoveListener(*this, &WheelSurfaceManager::OnReplayStop);
}

std::shared_ptr<WheelSurface> WheelSurfaceManager::GetSurface(
    const engine::PhysicMaterial* material) const {
    for (const auto& surface : surfaces()) {
        // Materials are compared by address: two materials with equal values still count as
        // different surfaces.
        if (surface && surface->physicMaterial.get() == material) {
            return surface;
        }
    }
    return Fallback();
}

std::shared_ptr<WheelSurface> WheelSurfaceManager::GetSurface(const std::string& texture) const {
    for (const auto& surface : surfaces()) {
        if (surface && std::find(surface->terrainTextures.begin(), surface->terrainTextures.end(),
                                 texture) != surface->terrainTextures.end()) {
            return surface;
        }
    }
    return Fallback();
}

// Gives null for a surface that got no generator in Awake, so callers must check before drawing
// marks.
TyremarkGenerator* WheelSurfaceManager::GetTyremarksForSurface(const WheelSurface* surface) const {
    const auto found = _tyremarks.find(surface);
    return found == _tyremarks.end() ? nullptr : found->second.get();
}

void WheelSurfaceManager::ClearTyremarks() {
    for (const auto& [surface, ref] : _tyremarks) {
        if (TyremarkGenerator* generator = ref.get()) {
            generator->Clear();
        }
    }
}

void WheelSurfaceManager::ToggleTyremarks(bool toggle) {
    for (const auto& [surface, ref] : _tyremarks) {
        if (TyremarkGenerator* generator = ref.get()) {
            // Cleared in both directions: marks laid before a replay do not come back when it
            // stops.
            generator->Clear();
            generator->SetEnabled(toggle);
            // The generator writes no quads while its renderer is off.
            if (engine::MeshRenderer* renderer = generator->Renderer()) {
                renderer->SetEnabled(toggle);
            }
        }
    }
}

}  // namespace VOXA
