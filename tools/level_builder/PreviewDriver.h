#pragma once
// The level preview's stand-in rider: an empty object that runs round a level's racing line at
// a steady speed, for the preview camera to follow. Not a bike: no physics, no input.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

class PreviewDriver : public engine::Behaviour {
public:
    float speed = 35.0f;  // metres per second

    // Starts again at the first point of a closed line.
    void SetLine(std::vector<engine::Vector3> points);
    void Update() override;

private:
    std::vector<engine::Vector3> points_;
    std::size_t next_ = 0;
};
