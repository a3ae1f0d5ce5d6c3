// Collision and trigger callbacks: who hears them, the sign conventions of the collision data,
// enter and exit once per pair, and one fixed order on every run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Vector3;
using testing_support::PhysicsScene;
using Journal = std::vector<std::string>;

// Writes "<object>.<Callback>(<other object>)" for every contact callback it receives.
class Listener final : public engine::Behaviour {
public:
    // Every listener in a test shares one journal, so the order of its lines across different
    // objects is the order in which the callbacks ran.
    explicit Listener(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", collision);
        // Copied into a member so that a test can read the collision data after the callback has
        // returned. A later enter overwrites it.
        entered = collision;
    }
    void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    Collision entered;

private:
    // A collision names its other side through collider(), while a trigger callback receives the
    // other collider directly. In both overloads the name written is that of the object holding
    // the collider, which may be a child of the body's object.
    void Note(const char* what, const Collision& collision) {
        journal_->push_back(gameObject().name() + "." + what + "(" +
                            collision.collider()->gameObject().name() + ")");
    }
    void Note(const char* what, const Collider& other) {
        journal_->push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() +
                            ")");
    }
    std::shared_ptr<Journal> journal_;
};

class Contacts : public ::testing::Test {
protected:
    Listener& Listen(GameObject& object) { return object.AddComponent<Listener>(journal); }
    // Hands over the lines and leaves the journal empty in one go, so the next Take() returns only
    // what was written since.
    Journal Take() { return std::exchange(*journal, {}); }
    // Counts whole lines that match exactly; a line for another callback or another object does
    // not count.
    int Count(const Journal& lines, const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    PhysicsScene scene;
    // Members are destroyed in reverse order, so this pointer goes before the scene. Each listener
    // keeps its own share, so the journal outlives any callback sent while the scene is torn down.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(Contacts, LandingBoxHearsEnterThenStayWithCollisionDataSeenFromItsSide) {
    GameObject& ground = scene.Ground();
    // The box is 1 m high with its centre at 1.5, so it falls 1 m to the ground at 0 and lands at
    // about sqrt(2 * 9.81 * 1) = 4.4 m/s. The check for more than 3 m/s below relies on this drop.
    GameObject& box = scene.Box({0.0f, 1.5f, 0.0f}, Vector3(1.0f), 2.0f);
    Listener& boxListener = Listen(box);
    Listen(ground);
    // Stops at the first step that writes anything, so the journal holds the two enter lines and
    // no stay yet.
    ASSERT_TRUE(scene.world().StepUntil([&] { return !journal->empty(); }, 200, 0.02));
    const Journal first = Take();
    // The ground's collider was made first: its side of the pair hears first.
    EXPECT_EQ(first, (Journal{"Ground.CollisionEnter(Box)", "Box.CollisionEnter(Ground)"}));
    const Collision& hit = boxListener.entered;
    EXPECT_EQ(hit.gameObject(), &ground);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // The ground stands still and the box falls: other minus self points up.
    EXPECT_GT(hit.relativeVelocity().y, 3.0f);
    // Fatal, because the loop below would pass without checking anything if there were no
    // contacts.
    ASSERT_GT(hit.contactCount(), 0);
    for (const auto& contact : hit.contacts()) {
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-4f);  // from the ground into the box
        EXPECT_EQ(contact.thisCollider.get(), box.GetComponent<Collider>());
        EXPECT_EQ(contact.otherCollider.get(), ground.GetComponent<Collider>());
    }
    EXPECT_GT(hit.impulse().y, 0.0f);
    // Three steps with two listeners give six lines, and the ground hears before the box in each
    // step.
    scene.StepFixed(3);
    EXPECT_EQ(Take(), (Journal{"Ground.CollisionStay(Box)", "Box.CollisionStay(Ground)",
                               "Ground.CollisionStay(Box)", "Box.CollisionStay(Ground)",
                               "Ground.CollisionStay(Box)", "Box.CollisionStay(Ground)"}));
    // Lifts the resting box far off the ground. Two steps of falling cover only about a
    // centimetre, so the exit cannot be followed by a new enter.
    box.GetComponent<engine::Rigidbody>()->SetPosition({0.0f, 10.0f, 0.0f});
    scene.StepFixed(2);
    EXPECT_EQ(Take(), (Journal{"Ground.CollisionExit(Box)", "Box.CollisionExit(Ground)"}));
}

TEST_F(Contacts, BodyObjectHearsAboutItsChildColliders) {
    scene.Ground();
    GameObject& cart = GameObject::Create("cart");
    cart.transform().SetPosition({0.0f, 2.0f, 0.0f});
    // The cart has a body but no collider, and the bumper has a collider but no body. A touch of
    // the bumper has to reach both: first the object with the collider, then the one with the
    // body.
    cart.AddComponent<engine::Rigidbody>();
    GameObject& bumper = GameObject::Create("bumper");
    bumper.transform().SetParent(&cart.transform(), false);
    bumper.AddComponent<engine::BoxCollider>();
    Listen(cart);
    Listen(bumper);
    ASSERT_TRUE(scene.world().StepUntil([&] { return !journal->empty(); }, 200, 0.02));
    EXPECT_EQ(Take(), (Journal{"bumper.CollisionEnter(Ground)", "cart.CollisionEnter(Ground)"}));
}

