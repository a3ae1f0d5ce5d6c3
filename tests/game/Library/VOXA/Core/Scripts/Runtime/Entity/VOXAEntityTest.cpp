/*
 * Follows a racer entity from set-up through registration to destruction. A fixture builds objects
 * carrying a racer's parts, and each test either calls Initialize or lets the first world step do
 * it. Results are read from the entity, from the entity set shared through the hub's settings, and
 * from lists filled by the added and removed events. Adding the component alone registers nothing,
 * so the order of creation and the order of initialisation can differ, and several tests depend on
 * that.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "support/KitWorld.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace {

using VOXA::VOXAEntity;
using VOXA::VOXAEvents;

// Counts how often an entity initialises it, so a test can tell a part that was reached once from
// one that was skipped.
class CountingPart : public VOXA::VOXAEntityComponent {
public:
    int initializations = 0;
    void Initialize(VOXAEntity& entity) override {
        // The base version still runs, so the part is set up like any other and the counter only
        // observes.
        VOXAEntityComponent::Initialize(entity);
        ++initializations;
    }
};

class EntityTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so kit must stay before hub and hub
    // before set, each being taken from the one before. The listeners are added before any racer
    // exists, so no announcement is missed.
    EntityTest() : hub(kit.UseCodeHub()), set(*hub.generalSettings->entitySet) {
        VOXAEvents::OnEntityAdded.AddListener(this, [this](VOXAEntity& e) {
            added.push_back(&e);
            // The flag is copied at the moment of the event, because the entity's own flag may
            // change afterwards.
            playerFlagsSeen.push_back(e.IsPlayer());
        });
        VOXAEvents::OnEntityRemoved.AddListener(this,
                                                [this](VOXAEntity& e) { removed.push_back(&e); });
    }

    // A racer's root object with the parts a spawned bike has.
    VOXAEntity& MakeRacer(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<testing_support::TestVehicle>();
        object.AddComponent<testing_support::TestBody>();
        object.AddComponent<VOXA::Competitor>();
        object.AddComponent<VOXA::ProfileDefiner>();
        // The entity is returned uninitialised, with its parts already beside it for Initialize to
        // find.
        return object.AddComponent<VOXAEntity>();
    }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    VOXA::EntityRuntimeSet& set;
    std::vector<VOXAEntity*> added;
    std::vector<VOXAEntity*> removed;
    std::vector<bool> playerFlagsSeen;
};

TEST_F(EntityTest, InitializeFindsThePartsRegistersAndAnnounces) {
    VOXAEntity& entity = MakeRacer("Racer");
    entity.Initialize(false);

    EXPECT_TRUE(entity.IsInitialized());
    EXPECT_EQ(entity.ID(), entity.gameObject().GetInstanceID());
    EXPECT_FALSE(entity.IsVirtual());
    EXPECT_EQ(entity.Vehicle(), entity.gameObject().GetComponent<testing_support::TestVehicle>());
    EXPECT_NE(entity.Rigid(), nullptr);
    EXPECT_NE(entity.Competitor(), nullptr);
    EXPECT_NE(entity.ProfileDefiner(), nullptr);
    // A part the object lacks is left null, and the set-up still completes.
    EXPECT_EQ(entity.DriftController(), nullptr);
    EXPECT_EQ(entity.Repositioner(), nullptr);
    // The link runs both ways: the entity holds the competitor, and the competitor points back to
    // the entity.
    EXPECT_EQ(entity.Competitor()->Entity(), &entity);
    EXPECT_TRUE(entity.Competitor()->Initialized());

    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.GetItem(0), &entity);
    EXPECT_EQ(added, (std::vector<VOXAEntity*>{&entity}));
}

TEST_F(EntityTest, ListenersDuringInitializeSeeIsPlayerStillFalse) {
    VOXAEntity& entity = MakeRacer("Player");
    entity.Initialize(false);
    // The added event is raised inside Initialize, so a flag set afterwards comes too late for its
    // listeners. Code that needs to know the player must not decide it in that event.
    entity.SetIsPlayer(true);
    EXPECT_EQ(playerFlagsSeen, (std::vector<bool>{false}));
    EXPECT_TRUE(entity.IsPlayer());
}

TEST_F(EntityTest, TheSetKeepsRegistrationOrder) {
    VOXAEntity& first = MakeRacer("A");
    VOXAEntity& second = MakeRacer("B");
    VOXAEntity& third = MakeRacer("C");
    // The racers are created as A, B, C but initialised as C, A, B, and the indexes follow the
    // second order. The virtual one takes its place in the set like the others.
    third.Initialize(false);
    first.Initialize(false);
    second.Initialize(true);
    EXPECT_EQ(set.GetItem(0), &third);
    EXPECT_EQ(set.GetItem(1), &first);
    EXPECT_EQ(set.GetItem(2), &second);
    EXPECT_EQ(set.GetIndexOf(first.gameObject()), 1);
    EXPECT_TRUE(second.IsVirtual());
}

TEST_F(EntityTest, InitialisingTwiceAnnouncesTwiceButRegistersOnce) {
    VOXAEntity& entity = MakeRacer("Racer");
    entity.Initialize(false);
    // A repeated call raises the added event again, so listeners can see the same entity twice,
    // while the set refuses the duplicate and stays at one.
    entity.Initialize(false);
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(set.Count(), 1);
}

TEST_F(EntityTest, AnEntityInitialisesItselfWhenItStarts) {
    VOXAEntity& entity = MakeRacer("Racer");
    EXPECT_FALSE(entity.IsInitialized());
    // Nothing calls Initialize here; the first world step starts the component, and that start
    // does the set-up.
    kit.world.Step();
    EXPECT_TRUE(entity.IsInitialized());
    EXPECT_EQ(set.Count(), 1);
}

TEST_F(EntityTest, DestroyingAnInitialisedEntityLeavesTheSetAndAnnouncesIt) {
    VOXAEntity& entity = MakeRacer("Racer");
    entity.Initialize(false);
    // Destruction is immediate, so leaving the set and the removed event must both have happened
    // by the next line without a step.
    engine::DestroyImmediate(entity.gameObject());
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(EntityTest, DestroyingAnUninitialisedEntityLeavesNothingBehind) {
    VOXAEntity& entity = MakeRacer("Racer");
    // An entity that was never announced as added is not announced as removed either, which keeps
    // the two events paired for listeners.
    engine::DestroyImmediate(entity.gameObject());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(EntityTest, GetIndexOfAnObjectThatIsNoEntityIsMinusOne) {
    // One racer is registered first, so -1 means the tree was searched for and not found, and not
    // merely that the set was empty.
    MakeRacer("Racer").Initialize(false);
    engine::GameObject& scenery = engine::GameObject::Create("Tree");
    EXPECT_EQ(set.GetIndexOf(scenery), -1);
    EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetEntityIndex(scenery), -1);
}

TEST_F(EntityTest, PartsOnActiveChildrenAreInitialisedAndBodiesPrepared) {
    engine::GameObject& root = engine::GameObject::Create("Racer");
    auto& rootBody = root.AddComponent<testing_support::TestBody>();
    engine::GameObject& activeChild = engine::GameObject::Create("Seat");
    activeChild.transform().SetParent(&root.transform());
    auto& activePart = activeChild.AddComponent<CountingPart>();
    auto& childBody = activeChild.AddComponent<testing_support::TestBody>();
    engine::GameObject& inactiveChild = engine::GameObject::Create("Spare");
    inactiveChild.transform().SetParent(&root.transform());
    auto& inactivePart = inactiveChild.AddComponent<CountingPart>();
    // The child is switched off before Initialize runs, so its part is passed over and its count
    // stays 0.
    inactiveChild.SetActive(false);

    root.AddComponent<VOXAEntity>().Initialize(false);

    EXPECT_EQ(activePart.initializations, 1);
    EXPECT_EQ(inactivePart.initializations, 0);
    // The body on the root and the one on the active child are both prepared, so the preparation
    // is not limited to the entity's own object.
    for (const testing_support::TestBody* body : {&rootBody, &childBody}) {
        EXPECT_FALSE(body->interpolation());
        EXPECT_FALSE(body->automaticCenterOfMass());
    }
}

TEST_F(EntityTest, ACopyOfARacerIsANewUninitialisedRacer) {
    VOXAEntity& original = MakeRacer("Racer");
    original.Initialize(false);
    original.SetIsPlayer(true);
    // The original is initialised and marked as player before copying, so false flags and null
    // links on the copy show that this runtime state is not carried over. The copy does have its
    // own Competitor component; only the links between it and the entity are empty.
    engine::GameObject& copy = engine::Instantiate(original.gameObject());
    VOXAEntity& entity = *copy.GetComponent<VOXAEntity>();
    EXPECT_FALSE(entity.IsInitialized());
    EXPECT_FALSE(entity.IsPlayer());
    EXPECT_EQ(entity.Competitor(), nullptr);
    EXPECT_EQ(copy.GetComponent<VOXA::Competitor>()->Entity(), nullptr);

    kit.world.Step();  // it sets itself up with its own parts
    EXPECT_TRUE(entity.IsInitialized());
    EXPECT_EQ(entity.Competitor(), copy.GetComponent<VOXA::Competitor>());
    // The copy is linked to its own competitor and not to the original's. The original is still
    // registered, so the set now holds two.
    EXPECT_EQ(entity.Competitor()->Entity(), &entity);
    EXPECT_NE(entity.ID(), original.ID());
    EXPECT_EQ(set.Count(), 2);
}

TEST_F(EntityTest, CurrentSpeedIsTheBodySpeedInKilometresPerHour) {
    VOXAEntity& entity = MakeRacer("Racer");
    entity.Initialize(false);
    // The velocity (3, 0, 4) has length 5 m/s, and 5 * 3.6 gives 18 km/h.
    entity.gameObject().GetComponent<testing_support::TestBody>()->SetVelocity({3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(entity.CurrentSpeed(), 18.0f);

    // A virtual racer has neither body nor vehicle here, so its speed is 0 and its vehicle null.
    VOXAEntity& virtualRacer = engine::GameObject::Create("Target").AddComponent<VOXAEntity>();
    virtualRacer.Initialize(true);
    EXPECT_EQ(virtualRacer.CurrentSpeed(), 0.0f);
    EXPECT_EQ(virtualRacer.Vehicle(), nullptr);
}

}  // namespace
