#pragma once
// A stretch of an AI route, by lap distance, with its own speed limit and boost chance.
// Plain data listed on the route.
namespace VOXA {

struct AISpeedZone {
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    float speedLimit = -1.0f;  // km/h; negative: no limit
    float boostProbability = 0.0f;
};

}  // namespace VOXA
