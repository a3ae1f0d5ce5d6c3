// Ray, sweep and overlap queries: distances and normals against known shapes, layer masks,
// trigger interaction (triggers are hit by default), skipping a caster's own colliders, ordering.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using testing_support::PhysicsScene;

// Makes an object with a box collider and no Rigidbody. Tests tell hits apart by the name, and the
// size is the full edge length, so a box of size 1 at x = 3 has its near face at 2.5.
GameObject& StaticBox(const char* name, const Vector3& position, const Vector3& size, int layer = 0,
                      bool trigger = false) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
}

class Queries : public ::testing::Test {
protected:
    PhysicsScene scene;
};

// The shape stands at x = 5, so the distance is 5 minus its reach towards the ray: 5 - 1 = 4 for
// the box, 5 - 1.5 = 3.5 for the sphere, 5 - 0.5 = 4.5 for the capsule, 5 - 3 / 2 = 3.5 for the
// scaled box, and 4 for the mesh, which is flat at local x = -1.
struct ShapeCase {
    const char* name;
    float expectedDistance;  // from a ray along +x starting at the origin
};

class RayOnShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RayOnShapes, HitsTheSurfaceExactlyWithItsNormal) {
    PhysicsScene scene;
    GameObject& object = GameObject::Create(GetParam().name);
    object.transform().SetPosition({5.0f, 0.0f, 0.0f});
    const std::string kind = GetParam().name;
    if (kind == "box") {
        object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    } else if (kind == "sphere") {
        object.AddComponent<engine::SphereCollider>().SetRadius(1.5f);
    } else if (kind == "capsule") {
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        // Stands the capsule upright, so the ray meets its side at the radius of 0.5. Lying along
        // x, it would be hit 1.5 m before its centre.
        capsule.SetDirection(1);
        capsule.SetRadius(0.5f);
        capsule.SetHeight(3.0f);
    } else if (kind == "scaledBox") {
        // The scale has to stretch the collider: 3 m wide, it reaches 1.5 m towards the ray.
        object.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
        object.AddComponent<engine::BoxCollider>();
    } else {
        auto mesh = std::make_shared<engine::TriangleMesh>();
        mesh->vertices = {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}};
        // The winding makes these triangles face +x, away from the ray. The hit still counts, and
        // the normal expected below is turned to face the ray.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        object.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1.0f, 0.0f, 0.0f}, hit, 100.0f));
    EXPECT_NEAR(hit.distance, GetParam().expectedDistance, 1e-4f);
    // The ray starts at the origin and runs along x with length one, so the x of the point equals
    // the distance.
    EXPECT_NEAR(hit.point.x, GetParam().expectedDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider.get(), object.GetComponent<Collider>());
    EXPECT_EQ(hit.transform(), &object.transform());
}

// The last argument names each case after its shape. gtest needs these names to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, RayOnShapes,
                         ::testing::Values(ShapeCase{"box", 4.0f}, ShapeCase{"sphere", 3.5f},
                                           ShapeCase{"capsule", 4.5f}, ShapeCase{"scaledBox", 3.5f},
                                           ShapeCase{"mesh", 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, RaysHitTriggersByDefaultUnlessToldOtherwise) {
    StaticBox("trigger", {3.0f, 0.0f, 0.0f}, Vector3(1.0f), 0, true);
    StaticBox("wall", {6.0f, 0.0f, 0.0f}, Vector3(1.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "trigger");
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    // Changes the setting for calls that do not choose for themselves. The last query below shows
    // that an explicit Collide still overrides it.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "trigger");
}

TEST_F(Queries, LayerMasksChooseWhatIsHit) {
    StaticBox("near", {3.0f, 0.0f, 0.0f}, Vector3(1.0f), 8);
    StaticBox("ignored", {4.5f, 0.0f, 0.0f}, Vector3(1.0f), 2);  // Ignore Raycast
    StaticBox("far", {6.0f, 0.0f, 0.0f}, Vector3(1.0f), 9);
    RaycastHit hit;
    // Clearing bit 8 hides the near box, and the default layers already leave out layer 2, so the
    // ray passes two boxes and reports the far one.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, 100.0f,
                                 Physics::DefaultRaycastLayers & ~(1 << 8)));
    EXPECT_EQ(hit.collider->gameObject().name(), "far");
    // None of the boxes is on layer 10, so the mask leaves nothing to hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, 100.0f, 1 << 10));
    // The first face is at 3 - 0.5 = 2.5, beyond a reach of 2.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, 2.0f));  // too short
    // AllLayers also takes in the layer that the default mask skips, hence three hits here and two
    // with the defaults further down. The hits come back from near to far.
    const auto all = Physics::RaycastAll(Vector3(0.0f), {1, 0, 0}, 100.0f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "near");
    EXPECT_EQ(all[1].collider->gameObject().name(), "ignored");
    EXPECT_EQ(all[2].collider->gameObject().name(), "far");
    EXPECT_EQ(Physics::RaycastAll(Vector3(0.0f), {1, 0, 0}).size(), 2u);  // default layers
    // There is room for one hit although two boxes lie on the ray. The call returns the number it
    // wrote, and the one kept is the nearest.
    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(0.0f), {1, 0, 0}, one), 1);
    EXPECT_EQ(one[0].collider->gameObject().name(), "near");
}

