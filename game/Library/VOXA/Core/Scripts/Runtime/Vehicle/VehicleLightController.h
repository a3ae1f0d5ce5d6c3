#pragma once
// The kit vehicle's lamps: headlights on request, tail lights with the brake (dimmed with the
// headlights), reverse lights in reverse.
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace VOXA {

class VehicleLight;

class VehicleLightController : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override;
    void ToggleHeadlights(bool on);
    void ToggleHeadlights() { ToggleHeadlights(!_headlightsOn); }
    bool HeadlightsOn() const { return _headlightsOn; }

private:
    std::vector<engine::Ref<VehicleLight>> _lights;
    bool _headlightsOn = false;
};

}  // namespace VOXA
