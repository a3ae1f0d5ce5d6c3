// The generated rider's meshes on the physical rider's bones, in the showcase race (the window's
// race, here headless on the virtual clock).
#include "game/Art/RiderPuppet.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/Art/BikeRig.h"
#include "game/Art/RacerBike.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scripts/Core/RagdollEnabler.h"
#include "support/KitWorld.h"

namespace {

using engine::Vector3;

// The kit world is a member, so it exists before the constructor body registers the levels and
// installs the services, and the destructor body clears the resources while that world is still
// alive.
class RiderPuppetTest : public ::testing::Test {
protected:
    RiderPuppetTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    ~RiderPuppetTest() override { engine::Resources::Clear(); }

    testing_support::KitWorld kit;
};

TEST_F(RiderPuppetTest, TheDrawnRiderWearsTheBonesOnTheBikeAndWhenThrownOff) {
    game::ShowcaseOptions options;
    options.level = 1;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    kit.world.Step(100);
    for (int i = 0; i < show.racerCount(); ++i) {
        const engine::GameObject& racer = show.racer(i)->gameObject();
        SCOPED_TRACE(racer.name());
        const game::RacerBike* drawn = game::RacerBike::Of(racer);
        ASSERT_NE(drawn, nullptr);
        const auto* puppet = drawn->GetComponent<game::RiderPuppet>();
        ASSERT_NE(puppet, nullptr);
        EXPECT_TRUE(puppet->bound());
        // The rig must leave the rider's pose alone once the puppet is bound, because the meshes
        // take their places from the physical bones.
        EXPECT_FALSE(drawn->GetComponent<game::BikeRig>()->poseRider);
    }

    engine::GameObject& player = show.race().Player()->gameObject();
    const engine::Transform& drawn = game::RacerBike::Of(player)->transform();
    const engine::Transform& torso = *drawn.Find("Rider/Torso");
    const engine::Transform& spine = *player.transform().Find("Rider/Hips/Spine");
    // The torso mesh need not have its origin on the spine bone, so the seated gap is kept as the
    // reference instead of expecting zero.
    const float worn = engine::Vec3::Distance(torso.position(), spine.position());
    // Taken in the bike's own space, so the bike moving or falling over does not count as the
    // rider leaving the seat.
    const Vector3 seated = drawn.InverseTransformPoint(torso.position());

    RagdollEnabler* ragdoll = player.GetComponentInChildren<RagdollEnabler>(true);
    ASSERT_NE(ragdoll, nullptr);
    ragdoll->EnableRagdoll();
    kit.world.Step(40);
    // The two checks need each other: a torso that never moved would pass the first, and one that
    // drifted off its bone would pass the second.
    EXPECT_NEAR(engine::Vec3::Distance(torso.position(), spine.position()), worn, 0.01f)
        << "the torso stays on its bone";
    EXPECT_GT(engine::Vec3::Distance(drawn.InverseTransformPoint(torso.position()), seated), 0.05f)
        << "and leaves the seat with it";
}

}  // namespace
