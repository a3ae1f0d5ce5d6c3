/*
 * Checks the life of a damageable part: taking damage, dying, being killed and being restored,
 * plus the centre point worked out from its mesh. The rig builds a part while its object is
 * inactive, activates it so that it initialises with the configured health, and then attaches
 * listeners. Health changes, deaths and the DoDeath override all write into one event list, so the
 * tests compare the order of events as well as the numbers.
 */
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/TestWorld.h"

namespace Mek {
namespace {

// A part that records its events; DoDeath is counted to check the event order.
class RecordedPart : public MoveableDO {
public:
    std::vector<std::string> events;
    // Overriding the hook puts it in the same list as the two actions, which shows that it runs
    // after the death listeners.
    void DoDeath() override { events.push_back("DoDeath"); }
};

struct PartRig {
    testing_support::TestWorld world;
    RecordedPart* part = nullptr;

    // The default damage limit is so large that it does not clamp any damage used here; a test
    // that wants clamping passes its own.
    explicit PartRig(float health = 100.0f, float maxDamage = 1e30f) {
        engine::GameObject& object = engine::GameObject::Create("Part");
        // The object stays inactive until health and limit are set, because activation records the
        // starting health that percentages and restores refer to.
        object.SetActive(false);
        part = &object.AddComponent<RecordedPart>();
        part->Health = health;
        part->MaxDamage = maxDamage;
        object.SetActive(true);
        // The listeners hold this rig's address, so the rig must not be copied or moved once it is
        // built.
        part->OnChangeHealthAction.Add([this](float change) {
            part->events.push_back("change " + std::to_string(int(change)));
        });
        part->OnDeathAction.Add([this] { part->events.push_back("death"); });
    }
};

TEST(DamageableObjectTest, DamageIsClampedAndAlwaysRaisesAChange) {
    PartRig rig(100.0f, 30.0f);
    // The limit of 30 cuts the 50 down, so 100 becomes 70.
    rig.part->SetDamage(50.0f);
    EXPECT_FLOAT_EQ(rig.part->Health, 70.0f);
    // Negative damage counts as 0 and cannot heal, yet it still raises a change event with 0.
    rig.part->SetDamage(-5.0f);
    EXPECT_FLOAT_EQ(rig.part->Health, 70.0f);
    EXPECT_FLOAT_EQ(rig.part->HealthPercent(), 0.7f);
    EXPECT_EQ(rig.part->events, (std::vector<std::string>{"change -30", "change 0"}));
}

TEST(DamageableObjectTest, DeathRaisesChangeDeathThenBrokenStateAndStopsThere) {
    PartRig rig(10.0f);
    rig.part->SetDamage(25.0f);
    // Health is not clamped at zero: 10 - 25 gives -15, and the event reports the full -25. Only
    // the percentage stops at 0.
    EXPECT_FLOAT_EQ(rig.part->Health, -15.0f);
    EXPECT_EQ(rig.part->HealthPercent(), 0.0f);
    EXPECT_TRUE(rig.part->IsDead());
    // A dead part ignores both calls, so the list below holds no second change or death.
    rig.part->SetDamage(5.0f);
    rig.part->Kill();
    EXPECT_EQ(rig.part->events, (std::vector<std::string>{"change -25", "death", "DoDeath"}));
}

TEST(DamageableObjectTest, KillTakesTheWholeHealth) {
    PartRig rig(30.0f);
    rig.part->Kill();
    EXPECT_EQ(rig.part->Health, 0.0f);
    EXPECT_EQ(rig.part->events, (std::vector<std::string>{"change -30", "death", "DoDeath"}));
}

TEST(DamageableObjectTest, RestoreReturnsToTheConfiguredHealthOnce) {
    PartRig rig(50.0f);
    rig.part->SetDamage(20.0f);
    // The part is moved away from its start so the restore has a position to put back as well as
    // health.
    rig.part->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    rig.part->RestoreObject();
    // The second restore finds nothing to undo and raises no event; health goes from 30 back to 50
    // once, as a single change of 20.
    rig.part->RestoreObject();
    EXPECT_FLOAT_EQ(rig.part->Health, 50.0f);
    EXPECT_FLOAT_EQ(rig.part->HealthPercent(), 1.0f);
    EXPECT_EQ(rig.part->events, (std::vector<std::string>{"change -20", "change 20"}));
    EXPECT_EQ(rig.part->transform().localPosition(), engine::Vector3{}) << "moved back";
}

TEST(DamageableObjectTest, InitialisationHappensOnce) {
    PartRig rig(100.0f);
    // If the second initialisation took effect, the starting health would become 60. It must stay
    // at the 100 recorded on activation.
    rig.part->Health = 60.0f;
    rig.part->InitDamageObject();
    EXPECT_FLOAT_EQ(rig.part->InitHealth(), 100.0f);
    rig.part->MoveObject({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(rig.part->transform().localPosition(), (engine::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST(DamageableObjectTest, CentreIsTheMeanOfTheMeshVerticesOrTheOrigin) {
    testing_support::TestWorld world;
    engine::GameObject& withMesh = engine::GameObject::Create("Panel");
    withMesh.SetActive(false);
    auto mesh = std::make_shared<engine::Mesh>();
    // The mean of the four corners is x = 4 / 4 = 1, y = 8 / 4 = 2 and z = 6 / 4 = 1.5.
    mesh->SetVertices(
        {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f}, {0.0f, 4.0f, 6.0f}});
    withMesh.AddComponent<engine::MeshFilter>(mesh);
    auto& panel = withMesh.AddComponent<DamageableObject>();
    withMesh.SetActive(true);
    EXPECT_EQ(panel.MeshFilter(), withMesh.GetComponent<engine::MeshFilter>());
    EXPECT_EQ(panel.LocalCenterPoint(), (engine::Vector3{1.0f, 2.0f, 1.5f}));
    // Computed once: a later change of the mesh does not move it.
    mesh->SetVertices({{10.0f, 10.0f, 10.0f}});
    EXPECT_EQ(panel.CalculateLocalCenterPoint(), (engine::Vector3{1.0f, 2.0f, 1.5f}));

    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // Without a mesh filter there are no vertices to average, so the centre falls back to the
    // object's origin.
    auto& part = bare.AddComponent<DamageableObject>();
    EXPECT_EQ(part.MeshFilter(), nullptr);
    EXPECT_EQ(part.LocalCenterPoint(), engine::Vector3{});
}

}  // namespace
}  // namespace Mek
