/*
 * Builds a whole track from one circle: position and heading both come from an angle, with 0 at
 * the start line and larger angles further along the direction of travel. Build creates the track
 * object, lays the checkpoint and AI routes through one shared template, adds the optional ground,
 * then places two grids at negative angles, which lie behind the line. Routes, ground and grids
 * are all children of the track object, so parenting that object carries the circuit with it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

namespace VOXA {
namespace {

// The point at `angle` (radians, 0 at the start line) and the direction of travel there.
engine::Vector3 OnCircle(float radius, float angle) {
    // Angle 0 gives (0, 0, -radius) and a quarter turn gives (radius, 0, 0). Heading uses the
    // direction in which this point moves as the angle grows, so the two formulas must change
    // together.
    return {radius * std::sin(angle), 0.0f, -radius * std::cos(angle)};
}
engine::Quaternion Heading(float angle) {
    const engine::Vector3 forward{std::cos(angle), 0.0f, std::sin(angle)};
    return engine::Quat::LookRotation(forward);
}

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// Nodes laid around the circle (the open form stops short of closing the loop).
template <class Node, class Fill>
void LayNodes(engine::GameObject& routeObject, Route& route, int count, float radius, bool loop,
              const std::string& prefix, Fill&& fill) {
    // Both forms put the nodes 1/count of the circle apart. With 8 nodes the open span is 315
    // degrees over 7 gaps, 45 each, the same step as in the loop, and the last node stops one step
    // short of the start.
    const float span = loop ? 2.0f * std::numbers::pi_v<float>
                            : 2.0f * std::numbers::pi_v<float> * (count - 1) / count;
    for (int i = 0; i < count; ++i) {
        const float angle = loop ? span * static_cast<float>(i) / static_cast<float>(count)
                                 : span * static_cast<float>(i) / static_cast<float>(count - 1);
        engine::GameObject& object = Child(prefix + std::to_string(i), routeObject);
        object.transform().SetPositionAndRotation(OnCircle(radius, angle), Heading(angle));
        Node& node = object.AddComponent<Node>();
        fill(node, i);
        route.nodes.emplace_back(node);
    }
    route.loop = loop;
    // Setup runs last so that it sees the full node list and the loop flag.
    route.Setup();
}

void LayGrid(engine::GameObject& trackObject, const std::string& name, RaceStartMode type,
             const TestCircuitOptions& options, float setBack) {
    engine::GameObject& gridObject = Child(name, trackObject);
    gridObject.AddComponent<RaceGrid>().gridType = type;
    for (int slot = 0; slot < options.gridSlots; ++slot) {
        // Two slots share a row. With the default options slots 0 and 1 stand 2 units behind the
        // line and slots 2 and 3 stand 10 behind; the rolling grid adds its set-back of 60 to
        // each. Dividing that arc length by the radius gives the angle.
        const int row = slot / 2;
        const float back = setBack + options.gridFirstRow + options.gridRowSpacing * row;
        const float angle = -back / options.radius;
        const engine::Vector3 centre = OnCircle(options.radius, angle);
        const engine::Quaternion heading = Heading(angle);
        // Even slots go left of the heading and odd ones right, so GridPos_1 is on the left of the
        // front row.
        const float lane = slot % 2 == 0 ? -options.gridLane : options.gridLane;
        engine::GameObject& place = Child("GridPos_" + std::to_string(slot + 1), gridObject);
        place.transform().SetPositionAndRotation(centre + heading * engine::Vec3::Right * lane,
                                                 heading);
    }
}

}  // namespace

float TestCircuit::LapLength(const TestCircuitOptions& options) {
    const float n = static_cast<float>(options.aiNodes);
    // Adds up n equal chords of 2 * radius * sin(pi / n) instead of taking the circumference: the
    // default 48 nodes at radius 150 give about 941.8, against 942.5 for the circle.
    return n * 2.0f * options.radius * std::sin(std::numbers::pi_v<float> / n);
}

Track& TestCircuit::Build(const TestCircuitOptions& options, engine::Transform* parent) {
    engine::GameObject& trackObject = engine::GameObject::Create("Track");
    if (parent != nullptr) {
        trackObject.transform().SetParent(parent, false);
    }
    Track& track = trackObject.AddComponent<Track>();

    engine::GameObject& checkpointObject = Child("Route [Checkpoint]", trackObject);
    auto& checkpointRoute = checkpointObject.AddComponent<CheckpointRoute>();
    LayNodes<CheckpointNode>(checkpointObject, checkpointRoute, options.checkpoints, options.radius,
                             options.loop, "CP_node_", [&](CheckpointNode& node, int i) {
                                 node.leftWidth = options.checkpointHalfWidth;
                                 node.rightWidth = options.checkpointHalfWidth;
                                 if (i < static_cast<int>(options.checkpointTypes.size())) {
                                     node.type =
                                         options.checkpointTypes[static_cast<std::size_t>(i)];
                                 }
                             });

    engine::GameObject& aiObject = Child("Route [AI]", trackObject);
    auto& aiRoute = aiObject.AddComponent<AIRoute>();
    aiRoute.speedLimit = options.aiSpeedLimit;
    LayNodes<AINode>(aiObject, aiRoute, options.aiNodes, options.radius, options.loop, "AI_node_",
                     [&](AINode& node, int) {
                         // Only a negative width falls back to the checkpoints' one; zero is kept
                         // as given.
                         const float half = options.aiHalfWidth >= 0.0f
                                                ? options.aiHalfWidth
                                                : options.checkpointHalfWidth;
                         node.leftWidth = half;
                         node.rightWidth = half;
                     });

    if (options.ground) {
        // Wide enough for the outer edge of the road with room to run off it.
        const float side = 2.0f * (options.radius + options.checkpointHalfWidth) + 100.0f;
        engine::GameObject& ground = Child("Ground", trackObject);
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({side, 1.0f, side});
    }
    LayGrid(trackObject, "Grid [Standing Start]", RaceStartMode::StandingStart, options, 0.0f);
    LayGrid(trackObject, "Grid [Rolling Start]", RaceStartMode::RollingStart, options, 60.0f);
    return track;
}

}  // namespace VOXA
