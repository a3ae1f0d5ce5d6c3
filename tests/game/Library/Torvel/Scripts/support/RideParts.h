#pragma once
// The parts of a ride on the physics engine, for tests and benchmarks alike (no test framework
// here): flat asphalt or a level template's roads (static triangle meshes carrying their ground
// kind), the racing line of an AI route, and bikes from the content set-ups each ridden by a
// line-following test rider. PhysicsRide (tests) puts them in a kit test world.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/support/LineDriver.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scenes/LevelBuilder/RoadSurface.h"

namespace torvel_test {

// The racing line of an AI route: its nodes pushed out by their racing-line offsets, traced
// every two metres, with the speeds the route asks for (its speed zones and limit, km/h) and
// the curvature allows.
inline RacingLine LineOfRoute(const TemplateAIRoute& route, float topSpeed) {
    RacingLine line;
    line.closed = route.loop;
    std::vector<engine::Vector3> nodes;
    for (const TemplateAINode& node : route.nodes) {
        const engine::Vector3 right = node.rotation * engine::Vector3{1.0f, 0.0f, 0.0f};
        nodes.push_back(node.position + right * node.racingLineOffset);
    }
    const std::size_t n = nodes.size();
    const std::size_t segments = line.closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const engine::Vector3 a = nodes[i];
        const engine::Vector3 b = nodes[(i + 1) % n];
        const int pieces = std::max(1, static_cast<int>(engine::Vec3::Distance(a, b) / 2.0f));
        for (int k = 0; k < pieces; ++k) {
            line.points.push_back(engine::Vec3::Lerp(a, b, static_cast<float>(k) / pieces));
        }
    }
    if (!line.closed) {
        line.points.push_back(nodes.back());
    }
    line.Finish();
    line.ComputeSpeeds(7.0f, 6.0f, topSpeed);
    // The route's own limits (km/h) hold too.
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        float limit = route.speedLimit > 0.0f ? route.speedLimit / 3.6f : 1e9f;
        for (const VOXA::AISpeedZone& zone : route.speedZones) {
            if (zone.speedLimit > 0.0f && line.distance[i] >= zone.startDistance &&
                line.distance[i] <= zone.endDistance) {
                limit = std::min(limit, zone.speedLimit / 3.6f);
            }
        }
        line.speeds[i] = std::min(line.speeds[i], limit);
    }
    // Brake in time for the route's slower stretches as well.
    const float top = *std::max_element(line.speeds.begin(), line.speeds.end());
    RacingLine braked = line;
    braked.ComputeSpeeds(1e6f, 6.0f, top);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        line.speeds[i] = std::min(line.speeds[i], braked.speeds[i]);
    }
    return line;
}

// Flat asphalt, 6 km square.
inline void AddFlatGround() {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({6000.0f, 1.0f, 6000.0f});
    ground.AddComponent<Mek::ObjectGroundEntity>(Mek::GroundType::Asphalt);
}

// The level's objects, with a static collider and a ground kind on every road surface.
inline engine::GameObject& AddLevel(const LevelTemplate& level) {
    engine::GameObject& root = engine::GameObject::Create("Level");
    root.SetActive(false);
    AssembleLevel(level, root);
    for (RoadSurface* surface : root.GetComponentsInChildren<RoadSurface>(true)) {
        if (!surface->collides || !surface->mesh || surface->mesh->empty()) {
            continue;
        }
        auto mesh = std::make_shared<engine::TriangleMesh>();
        mesh->vertices = surface->mesh->vertices;
        mesh->triangles = surface->mesh->triangles;
        engine::GameObject& object = surface->gameObject();
        object.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
        object.AddComponent<Mek::ObjectGroundEntity>(
            static_cast<Mek::GroundType>(surface->groundType));
    }
    root.SetActive(true);
    return root;
}

// Bikes with their riders; each rider gets its line once the bikes have settled.
struct Riders {
    std::vector<LineDriver*> riders;
    std::vector<std::unique_ptr<RacingLine>> lines;

    LineDriver& Add(const std::string& id, const RacingLine& line, const engine::Vector3& position,
                    const engine::Quaternion& rotation, float pace = 1.0f) {
        std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup(id);
        if (!setup) {
            setup = Mek::BikeSetup{};
        }
        lines.push_back(std::make_unique<RacingLine>(line));
        if (lines.back()->speeds.size() != lines.back()->points.size()) {
            lines.back()->ComputeSpeeds(7.0f, 6.0f, setup->Engine.SpeedLimit * 0.92f);
        }
        Mek::BikeController& bike =
            Mek::BikeBuilder::Spawn(*setup, Mek::PhysicsBikeParts(), position, rotation);
        auto& rider = bike.gameObject().AddComponent<LineDriver>();
        rider.bike.Reset(&bike);
        rider.pace = pace;
        rider.index = lines.back()->Nearest(position, 0, 1 << 20);
        bike.CarControl.Reset(&rider);
        riders.push_back(&rider);
        return rider;
    }

    void HandOutLines() {
        for (std::size_t i = 0; i < riders.size(); ++i) {
            riders[i]->line = lines[i].get();
        }
    }
};

}  // namespace torvel_test
