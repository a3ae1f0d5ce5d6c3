/*
 * Exercises the general helpers: index clamping and wrapping, names, runtime objects, entities,
 * player input, physics, XP levels, screen resolutions and save folders. The first two tests call
 * pure functions. The others use a fixture that sets up a KitWorld and its hub, because those
 * helpers find their objects and settings through the running world. Several tests first call a
 * helper with something absent, then add it and call again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "support/FocusCamera.h"
#include "support/KitWorld.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace {

using VOXA::Helpers::GeneralHelper;

// Clamping allows min..max with both ends, while wrapping allows min..max-1. For -7 in 0..5 the
// remainder is -2, and adding the span of 5 gives 3. For 0 in 1..4 the offset -1 wraps to 2 in a
// span of 3, which gives index 3. An empty span has no remainder to take, so it yields min.
TEST(GeneralHelper, ValidateIndexClampsIncludingTheMaximumAndWrapsExcludingIt) {
    struct Case {
        int index;
        int min;
        int max;
        bool loop;
        int expected;
    } const cases[] = {
        {5, 0, 5, false, 5},  {5, 0, 5, true, 0},  {-1, 0, 5, true, 4},
        {-3, 0, 5, false, 0}, {9, 0, 5, false, 5}, {2, 0, 5, true, 2},
        {-7, 0, 5, true, 3},  {12, 0, 5, true, 2}, {1, 1, 4, true, 1},
        {4, 1, 4, true, 1},   {0, 1, 4, true, 3},  {3, 2, 2, true, 2},  // an empty span
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralHelper::ValidateIndex(c.index, c.min, c.max, c.loop), c.expected)
            << c.index << " in " << c.min << ".." << c.max << (c.loop ? " wrapping" : "");
    }
}

TEST(GeneralHelper, ProfilesFromNames) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
    } const cases[] = {
        {"Anna Maria Rossi", "Anna", "Maria"},
        {"Valentino", "Valentino", ""},
        {"", "", ""},
        {"Max Power", "Max", "Power"},
    };
    // The first two words become the first and last name: "Anna Maria Rossi" loses "Rossi". A
    // single word leaves the last name empty.
    for (const Case& c : cases) {
        const auto profile = GeneralHelper::CreateProfileDefinition(c.name);
        EXPECT_EQ(profile->firstName, c.first) << c.name;
        EXPECT_EQ(profile->lastName, c.last) << c.name;
    }
}

class GeneralHelperWorld : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so kit must stay declared above hub, which is
    // bound to a result of kit.
    GeneralHelperWorld() : hub(kit.UseCodeHub()) {}
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
};

TEST_F(GeneralHelperWorld, TheRuntimeParentIsMadeOnceAndAgainAfterItIsGone) {
    // Another root object exists first, so the check on the last root shows that the new parent
    // was added after it.
    engine::GameObject::Create("Scenery");
    engine::Transform& parent = GeneralHelper::GetDynamicParent();
    EXPECT_EQ(parent.gameObject().name(), "[VOXA] Runtime Objects");
    EXPECT_EQ(parent.parent(), nullptr);
    const auto roots = parent.gameObject().scene()->GetRootGameObjects();
    EXPECT_EQ(roots.back(), &parent.gameObject());
    EXPECT_EQ(&GeneralHelper::GetDynamicParent(), &parent);

    engine::DestroyImmediate(parent.gameObject());
    // After the destruction the old reference must not be used. Comparing addresses would prove
    // nothing either, since a new object may reuse the memory, so the name is checked.
    engine::Transform& again = GeneralHelper::GetDynamicParent();
    EXPECT_EQ(again.gameObject().name(), "[VOXA] Runtime Objects");
}

TEST_F(GeneralHelperWorld, EntitiesByIndexAndObject) {
    auto& a = engine::GameObject::Create("A").AddComponent<VOXA::VOXAEntity>();
    auto& b = engine::GameObject::Create("B").AddComponent<VOXA::VOXAEntity>();
    // Indices follow the order of initialisation: a becomes 0 and b becomes 1.
    a.Initialize(false);
    b.Initialize(false);
    EXPECT_EQ(GeneralHelper::GetEntity(0), &a);
    EXPECT_EQ(GeneralHelper::GetEntity(1), &b);
    EXPECT_EQ(GeneralHelper::GetEntity(2), nullptr);
    EXPECT_EQ(GeneralHelper::GetEntity(-1), nullptr);
    EXPECT_EQ(GeneralHelper::GetEntityIndex(b.gameObject()), 1);
}

TEST_F(GeneralHelperWorld, CallsIntoLaterSubsystemsAreSkippedUntilTheyAreThere) {
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    auto& vehicle = bike.AddComponent<testing_support::TestVehicle>();
    // There is no focus camera yet, so the answer is null rather than a failure.
    EXPECT_EQ(GeneralHelper::GetFocusedEntity(), nullptr);
    GeneralHelper::TogglePlayerInput(bike, true);  // no player input yet: nothing happens

    testing_support::FocusCamera camera;
    auto& input =
        engine::GameObject::Create("PlayerInput").AddComponent<VOXA::PlayerVehicleInput>();
    auto& entity = bike.AddComponent<VOXA::VOXAEntity>();
    entity.Initialize(false);
    camera.Focus(&entity);
    EXPECT_EQ(GeneralHelper::GetFocusedEntity(), &entity);
    GeneralHelper::TogglePlayerInput(bike, true);
    EXPECT_EQ(input.Vehicle(), &vehicle);
    // Switching input off clears the vehicle from the player input instead of leaving it assigned.
    GeneralHelper::TogglePlayerInput(bike, false);
    EXPECT_EQ(input.Vehicle(), nullptr);
}

TEST_F(GeneralHelperWorld, PhysicsSwitchesWorkOnTheBody) {
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    auto& body = bike.AddComponent<testing_support::TestBody>();
    // Physics off means a kinematic body, so the flag reads as the opposite of the argument.
    GeneralHelper::TogglePhysics(bike, false);
    EXPECT_TRUE(body.isKinematic());
    GeneralHelper::TogglePhysics(bike, true);
    EXPECT_FALSE(body.isKinematic());
    // The speed is given in km/h: 72 / 3.6 = 20 m/s. The bike is not rotated, so forward is the z
    // axis.
    GeneralHelper::SetBodySpeed(bike, 72.0f);
    EXPECT_NEAR(body.velocity().z, 20.0f, 1e-5f);  // forward, in metres per second
}

TEST_F(GeneralHelperWorld, LevelsFromXP) {
    auto curve = std::make_shared<VOXA::XPCurve>();
    // The curve maps a level to the XP it needs: level 1 at 0 and level 10 at 900.
    curve->curve = engine::AnimationCurve::Linear(1.0f, 0.0f, 10.0f, 900.0f);  // 100 XP a level
    hub.generalSettings->playerXPCurve = curve;
    struct Case {
        int xp;
        int level;
    } const cases[] = {{0, 1}, {1, 1}, {100, 1}, {101, 2}, {850, 9}, {901, 10}, {5000, 10}};
    // A threshold has to be passed, not just reached: 100 XP is still level 1 and 101 is level 2.
    // 850 lies above the 800 of level 9 but below the 900 of level 10, and anything beyond the
    // curve stays at 10.
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralHelper::GetLevelFromXP(c.xp), c.level) << c.xp;
    }
    hub.generalSettings->playerXPCurve = nullptr;
    // Without a curve everybody is level 1, however much XP they have.
    EXPECT_EQ(GeneralHelper::GetLevelFromXP(5000), 1);
}

TEST_F(GeneralHelperWorld, ResolutionsAreDedupedFilteredAndFound) {
    engine::Screen::SetResolutions(
        {{1280, 720, 60}, {1280, 720, 144}, {800, 600, 60}, {1920, 1080, 60}, {1920, 1080, 75}});
    // Modes that differ only in refresh rate merge into one, and 800x600 falls below the minimum
    // height of 720, so two of the five are left.
    const auto sizes = GeneralHelper::GetResolutionsList(720);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].width, 1280);
    EXPECT_EQ(sizes[1].height, 1080);
    // The match is by size alone, so the 75 Hz mode finds the merged 1920x1080 entry at index 1.
    engine::Screen::SetCurrentResolution({1920, 1080, 75});
    EXPECT_EQ(GeneralHelper::GetCurrentResolutionIndex(), 1);
    engine::Screen::SetCurrentResolution({800, 600, 60});
    EXPECT_EQ(GeneralHelper::GetCurrentResolutionIndex(), -1);
}

TEST_F(GeneralHelperWorld, SaveFoldersAreMadeUnderThePersistentDataFolder) {
    const auto profiles = GeneralHelper::GetProfilesDirectory();
    const auto replays = GeneralHelper::GetReplayDirectory();
    EXPECT_EQ(profiles, kit.world.dataFolder() / "SaveData" / "Profiles");
    EXPECT_EQ(replays, kit.world.dataFolder() / "SaveData" / "Replays");
    // Nothing in the test creates the folders, so asking for the path must have done it.
    EXPECT_TRUE(std::filesystem::is_directory(profiles));
    EXPECT_TRUE(std::filesystem::is_directory(replays));
}

}  // namespace
