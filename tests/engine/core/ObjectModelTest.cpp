// Lookups, handles, transforms and application notifications of the object model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A plain interface that is no component itself, so a lookup by it must go by what the concrete
// component implements. The wheel count tells the tests which one was found: 4 is a Cart, 3 a
// Trike.
struct IDriveable {
    virtual ~IDriveable() = default;
    virtual int Wheels() const = 0;
};

struct Cart : engine::Behaviour, IDriveable {
    int Wheels() const override { return 4; }
};
struct Trike : engine::Behaviour, IDriveable {
    int Wheels() const override { return 3; }
};
// Added to no object, so a lookup for it has to come back null.
struct Marker : engine::Component {};

// The test framework builds a new fixture for each test, so objects created in one test start out
// in a world of their own.
class ObjectModel : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

void Nest(GameObject& child, GameObject& parent) {
    child.transform().SetParent(&parent.transform());
}

TEST_F(ObjectModel, LookupsByInterfaceFollowHierarchyOrderAndHonourInactive) {
    GameObject& root = GameObject::Create("root");
    GameObject& first = GameObject::Create("first");
    GameObject& hidden = GameObject::Create("hidden");
    GameObject& second = GameObject::Create("second");
    // Puts first and second under root, and hidden under first. Walking each branch to its end
    // before the next one meets the Trike on hidden before the Cart on second.
    Nest(first, root);
    Nest(hidden, first);
    Nest(second, root);
    hidden.SetActive(false);
    hidden.AddComponent<Trike>();
    second.AddComponent<Cart>();

    // Inactive objects are skipped by default, which leaves the Cart. With true the Trike comes
    // first and gives 3; a search that went level by level would reach second earlier and give 4.
    EXPECT_EQ(root.GetComponentInChildren<IDriveable>()->Wheels(), 4);
    EXPECT_EQ(root.GetComponentInChildren<IDriveable>(true)->Wheels(), 3);
    EXPECT_EQ(root.GetComponentsInChildren<IDriveable>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<IDriveable>(true).size(), 2u);
    EXPECT_EQ(engine::FindObjectOfType<IDriveable>()->Wheels(), 4);
    EXPECT_EQ(engine::FindObjectsOfType<IDriveable>(true).size(), 2u);
    // The parents carry no such component, and the Trike on hidden itself doesn't count because
    // hidden is inactive.
    EXPECT_EQ(hidden.GetComponentInParent<IDriveable>(), nullptr);
    EXPECT_EQ(second.GetComponent<Marker>(), nullptr);
}

TEST_F(ObjectModel, FindByNamePathAndTag) {
    GameObject& home = GameObject::Create("Home");
    GameObject& race = GameObject::Create("Race");
    Nest(race, home);
    race.SetTag("Player");
    GameObject& off = GameObject::Create("Off");
    off.SetTag("Player");
    off.SetActive(false);

    EXPECT_EQ(GameObject::Find("Race"), &race);
    // A slash makes the name a path, each part naming a child of the one before.
    EXPECT_EQ(GameObject::Find("Home/Race"), &race);
    EXPECT_EQ(GameObject::Find("Off"), nullptr) << "Find sees active objects only";
    // Unlike Find, the tag search includes inactive objects by default; passing false leaves out
    // Off and gives 1.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player", false).size(), 1u);
}

TEST_F(ObjectModel, HandlesToInterfacesEmptyWithTheirObject) {
    GameObject& object = GameObject::Create("cart");
    // The handle is made from the interface base of the Cart, which need not share the component's
    // address, and must still notice when the owning object is destroyed.
    engine::Ref<IDriveable> driveable(static_cast<IDriveable*>(&object.AddComponent<Cart>()));
    engine::Ref<GameObject> handle(object);
    ASSERT_TRUE(driveable);
    EXPECT_EQ(driveable->Wheels(), 4);
    // Takes effect at once, with no frame in between, and takes the component along with its
    // object, so both handles read as empty on the next lines.
    engine::DestroyImmediate(object);
    EXPECT_FALSE(driveable);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(driveable == nullptr);
}

TEST_F(ObjectModel, InstanceIdsAreUnique) {
    const GameObject& a = GameObject::Create();
    const GameObject& b = GameObject::Create();
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    // A transform has an id of its own, distinct from that of the object it belongs to.
    EXPECT_NE(a.transform().GetInstanceID(), a.GetInstanceID());
}

