// The order in which the engine calls components, pinned as tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// Writes every callback it receives into a shared journal as "<label>.<Callback>".
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::shared_ptr<Calls> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback) { journal_->push_back(label_ + "." + callback); }
    // Shared ownership lets a recorder keep writing whatever the lifetime of the test's own
    // pointer. A copied component writes to the same journal under the same label, which the
    // Instantiate test relies on.
    std::shared_ptr<Calls> journal_;
    std::string label_;
};

// Gives each test a fresh world and journal. The usual pattern is to act, then compare Take() with
// the exact list of calls, so an extra, missing or reordered callback fails.
class Lifecycle : public ::testing::Test {
protected:
    // Empties the journal as it returns it, so each expectation covers only the calls since the
    // previous one. A bare Take() discards the calls made during setup.
    Calls Take() { return std::exchange(*journal, {}); }
    // On an active object this already journals Awake and OnEnable before it returns.
    Recorder& Record(GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(journal, label);
    }

    testing_support::TestWorld world;
    std::shared_ptr<Calls> journal = std::make_shared<Calls>();
};

TEST_F(Lifecycle, AddComponentToActiveObjectAwakensAndEnablesAtOnceStartsBeforeFirstUpdate) {
    GameObject& object = GameObject::Create("a");
    Record(object, "a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    // A frame of exactly one fixed step (0.02 s at the default fixed step).
    world.Step(1, 0.02);
    // Start comes before the first FixedUpdate too, not only before the first Update.
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectIsAwakenedOnlyWhenActivatedInHierarchyOrder) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active itself, but its inactive parent keeps it and everything below it asleep.
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&parent.transform());
    GameObject& grandchild = GameObject::Create("grandchild");
    grandchild.transform().SetParent(&child.transform());
    GameObject& sleeper = GameObject::Create("sleeper");
    sleeper.transform().SetParent(&parent.transform());
    sleeper.SetActive(false);
    Record(parent, "p1");
    Record(parent, "p2").SetEnabled(false);
    Record(child, "c");
    Record(grandchild, "g");
    Record(sleeper, "s");
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    // A disabled component is awakened but not enabled; an inactive child is left alone.
    EXPECT_EQ(Take(), (Calls{"p1.Awake", "p1.OnEnable", "p2.Awake", "c.Awake", "c.OnEnable",
                             "g.Awake", "g.OnEnable"}));
    parent.SetActive(false);
    // "p2" is absent because it was never enabled, so there is nothing to disable.
    EXPECT_EQ(Take(), (Calls{"p1.OnDisable", "c.OnDisable", "g.OnDisable"}));
    parent.SetActive(true);
    // No second Awake: each component is awakened once, however often its object is switched on.
    EXPECT_EQ(Take(), (Calls{"p1.OnEnable", "c.OnEnable", "g.OnEnable"}));
}

