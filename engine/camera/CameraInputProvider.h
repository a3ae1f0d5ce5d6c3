#pragma once
// Feeds a look input into the axes of the free-look camera on its object while it is enabled:
// each frame the source's value (x turns the heading, y the height), times the gains, becomes
// the axes' input values. Without a source, or while disabled, it writes nothing; whoever turns
// it off zeroes the axes' inputs. The source is set at run time, never carried by a template.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class CameraInputProvider : public Behaviour {
public:
    CameraInputProvider() = default;
    // A copy starts without a source: the original's would read the original's owner.
    CameraInputProvider(const CameraInputProvider& other) : Behaviour(other), gain(other.gain) {}

    Vector2 gain{1.0f, 1.0f};
    std::function<Vector2()> source;

    void Update() override;
};

}  // namespace engine
