#pragma once
// The scene's registry of wheel surfaces (the kit's vehicle settings' list) and owner of one
// tyre-mark generator per surface that has one. Marks vanish for the length of a replay and are
// cleared before every scene load.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace engine {
struct PhysicMaterial;
}

namespace VOXA {

class TyremarkGenerator;
struct WheelSurface;

class WheelSurfaceManager : public Singleton<WheelSurfaceManager> {
public:
    WheelSurfaceManager() = default;
    WheelSurfaceManager(const WheelSurfaceManager& other) : Singleton(other) {}

    const std::vector<std::shared_ptr<WheelSurface>>& surfaces() const;
    // The first surface with this material (a ground without material matches the first
    // surface without one), else the fallback surface.
    std::shared_ptr<WheelSurface> GetSurface(const engine::PhysicMaterial* material) const;
    // The first surface listing this terrain texture, else the fallback surface.
    std::shared_ptr<WheelSurface> GetSurface(const std::string& texture) const;
    TyremarkGenerator* GetTyremarksForSurface(const WheelSurface* surface) const;
    void ClearTyremarks();
    void ToggleTyremarks(bool toggle);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnReplayStart() { ToggleTyremarks(false); }
    void OnReplayStop() { ToggleTyremarks(true); }

    std::map<const WheelSurface*, engine::Ref<TyremarkGenerator>> _tyremarks;
};

}  // namespace VOXA