TEST_F(Lifecycle, StartRunsOnceAndOnlyWhenEnabled) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = Record(object, "a");
    recorder.SetEnabled(false);
    Take();
    world.Step(3);
    EXPECT_TRUE(Take().empty());
    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
    // No FixedUpdate appears below because too little time has gathered. The three frames above
    // make 0.05 s, which is two fixed steps of 0.02 with 0.01 left, and 0.001 more does not reach
    // the next.
    world.Step(1, 0.001);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    recorder.SetEnabled(false);
    // Both switches take effect at once, between frames, and Start does not run again.
    recorder.SetEnabled(true);
    world.Step(1, 0.001);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndOnDestroyOnlyForAwakenedComponents) {
    GameObject& object = GameObject::Create("a");
    Record(object, "a");
    GameObject& child = GameObject::Create("child");
    // Switched off before its recorder is added, so that recorder is never awakened and must not
    // receive OnDestroy either.
    child.SetActive(false);
    child.transform().SetParent(&object.transform());
    Record(child, "never-awake");
    Take();
    // A Ref tests false once its object has been destroyed, so it can be asked about an object
    // that may be gone; the plain reference cannot.
    const engine::Ref<GameObject> handle(object);
    const engine::Ref<GameObject> childHandle(child);

    engine::Destroy(object);
    EXPECT_TRUE(handle) << "a destroyed object stays readable until the end of the frame";
    EXPECT_TRUE(Take().empty());
    world.Step(1, 0.001);
    // The object still gets its whole frame, its first Start included, and OnDisable and OnDestroy
    // follow after LateUpdate.
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsOnScaledTime) {
    GameObject& object = GameObject::Create("a");
    const engine::Ref<GameObject> handle(object);
    engine::Destroy(object, 0.5f);
    // 20 frames at 60 a second are about 0.33 s, short of the delay; 15 more make about 0.58 s.
    world.Step(20);
    EXPECT_TRUE(handle);
    world.Step(15);
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DestroyImmediateOfComponentLeavesTheObject) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = Record(object, "a");
    Take();
    const engine::Ref<Recorder> handle(recorder);
    engine::DestroyImmediate(recorder);
    // Both callbacks have run by the time DestroyImmediate returns, without a frame in between.
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    world.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentDestroyingItselfInUpdateStopsGettingCalls) {
    struct SelfDestruct : engine::Behaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            // Destroys the whole object from inside its own callback. It is the last statement, so
            // no member is used afterwards.
            engine::DestroyImmediate(gameObject());
        }
    };
    GameObject& object = GameObject::Create("a");
    object.AddComponent<SelfDestruct>();
    GameObject& other = GameObject::Create("b");
    Record(other, "b");
    Take();
    // The object vanishes while the engine is walking its components. "b" must still get its calls
    // in that same frame and in the next.
    world.Step(2, 0.001);
    EXPECT_EQ(Take(), (Calls{"b.Start", "b.Update", "b.LateUpdate", "b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, ReentryInOnEnableIsTolerated) {
    // A component that switches its own object off while it is being switched on.
    struct SwitchOff : engine::Behaviour {
        void OnEnable() override { gameObject().SetActive(false); }
    };
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    // Added before the recorder, so its OnEnable runs first and switches the object off before the
    // recorder's turn.
    object.AddComponent<SwitchOff>();
    Record(object, "after");
    object.SetActive(true);
    EXPECT_FALSE(object.activeSelf());
    // Activation stops as soon as the object is off again, so the second component is not even
    // awakened.
    EXPECT_EQ(Take(), (Calls{}));
    world.Step();
}

TEST_F(Lifecycle, SceneLoadAwakensEverythingThenRaisesLoadedThenStartsNextFrame) {
    engine::SceneManager::RegisterScene("Level", [this](engine::Scene&) {
        GameObject& first = GameObject::Create("first");
        Record(first, "first");
        GameObject& second = GameObject::Create("second");
        Record(second, "second");
        // Journaled as the last act of the builder. Awake comes after it, so objects created while
        // a scene is being built wait until the builder returns, unlike those created outside a
        // load.
        journal->push_back("built");
    });
    engine::SceneManager::AddSceneLoaded([this](engine::Scene& scene, engine::LoadSceneMode) {
        journal->push_back("loaded " + scene.name());
    });
    // Outside a frame the load is complete when LoadScene returns.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    EXPECT_EQ(Take(), (Calls{"built", "first.Awake", "first.OnEnable", "second.Awake",
                             "second.OnEnable", "loaded Level"}));
    world.Step(1, 0.001);
    // Each phase runs through all the objects before the next begins, so "second" has started
    // before "first" gets its Update.
    EXPECT_EQ(Take(), (Calls{"first.Start", "second.Start", "first.Update", "second.Update",
                             "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(Lifecycle, SingleLoadDestroysWhatIsNotMarkedToSurvive) {
    engine::SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
    GameObject& keeper = GameObject::Create("keeper");
    Record(keeper, "keeper");
    GameObject& keeperChild = GameObject::Create("keeperChild");
    keeperChild.transform().SetParent(&keeper.transform());
    // Marking the root is enough: its child survives with it, and the object moves into the
    // persistent scene.
    engine::DontDestroyOnLoad(keeper);
    GameObject& doomed = GameObject::Create("doomed");
    Record(doomed, "doomed");
    Take();
    const engine::Ref<GameObject> keeperHandle(keeper), childHandle(keeperChild),
        doomedHandle(doomed);

    engine::SceneManager::LoadScene("Empty");
    EXPECT_EQ(Take(), (Calls{"doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(childHandle);
    EXPECT_FALSE(doomedHandle);
    EXPECT_EQ(keeper.scene(), &engine::SceneManager::persistentScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Empty");
}

TEST_F(Lifecycle, LoadAskedForDuringAFrameHappensAtItsEnd) {
    struct Loader : engine::Behaviour {
        void Update() override {
            if (!asked) {
                asked = true;
                engine::SceneManager::LoadScene("Next");
            }
        }
        bool asked = false;
    };
    engine::SceneManager::RegisterScene(
        "Next", [this](engine::Scene&) { Record(GameObject::Create("n"), "n"); });
    GameObject::Create("loader").AddComponent<Loader>();
    world.Step(1, 0.001);
    // Start and Update are absent because the load happens after the frame's updates; the new
    // object has its first Start in the next frame.
    EXPECT_EQ(Take(), (Calls{"n.Awake", "n.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
}

TEST_F(Lifecycle, AsyncLoadReportsProgressAndHoldsUntilActivationIsAllowed) {
    engine::SceneManager::RegisterScene(
        "Far", [this](engine::Scene&) { Record(GameObject::Create("far"), "far"); });
    engine::SceneManager::SetAsyncLoadFrames(3);
    // Additive keeps the current scene, which is why two scenes are counted at the end.
    auto operation = engine::SceneManager::LoadSceneAsync("Far", engine::LoadSceneMode::Additive);
    operation.SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        world.Step();
        progress.push_back(operation.progress());
    }
    // With three load frames, progress rises by 0.3 a frame and then waits at 0.9. The last tenth
    // comes only with activation.
    const std::vector<float> expected{0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    }
    EXPECT_FALSE(operation.isDone());
    EXPECT_TRUE(Take().empty());
    operation.SetAllowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(operation.isDone());
    EXPECT_FLOAT_EQ(operation.progress(), 1.0f);
    EXPECT_EQ(Take(), (Calls{"far.Awake", "far.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

TEST_F(Lifecycle, UnknownSceneIsRefusedWithALogLine) {
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(world.Logged("Nowhere"));
    // An operation for an unknown scene is already done, so code that waits on it does not wait
    // forever.
    EXPECT_TRUE(engine::SceneManager::LoadSceneAsync("Nowhere").isDone());
}

TEST_F(Lifecycle, FixedStepsFollowAccumulatedScaledTime) {
    struct Counter : engine::Behaviour {
        int fixed = 0;
        int updates = 0;
        // Starts at a value no frame delta has, so the 0 expected at the end must have come from
        // Update.
        float lastDelta = -1.0f;
        void FixedUpdate() override { ++fixed; }
        void Update() override {
            ++updates;
            lastDelta = engine::Time::deltaTime();
        }
    };
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    world.Step(60);  // one second at 60 frames a second
    // One second divided by the 0.02 s fixed step gives 50.
    EXPECT_EQ(counter.fixed, 50);
    engine::Time::SetTimeScale(0.5f);
    world.Step(60);
    // At half speed the same 60 frames bring 0.5 s of scaled time, hence 25 more steps.
    EXPECT_EQ(counter.fixed, 75);
    engine::Time::SetTimeScale(0.0f);
    world.Step(60);
    EXPECT_EQ(counter.fixed, 75);
    // Update does not depend on the time scale: it also ran in the 60 frames with the scale at
    // zero, where the delta is 0.
    EXPECT_EQ(counter.updates, 180);
    EXPECT_EQ(counter.lastDelta, 0.0f);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsNamesTheCloneAndRemapsInnerReferences) {
    struct Holder : engine::Behaviour {
        int value = 0;
        engine::Ref<engine::Transform> inner;
        engine::Ref<engine::Transform> outer;
        // Copying the fields leaves both references pointing where the source's did. Remap swaps a
        // reference to something inside the copied hierarchy for its counterpart in the copy and
        // returns any other unchanged.
        void RemapReferences(const engine::ObjectRemap& remap) override {
            inner = remap.Remap(inner);
            outer = remap.Remap(outer);
        }
    };
    GameObject& outside = GameObject::Create("outside");
    GameObject& source = GameObject::CreateTemplate("Bike");
    GameObject& wheel = GameObject::Create("Wheel");
    wheel.transform().SetParent(&source.transform());
    Holder& holder = source.AddComponent<Holder>();
    holder.value = 7;
    holder.inner = &wheel.transform();
    holder.outer = &outside.transform();
    Record(source, "template");
    EXPECT_TRUE(Take().empty()) << "templates are never awakened";

    GameObject& copy = engine::Instantiate(source, engine::Vec3::Up, engine::Quat::Identity);
    EXPECT_EQ(copy.name(), "Bike(Clone)");
    // The label was copied along with the recorder, so these are the clone's calls; the template
    // itself stays asleep.
    EXPECT_EQ(Take(), (Calls{"template.Awake", "template.OnEnable"}));
    const Holder* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    // The reference must lead to the clone's own wheel, not to the one under the template.
    EXPECT_EQ(copied->inner.get(), copy.transform().Find("Wheel"));
    EXPECT_EQ(copied->outer.get(), &outside.transform());
    EXPECT_EQ(copy.transform().position(), engine::Vec3::Up);
}

}  // namespace