TEST_F(Queries, DegenerateRaysHitNothing) {
    StaticBox("wall", {3.0f, 0.0f, 0.0f}, Vector3(1.0f));
    RaycastHit hit;
    // A direction of zero length and a negative distance are answered with no hit, although the
    // wall is straight ahead.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit, -5.0f));
    // From inside a solid shape there is no hit on it.
    EXPECT_FALSE(Physics::Raycast({3.0f, 0.0f, 0.0f}, {1, 0, 0}, hit));
}

TEST_F(Queries, CastsSkipTheCastersOwnCollidersWhenAsked) {
    // The car fills -1 to 1 along x and stands between the starting point and the wall, so a cast
    // has to skip it to reach the wall.
    GameObject& car = scene.Box({0.0f, 0.0f, 0.0f}, Vector3(2.0f), 100.0f);
    car.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    StaticBox("wall", {6.0f, 0.0f, 0.0f}, Vector3(1.0f));
    // The casts take the body to leave out, not a single collider.
    const auto* own = car.GetComponent<engine::Rigidbody>();
    RaycastHit hit;
    // Starting inside its own box the ray does not report it; from outside it would.
    ASSERT_TRUE(Physics::BoxCast({-3.0f, 0.0f, 0.0f}, Vector3(0.5f), {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Box");
    ASSERT_TRUE(Physics::BoxCast({-3.0f, 0.0f, 0.0f}, Vector3(0.5f), {1, 0, 0}, hit,
                                 engine::Quat::Identity, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::UseGlobal, own));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    EXPECT_NEAR(hit.distance, 8.0f, 0.01f);  // from -2.5 to the wall's face at 5.5
    // A ray has no width, so it travels the full way from -3 to the face at 5.5. That is 8.5, half
    // a metre more than the box needed.
    ASSERT_TRUE(Physics::Raycast({-3.0f, 0.0f, 0.0f}, {1, 0, 0}, hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
                                 own));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
}

TEST_F(Queries, SphereAndBoxCastsStopWhereTheShapeTouches) {
    // The near face is at 10 - 2 / 2 = 9.
    StaticBox("wall", {10.0f, 0.0f, 0.0f}, {2.0f, 10.0f, 10.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f), 1.0f, {1, 0, 0}, hit));
    // The distance is how far the centre travels before the surface touches: 9 - 1 = 8 for the
    // sphere, while the point of contact lies on the face at 9.
    EXPECT_NEAR(hit.distance, 8.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, 9.0f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // The second argument holds half the edge lengths, so the box reaches 0.5 ahead of its centre
    // and stops at 8.5.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0.0f), {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 0.01f);
    // Turned 45 degrees about y, the box reaches sqrt(2)/2 ahead of its centre.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0.0f), {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit,
                                 engine::Quat::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_NEAR(hit.distance, 9.0f - 0.7071f, 0.01f);
    // The wall is behind this cast, so it finds nothing.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), 1.0f, {-1, 0, 0}, hit));
}

TEST_F(Queries, OverlapsFindWhatTheShapeTouchesInIdOrder) {
    // Within 1 m of the origin are a, the near face of b at 1.2 - 0.5 = 0.7 and the underside of
    // the ball at 1.2 - 0.5 = 0.7. The near side of c, at 4.5, is out of reach. The objects are
    // made in the order in which they must be returned.
    GameObject& a = StaticBox("a", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
    GameObject& b = StaticBox("b", {1.2f, 0.0f, 0.0f}, Vector3(1.0f), 0, true);
    StaticBox("c", {5.0f, 0.0f, 0.0f}, Vector3(1.0f), 3);
    GameObject& body = scene.Sphere({0.0f, 1.2f, 0.0f}, 0.5f, 1.0f);
    auto found = Physics::OverlapSphere(Vector3(0.0f), 1.0f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], a.GetComponent<Collider>());
    EXPECT_EQ(found[1], b.GetComponent<Collider>());
    EXPECT_EQ(found[2], body.GetComponent<Collider>());
    found = Physics::OverlapSphere(Vector3(0.0f), 1.0f, Physics::AllLayers,
                                   QueryTriggerInteraction::Ignore);
    // Ignoring triggers drops b and leaves a and the ball.
    EXPECT_EQ(found.size(), 2u);
    found = Physics::OverlapBox({5.0f, 0.0f, 0.0f}, Vector3(0.2f));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "c");
    // The same box finds nothing here, because c is on layer 3 and the mask lets through only
    // layer 4.
    EXPECT_TRUE(
        Physics::OverlapBox({5.0f, 0.0f, 0.0f}, Vector3(0.2f), engine::Quat::Identity, 1 << 4)
            .empty());
    // Three colliders overlap but only two fit. The call fills the array and returns the number
    // written, not the number found.
    std::array<Collider*, 2> two{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.0f, two), 2);
    // The small sphere lies wholly inside the ball, so an empty result shows that the ignored
    // body's own collider was skipped.
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 1.2f, 0.0f}, 0.1f, Physics::AllLayers,
                                     QueryTriggerInteraction::UseGlobal,
                                     body.GetComponent<engine::Rigidbody>())
                  .size(),
              0u);
}

