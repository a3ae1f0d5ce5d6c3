#pragma once
// The see-through look of a respawning or ghost vehicle. On every toggle it records, once per
// renderer of the vehicle (its object and children, particle systems left out), the renderer's
// own material array and a ghost array of copies of the kit's ghost material that keep each
// slot's colour and main texture; then it hands every recorded renderer one or the other. Both
// arrays are kept, so later toggles switch between the same materials, until a renderer shown
// in its own look wears other materials (a new skin): then both are taken afresh. Paint applied
// through property blocks keeps its colour but takes the ghost's transparency while ghosted.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace VOXA {

class MeshColorizer;

class GhostMaterialController : public engine::Component {
public:
    // The kit's own ghost material, the vehicle settings' default.
    static constexpr const char* kKitGhostMaterial = "Materials/VOXA/Ghost";

    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    // The vehicle's ghost look on or off: gets or adds the controller on the vehicle's root
    // object and toggles it. The race core's ghosted-look switch goes through here.
    static void Toggle(engine::GameObject& vehicle, bool on);

    // Without a ghost material in the vehicle settings nothing changes.
    void ToggleGhostMaterials(bool toggle);
    bool IsGhosted() const { return _ghosted; }

    // The material a settings path names: a registered material resource, else the kit's own
    // ghost material for kKitGhostMaterial; none otherwise.
    static std::shared_ptr<const engine::Material> ResolveGhostMaterial(const std::string& path);

private:
    struct Entry {
        engine::Ref<engine::Renderer> renderer;
        Materials materials;
    };

    // False when there is no ghost material or no renderer to ghost.
    bool Initialize();
    static Entry* Find(std::vector<Entry>& map, const engine::Renderer& renderer);

    std::vector<Entry> _defaultMaterials;
    std::vector<Entry> _ghostMaterials;
    std::vector<engine::Ref<MeshColorizer>> _meshColorizers;
    float _ghostAlpha = 1.0f;
    bool _ghosted = false;
};

}  // namespace VOXA
