// The tyre-mark ring: intensity to vertex alpha, the spacing test, chains and their first quad,
// the ring's wrap-around and a disabled renderer.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace {

using VOXA::TyremarkGenerator;

// The world is declared first because the generator's object is created in it during member
// initialisation.
struct Marks {
    testing_support::TestWorld world;
    TyremarkGenerator& marks =
        engine::GameObject::Create("Marks").AddComponent<TyremarkGenerator>();
    const engine::Vector3 up{0.0f, 1.0f, 0.0f};
    Marks() { world.Step(1); }
    engine::Vector3 At(float z) const { return {0.0f, 0.0f, z}; }
};

TEST(TyremarkGeneratorTest, IntensityBecomesTheSectionsAlpha) {
    struct Case {
        float intensity;
        int alpha;
        bool added;
    };
    // Intensity is capped at 1 and scaled to 0..255 with the fraction dropped: 0.5 * 255 = 127.5
    // gives 127. Zero still takes a slot in the ring, while a negative value is refused with -1
    // and leaves the ring's position alone.
    const Case cases[] = {{1.3f, 255, true}, {0.5f, 127, true}, {0.0f, 0, true}, {-0.1f, 0, false}};
    for (const Case& c : cases) {
        Marks m;
        const int index = m.marks.Add(m.At(0.0f), m.up, c.intensity, 0.25f, -1);
        if (!c.added) {
            EXPECT_EQ(index, -1) << c.intensity;
            EXPECT_EQ(m.marks.MarkIndex(), 0);
            continue;
        }
        ASSERT_EQ(index, 0);
        EXPECT_EQ(m.marks.Section(0).Intensity, c.alpha) << c.intensity;
    }
}

TEST(TyremarkGeneratorTest, ChainDrawsFromItsSecondSectionAndKeepsItsSpacing) {
    Marks m;
    int last = m.marks.Add(m.At(0.0f), m.up, 1.0f, 0.5f, -1);
    EXPECT_EQ(last, 0);
    // The chain's first section draws nothing.
    EXPECT_EQ(m.marks.Triangles()[0], 0u);
    EXPECT_EQ(m.marks.Triangles()[1], 0u);
    // Passing the previous index links the section to its chain; -1 would begin a new one.
    last = m.marks.Add(m.At(1.0f), m.up, 1.0f, 0.5f, last);
    ASSERT_EQ(last, 1);
    // The first quad: its rear edge lies across the second section's position.
    const auto& v = m.marks.Vertices();
    // Each section owns four vertices and six triangle entries, so section 1 has vertices 4 to 7
    // and entries 6 to 11.
    EXPECT_NEAR(v[4].z, 1.0f, 1e-5f);
    EXPECT_NEAR(v[5].z, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(v[4].x - v[5].x), 0.5f, 1e-5f);
    EXPECT_NEAR(v[4].y, 0.02f, 1e-6f);  // lifted by the ground offset
    EXPECT_EQ(m.marks.Colors()[6].a, 255);
    const std::uint32_t expected[] = {4, 6, 5, 6, 7, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.marks.Triangles()[6 + i], expected[i]);
    }
    // 5 cm on: nothing added, the same index back.
    EXPECT_EQ(m.marks.Add(m.At(1.05f), m.up, 1.0f, 0.5f, last), last);
    EXPECT_EQ(m.marks.MarkIndex(), 2);
    m.world.Step(1);
    ASSERT_NE(m.marks.MarkMesh(), nullptr);
    EXPECT_EQ(m.marks.MarkMesh()->vertices().size(), 4u * 1024u);
}

TEST(TyremarkGeneratorTest, RingWrapsAroundOverwritingTheOldestSection) {
    Marks m;
    TyremarkGenerator& small =
        engine::GameObject::Create("Small").AddComponent<TyremarkGenerator>();
    small.maxMarks = 4;
    int last = -1;
    int indices[5];
    for (int i = 0; i < 5; ++i) {
        // With four slots the five calls return 0, 1, 2, 3, 0. The fifth section replaces the one
        // at z = 0 and links back to slot 3, across the wrap.
        last = small.Add(m.At(static_cast<float>(i)), m.up, 1.0f, 0.25f, last);
        indices[i] = last;
    }
    EXPECT_EQ(indices[3], 3);
    EXPECT_EQ(indices[4], 0);
    EXPECT_EQ(small.MarkIndex(), 1);
    EXPECT_NEAR(small.Section(0).Pos.z, 4.0f, 1e-5f);
    EXPECT_EQ(small.Section(0).LastIndex, 3);
}

TEST(TyremarkGeneratorTest, DisabledRendererStoresSectionsWithoutQuadsAndClearBlanks) {
    Marks m;
    int last = m.marks.Add(m.At(0.0f), m.up, 1.0f, 0.25f, -1);
    m.marks.Renderer()->SetEnabled(false);
    last = m.marks.Add(m.At(1.0f), m.up, 1.0f, 0.25f, last);
    EXPECT_EQ(last, 1);
    // Entry 4 of a section's six is its highest vertex number, 7 for section 1 and 11 for section
    // 2, so zero there means that no quad was written.
    EXPECT_EQ(m.marks.Triangles()[6 + 4], 0u);
    m.marks.Renderer()->SetEnabled(true);
    // The section stored while the renderer was off still serves as the chain's previous one, so
    // drawing resumes without a new start.
    last = m.marks.Add(m.At(2.0f), m.up, 1.0f, 0.25f, last);
    EXPECT_NE(m.marks.Triangles()[12 + 4], 0u);
    m.marks.Clear();
    EXPECT_EQ(m.marks.Triangles()[12 + 4], 0u);
    // The ring carries on where it was.
    EXPECT_EQ(m.marks.MarkIndex(), 3);
}

}  // namespace
