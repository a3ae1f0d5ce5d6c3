#pragma once
// Turns an orbiting virtual camera round the vehicle with the look input: the orbit's heading
// follows the direction of the look stick (no input: straight behind).
#include "engine/camera/OrbitalTransposer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace VOXA {

class OrbitalCameraInput : public engine::Behaviour {
public:
    void OnLook(const engine::Vector2& look) { _input = look; }
    // The heading in degrees for a look input: 0 for none, about -89.43 for full right.
    static float HeadingFor(const engine::Vector2& look);

    void Awake() override;
    // The input manager's look input while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::OrbitalTransposer> _orbitalTransposer;
    engine::Vector2 _input{};
};

}  // namespace VOXA