TEST_F(Queries, CollidersAddedOrMovedAreFoundAtOnce) {
    GameObject& wall = StaticBox("wall", {3.0f, 0.0f, 0.0f}, Vector3(1.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    wall.transform().SetPosition({6.0f, 0.0f, 0.0f});
    // The wall was moved through its transform and no step has run, so the new position is passed
    // on to the physics scene before the next query.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // Disabling and enabling take effect for the very next query, without a step or another sync.
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    // The point is 0.4 above the centre of the moved box, within its half height of 0.5. Bounds
    // left at the old position, x = 3, would not contain it.
    EXPECT_TRUE(wall.GetComponent<Collider>()->bounds().Contains({6.0f, 0.4f, 0.0f}));
}

TEST_F(Queries, MeshHitsReportTheTriangleAndBadMeshesAreRefusedWithALog) {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    // A degenerate first triangle is dropped; the numbering stays the mesh's own.
    mesh->vertices = {{0, 0, 0},  {1, 0, 0}, {2, 0, 0}, {-5, 0, -5},
                      {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    // The first three vertices lie on one line, so triangle 0 has no area. The other two share the
    // diagonal x = z, and a ray at x = 2, z = -1 falls on triangle 2. Numbered after the drop, it
    // would be reported as 1.
    mesh->triangles = {0, 1, 2, 3, 4, 5, 3, 5, 6};
    GameObject& ground = GameObject::Create("ground");
    ground.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.0f, 5.0f, -1.0f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex, 2);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    auto broken = std::make_shared<engine::TriangleMesh>();
    broken->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices, so the mesh must not become a shape at all.
    broken->triangles = {0, 1, 7};
    GameObject& bad = GameObject::Create("bad");
    bad.transform().SetPosition({0.0f, 20.0f, 0.0f});
    bad.AddComponent<engine::MeshCollider>().SetSharedMesh(broken);
    // The ray starts at 25 and ends at 19. It would cross the refused mesh at 20 but cannot reach
    // the ground at 0, so a hit could come only from the bad mesh.
    EXPECT_FALSE(Physics::Raycast({0.5f, 25.0f, 0.0f}, {0, -1, 0}, hit, 6.0f));
    EXPECT_TRUE(scene.world().Logged("index 7 is out of range"));
}

// The ray grid behind mesh colliders against a plain test of every triangle, for rays of all
// directions on a bumpy, walled, scaled and turned mesh.
TEST_F(Queries, MeshRaysMatchATestOfEveryTriangle) {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    const int cells = 12;
    // A fixed seed gives the same mesh and the same rays on every run, so a failing ray number can
    // be looked at again.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        // The unsigned product wraps at 2^32 by design. The upper 24 bits divided by 2^24 fit a
        // float exactly, so the result is at least 0 and always below 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            mesh->vertices.push_back({x * 1.0f, 0.6f * next(), z * 1.0f});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const auto at = [&](int dx, int dz) {
                return static_cast<std::uint32_t>((z + dz) * (cells + 1) + x + dx);
            };
            mesh->triangles.insert(mesh->triangles.end(),
                                   {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)});
        }
    }
    // A vertical wall across the middle.
    const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    // The wall stands at x = 6 from z = 2 to 10 and is 3 m high, far above the bumps of at most
    // 0.6. Its triangles come after the 288 of the ground, as numbers 288 and 289.
    mesh->vertices.insert(mesh->vertices.end(), {{6, 0, 2}, {6, 3, 2}, {6, 3, 10}, {6, 0, 10}});
    mesh->triangles.insert(mesh->triangles.end(),
                           {base, base + 1, base + 2, base, base + 2, base + 3});
    GameObject& ground = GameObject::Create("ground");
    ground.transform().SetPosition({-4.0f, 1.0f, 3.0f});
    ground.transform().SetEulerAngles({5.0f, 30.0f, -3.0f});
    // The scale differs per axis and comes on top of a rotation, so a ray converted wrongly to the
    // mesh's space would show up as a wrong distance.
    ground.transform().SetLocalScale({1.5f, 0.8f, 1.2f});
    ground.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);

    std::vector<Vector3> world;
    for (const Vector3& vertex : mesh->vertices) {
        // The reference test works on vertices already moved to world space, so it does not depend
        // on how the collider converts rays.
        world.push_back(ground.transform().TransformPoint(vertex));
    }
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const Vector3 origin(-8.0f + 24.0f * next(), -1.0f + 6.0f * next(), -2.0f + 22.0f * next());
        Vector3 direction(next() - 0.5f, next() - 0.5f, next() - 0.5f);
        // Every third ray points almost straight down, which gives the comparison enough hits;
        // many of the free directions miss the mesh.
        if (i % 3 == 0) {
            direction = Vector3(0.05f * (next() - 0.5f), -1.0f, 0.05f * (next() - 0.5f));
        }
        // With a direction of length one, the t0 computed below is a distance in metres and can be
        // compared with hit.distance.
        direction = engine::Vec3::Normalized(direction);
        const float reach = 30.0f;
        // Every triangle, in double precision.
        double nearest = reach;
        int expected = -1;
        for (std::size_t t = 0; t < mesh->triangles.size() / 3; ++t) {
            const glm::dvec3 a = world[mesh->triangles[3 * t]];
            const glm::dvec3 e1 = glm::dvec3(world[mesh->triangles[3 * t + 1]]) - a;
            const glm::dvec3 e2 = glm::dvec3(world[mesh->triangles[3 * t + 2]]) - a;
            const glm::dvec3 d = direction;
            // The Möller-Trumbore test: u and v locate the hit inside the triangle, and t0 is the
            // distance along the ray. Dividing by det whatever its sign accepts hits from both
            // sides.
            const glm::dvec3 p = glm::cross(d, e2);
            const double det = glm::dot(e1, p);
            // The ray runs parallel to the triangle, or the triangle has no area, so dividing by
            // det would give nothing usable.
            if (std::fabs(det) < 1e-12) {
                continue;
            }
            const glm::dvec3 s = glm::dvec3(origin) - a;
            const double u = glm::dot(s, p) / det;
            const glm::dvec3 q = glm::cross(s, e1);
            const double v = glm::dot(d, q) / det;
            const double t0 = glm::dot(e2, q) / det;
            // Points on an edge count as hits. As nearest starts at the reach, triangles beyond it
            // are left out, and among equal distances the first triangle stays.
            if (u >= 0 && v >= 0 && u + v <= 1 && t0 >= 0 && t0 < nearest) {
                nearest = t0;
                expected = static_cast<int>(t);
            }
        }
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, hit, reach);
        // Hits and misses have to agree; stopping here keeps one wrong ray from flooding the log.
        ASSERT_EQ(found, expected >= 0) << "ray " << i;
        if (found) {
            ++hits;
            // Allows 2 mm, as the engine's result is a float and the reference is computed in
            // double precision.
            EXPECT_NEAR(hit.distance, nearest, 2e-3) << "ray " << i;
            EXPECT_EQ(hit.triangleIndex, expected) << "ray " << i;
            // Whichever side of a triangle is hit, the reported normal points against the ray.
            EXPECT_LT(engine::Vec3::Dot(hit.normal, direction), 0.0f);
        }
    }
    // Guards against a test that agrees only because nearly every ray misses.
    EXPECT_GT(hits, 60);
}

}  // namespace
