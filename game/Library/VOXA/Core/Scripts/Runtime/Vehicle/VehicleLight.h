#pragma once
// One lamp of a kit vehicle (head, tail or reverse light): its light sources and the glow of
// its meshes follow one intensity 0..1, set through property blocks (no material is copied).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace VOXA {

enum class VehicleLightType { HeadLight = 0, TailLight = 1, ReverseLight = 2 };

class VehicleLight : public engine::Behaviour {
public:
    VehicleLight() = default;
    explicit VehicleLight(VehicleLightType lamp) : type(lamp) {}
    VehicleLight(const VehicleLight& other);
    VehicleLight& operator=(const VehicleLight&) = delete;

    void SetIntensity(float value);
    float CurrentValue() const { return _currentValue; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    VehicleLightType type = VehicleLightType::HeadLight;
    std::vector<engine::Ref<engine::Light>> lights;
    float lightIntensity = 1.5f;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    int materialIndex = 0;
    float emissionIntensity = 2.0f;
    std::string emissionProperty = "_Intensity";
    bool toggleMeshVisibility = false;

private:
    std::vector<engine::MaterialPropertyBlock> _blocks;
    float _currentValue = -1.0f;
};

}  // namespace VOXA