// Compares each axis within 1e-4, because rotations built from degrees carry small rounding
// errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectModel, TransformsComposeThroughTheHierarchy) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("child");
    // False keeps the child's local values instead of its world pose, so it takes on the parent's
    // turn and scale.
    child.transform().SetParent(&parent.transform(), false);
    // One unit forward is doubled to (0, 0, 2), turned to (2, 0, 0) and added to the parent's
    // position, which gives (12, 0, 0).
    child.transform().SetLocalPosition({0, 0, 1});

    // Forward of a parent turned 90 degrees about Y is world right; scale doubles the offset.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    // The inverse undoes those steps backwards: subtracting 10 leaves (2, 0, 0), turning back
    // gives (0, 0, 2), and halving gives (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});

    // Re-parenting keeps the world pose unless told otherwise.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {12, 0, 0});
    // With no parent to supply it, the factor of 2 must now be in the child's own local scale.
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST_F(ObjectModel, APoseReadBackIsRestoredBitForBit) {
    GameObject& root = GameObject::Create("root");
    GameObject& object = GameObject::Create("object");
    object.transform().SetParent(&root.transform());
    // Rotations as the physics writes them: normalised once, so some are a last bit off unit
    // length, and normalising them again would change them.
    int changedByNormalising = 0;
    for (int i = 0; i < 200; ++i) {
        const float angle = 0.37f * static_cast<float>(i);
        object.transform().SetPositionAndRotation(
            {angle, -angle, 0.5f * angle},
            engine::Quat::Euler(angle * 11.0f, angle * 29.0f, angle * 7.0f));
        const Vector3 position = object.transform().position();
        const engine::Quaternion rotation = object.transform().rotation();
        // Counts the rotations that a second normalising would alter, which are the ones that put
        // RestorePose to the test.
        changedByNormalising += glm::normalize(rotation) != rotation ? 1 : 0;
        // Overwrites the pose first, so that a match below can come from RestorePose alone and not
        // from values left over from the earlier set.
        object.transform().SetPositionAndRotation({}, engine::Quat::Identity);
        object.transform().RestorePose(position, rotation);
        // The comparison is exact, since a tolerance would hide a change in the last bit.
        ASSERT_EQ(object.transform().position(), position) << i;
        ASSERT_EQ(object.transform().rotation(), rotation) << i;
    }
    // At zero, the loop would pass even if RestorePose normalised its input, and so would prove
    // nothing.
    EXPECT_GT(changedByNormalising, 0);
}

TEST_F(ObjectModel, SiblingOrderAndPathFind) {
    GameObject& parent = GameObject::Create("parent");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(&GameObject::Create(name));
        Nest(*children.back(), parent);
    }
    // From a, b, c the first move gives c, a, b and the second gives c, b, a.
    children[2]->transform().SetAsFirstSibling();
    children[0]->transform().SetAsLastSibling();
    std::string order;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        order += parent.transform().GetChild(i).gameObject().name();
    }
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(children[1]->transform().GetSiblingIndex(), 1);
    GameObject& deep = GameObject::Create("deep");
    Nest(deep, *children[1]);
    // Find needs the path from a direct child downwards, while FindDeep reaches a grandchild by
    // its bare name.
    EXPECT_EQ(parent.transform().Find("b/deep"), &deep.transform());
    EXPECT_EQ(parent.transform().FindDeep("deep"), &deep.transform());
    EXPECT_EQ(parent.transform().Find("b/nothing"), nullptr);
}

TEST_F(ObjectModel, ParentingUnderAnInactiveObjectDisablesAndMovingOutEnables) {
    struct Counter : engine::Behaviour {
        int enables = 0;
        int disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject& sleeping = GameObject::Create("sleeping");
    sleeping.SetActive(false);
    GameObject& object = GameObject::Create("object");
    // The object is active at this point, so OnEnable runs once for the new component. Moving
    // under the sleeping parent brings the one disable, and moving out again brings the second
    // enable.
    Counter& counter = object.AddComponent<Counter>();
    object.transform().SetParent(&sleeping.transform());
    EXPECT_EQ(counter.disables, 1);
    object.transform().SetParent(nullptr);
    EXPECT_EQ(counter.enables, 2);
    EXPECT_FALSE(object.transform().IsChildOf(sleeping.transform()));
}

TEST_F(ObjectModel, ApplicationNotificationsReachActiveBehaviours) {
    struct Listener : engine::Behaviour {
        std::vector<std::string> heard;
        void OnApplicationPause(bool paused) override {
            heard.push_back(paused ? "pause" : "resume");
        }
        void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    Listener& awake = GameObject::Create("awake").AddComponent<Listener>();
    GameObject& off = GameObject::Create("off");
    Listener& asleep = off.AddComponent<Listener>();
    // Switched off after the listener was added, so the component exists but must hear nothing.
    off.SetActive(false);
    world.engine().SendApplicationPause(true);
    world.engine().SendApplicationPause(false);
    world.engine().SendApplicationFocus(false);
    world.engine().SendApplicationQuit();
    EXPECT_EQ(awake.heard, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_TRUE(asleep.heard.empty());
    // Losing focus also updates the state that Application reports, and the quit that follows
    // leaves it that way.
    EXPECT_FALSE(engine::Application::isFocused());
}

TEST_F(ObjectModel, PreferencesAreSavedWhenTheAppPausesOrQuits) {
    engine::PlayerPrefs::SetInt("plays", 3);
    // Save is not called here: the quit notification itself has to write the file.
    world.engine().SendApplicationQuit();
    // A separate store reads the file, so the value can't come from what PlayerPrefs holds in
    // memory.
    engine::PreferenceStore reread(world.dataFolder() / "prefs.json");
    EXPECT_EQ(reread.GetInt("plays", 0), 3);
}

}  // namespace
