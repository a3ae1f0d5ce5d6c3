#pragma once
// One surface of a level's road on its object: the mesh arrays (shared with every copy of the
// level), the ground kind the wheels read from it, and whether it is part of the road's static
// collider. The renderer and the physics take their mesh from here.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Scenes/LevelBuilder/RoadMesh.h"

class RoadSurface : public engine::Behaviour {
public:
    std::shared_ptr<const RoadSurfaceMesh> mesh;
    RoadGroundType groundType = RoadGroundType::Asphalt;
    bool collides = true;
};