TEST_F(Contacts, TriggerEntersAndExitsOncePerPairAndTriggersIgnoreTriggers) {
    GameObject& gate = GameObject::Create("gate");
    gate.transform().SetPosition({0.0f, 5.0f, 0.0f});
    auto& area = gate.AddComponent<engine::BoxCollider>();
    // The gate spans heights 4.5 to 5.5. The ball, of radius 0.25, overlaps it while its centre is
    // between 5.75 and 4.25, which is several steps of its fall, so stay lines appear as well.
    area.SetSize({4.0f, 1.0f, 4.0f});
    area.SetIsTrigger(true);
    GameObject& other = GameObject::Create("otherGate");
    other.transform().SetPosition({0.0f, 5.0f, 0.0f});
    other.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    GameObject& ball = scene.Sphere({0.0f, 8.0f, 0.0f}, 0.25f, 1.0f);
    Listen(gate);
    Listen(ball);
    Listen(other);
    scene.StepFixed(100);  // falls through both and on
    const Journal lines = Take();
    EXPECT_EQ(Count(lines, "gate.TriggerEnter(Sphere)"), 1);
    EXPECT_EQ(Count(lines, "Sphere.TriggerEnter(gate)"), 1);
    EXPECT_EQ(Count(lines, "gate.TriggerExit(Sphere)"), 1);
    EXPECT_EQ(Count(lines, "Sphere.TriggerExit(gate)"), 1);
    EXPECT_EQ(Count(lines, "otherGate.TriggerEnter(Sphere)"), 1);
    EXPECT_GT(Count(lines, "gate.TriggerStay(Sphere)"), 0);
    // The two gates share a position, so they overlap from the start. A line from otherGate that
    // names gate would mean that triggers report each other.
    for (const auto& line : lines) {
        EXPECT_EQ(
            line.find("otherGate.Trigger", 0) == 0 && line.find("(gate)") != std::string::npos,
            false)
            << line;
    }
    // Enter comes before stay and exit for the same pair.
    const auto enter = std::find(lines.begin(), lines.end(), "gate.TriggerEnter(Sphere)");
    const auto exit = std::find(lines.begin(), lines.end(), "gate.TriggerExit(Sphere)");
    // If the exit were missing, find would return end() and this comparison would still pass. The
    // counts above are what prove that both lines exist.
    EXPECT_LT(enter, exit);
}

TEST_F(Contacts, ATriggerDisabledWhileOccupiedSendsExitToTheOneInside) {
    GameObject& zone = GameObject::Create("zone");
    auto& area = zone.AddComponent<engine::BoxCollider>();
    area.SetSize(Vector3(4.0f));
    area.SetIsTrigger(true);
    GameObject& ball = scene.Sphere(Vector3(0.0f), 0.5f, 1.0f);
    // Without gravity the ball stays at the centre of the zone, so only the changes made to the
    // zone can end the overlap.
    ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    Listen(ball);
    scene.StepFixed(2);
    EXPECT_EQ(Count(Take(), "Sphere.TriggerEnter(zone)"), 1);
    area.SetEnabled(false);
    scene.StepFixed(2);
    // The whole list is compared, so a stay line after the disabling, or a second exit, would fail
    // too.
    EXPECT_EQ(Take(), (Journal{"Sphere.TriggerExit(zone)"}));
    // Destroyed while occupied: nothing names a dead collider.
    area.SetEnabled(true);
    // The ball enters the enabled zone again. Taking those lines away leaves the last check with
    // only what follows the destruction.
    scene.StepFixed(1);
    Take();
    engine::DestroyImmediate(zone);
    scene.StepFixed(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Contacts, CallbacksMayDestroyWhatTheyTouch) {
    struct Breaker final : engine::Behaviour {
        void OnCollisionEnter(const Collision& collision) override {
            // Destroys only the other side's collider, not its object, while the callback about
            // that very collider is still running.
            engine::DestroyImmediate(*collision.collider()->gameObject().GetComponent<Collider>());
            hits++;
        }
        int hits = 0;
    };
    scene.Ground();
    GameObject& a = scene.Box({0.0f, 0.6f, 0.0f}, Vector3(1.0f), 1.0f);
    GameObject& b = scene.Box({3.0f, 0.6f, 0.0f}, Vector3(1.0f), 1.0f);
    auto& breakerA = a.AddComponent<Breaker>();
    b.AddComponent<Breaker>();
    scene.StepFixed(60);  // the ground's collider goes at the first touch; both boxes fall
    EXPECT_EQ(breakerA.hits, 1);
    // A box resting on the ground would have its centre at 0.5, so a height below -2 shows that it
    // fell through where the ground was.
    EXPECT_LT(a.transform().position().y, -2.0f);
}

// The order of a step's callbacks follows the colliders' instance ids, so two identical
// worlds produce the same journal.
Journal DropThreeBoxes() {
    // The scene is local, so the first world is gone before a second call builds its own.
    PhysicsScene scene;
    auto journal = std::make_shared<Journal>();
    GameObject& ground = scene.Ground();
    ground.AddComponent<Listener>(journal);
    for (int i = 0; i < 3; ++i) {
        // The 1 m boxes stand 2 m apart and never touch each other. Their undersides start at 0.5,
        // 0.8 and 1.1, so box0 lands first and writes the first lines of the journal.
        GameObject& box = scene.Box({2.0f * i, 1.0f + 0.3f * i, 0.0f}, Vector3(1.0f), 1.0f);
        box.SetName("box" + std::to_string(i));
        box.AddComponent<Listener>(journal);
    }
    scene.StepFixed(80);
    return *journal;
}

TEST(ContactOrder, IsTheSameOnEveryRun) {
    const Journal first = DropThreeBoxes();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, DropThreeBoxes());
    EXPECT_EQ(first[0], "Ground.CollisionEnter(box0)");  // lower ids first within a step
}

}  // namespace
