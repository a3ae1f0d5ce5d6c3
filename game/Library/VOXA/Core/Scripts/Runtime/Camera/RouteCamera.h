#pragma once
// A trackside camera of a camera route: where along the route its stretch begins. The stretch
// runs to the next camera's distance (the first starts at 0, the last ends at the route's end).
#include "engine/core/Behaviour.h"

namespace VOXA {

class RouteCamera : public engine::Behaviour {
public:
    float routeDistance = 0.0f;  // metres along the camera route
};

}  // namespace VOXA
