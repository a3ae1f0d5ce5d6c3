// View volumes from matrices, for culling.
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Bounds;
using engine::Vector3;

// Builds a view volume from a projection matrix and asks which boxes and points it lets through.
// The table pairs boxes just inside and just outside a plane, so a test of centres alone would
// fail it.
TEST(Frustum, BoxesInsideOutsideAndAcrossThePlanes) {
    // OpenGL camera at the origin looking down -Z, 90 degrees, planes 1 and 100.
    const engine::Frustum frustum(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    // At 90 degrees the left plane is at x = -10 at depth 10: the box centred at -10.2 still
    // reaches in.
    struct Case {
        const char* what;
        Bounds box;
        bool inside;
    } cases[] = {
        {"ahead", Bounds({0, 0, -10}, {1, 1, 1}), true},
        {"behind", Bounds({0, 0, 10}, {1, 1, 1}), false},
        {"left of the left plane", Bounds({-20, 0, -10}, {1, 1, 1}), false},
        {"across the left plane", Bounds({-10.2f, 0, -10}, {1, 1, 1}), true},
        {"past the far plane", Bounds({0, 0, -102}, {2, 2, 2}), false},
        {"across the far plane", Bounds({0, 0, -100.5f}, {2, 2, 2}), true},
        {"around the whole view", Bounds({0, 0, 0}, {500, 500, 500}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.Intersects(c.box), c.inside) << c.what;
    }
    EXPECT_TRUE(frustum.Contains({0, 0, -50}));
    // Half a unit ahead is nearer than the near plane at 1.
    EXPECT_FALSE(frustum.Contains({0, 0, -0.5f}));
}

}  // namespace
