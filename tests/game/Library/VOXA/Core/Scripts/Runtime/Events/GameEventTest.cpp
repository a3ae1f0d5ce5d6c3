/*
 * Exercises GameEvent with its three kinds of listener: an object with a member function, a free
 * function, and a callable filed under an owner's address with an optional integer tag. The tests
 * add listeners, raise the event, remove some and compare what ran, usually through a journal of
 * strings whose order shows the call order. Listeners, owners and journals are locals held by
 * pointer or reference, so they have to outlive the raises that use them. Two things outlast a
 * single test: the global journal of the free function, cleared before use, and the static kit
 * events, whose listeners the last test takes off again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "support/TestWorld.h"

namespace {

using VOXA::GameEvent;

// Records its calls into a shared journal so that the order across listeners shows.
struct Listener {
    // Not owned. Several listeners point at the same vector, which has to outlive them all.
    std::vector<std::string>* journal;
    std::string name;
    void OnRaised() { journal->push_back(name); }
    // `total` is a reference, so additions from successive listeners pile up in the caller's
    // variable. The cast drops the fraction before adding: 2.5 counts as 2.
    void OnScored(int& total, float points) {
        total += static_cast<int>(points);
        journal->push_back(name);
    }
};

// A plain function has no object to carry a journal, so its calls land in a global. The contents
// survive from one test to the next, hence the clear before use.
std::vector<std::string> gFreeCalls;
void FreeHandler() {
    gFreeCalls.push_back("free");
}

// A listener whose lifetime the engine ends, unlike the plain structs above, which live until
// their test returns.
class ListeningComponent : public engine::Behaviour {
public:
    int calls = 0;
    void OnRaised() { ++calls; }
};

TEST(GameEvent, RaisingWithoutListenersDoesNothing) {
    GameEvent<> event;
    EXPECT_EQ(event.ListenerCount(), 0);
    event.Invoke();
    GameEvent<int, float> withArguments;
    withArguments.Invoke(1, 2.0f);
}

TEST(GameEvent, CallsListenersInTheOrderAddedWithTheirArguments) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    // The `int&` parameter has to reach each listener as the caller's own variable, not as a copy
    // made by the event.
    GameEvent<int&, float> event;
    event.AddListener(a, &Listener::OnScored);
    event.AddListener(b, &Listener::OnScored);
    int total = 0;
    event.Invoke(total, 2.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    // Each of the two listeners adds 2, giving 4. Passing copies would leave 0, and truncating
    // only the final sum would give 5.
    EXPECT_EQ(total, 4);
}

TEST(GameEvent, AListenerAddedTwiceRunsTwiceAndNeedsTwoRemovals) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    GameEvent<> event;
    event.AddListener(a, &Listener::OnRaised);
    event.AddListener(a, &Listener::OnRaised);
    event.Invoke();
    EXPECT_EQ(journal.size(), 2u);

    // One removal cancels one registration, so the journal sizes per raise go 2, 1, 0.
    event.RemoveListener(a, &Listener::OnRaised);
    journal.clear();
    event.Invoke();
    EXPECT_EQ(journal.size(), 1u);

    event.RemoveListener(a, &Listener::OnRaised);
    journal.clear();
    event.Invoke();
    EXPECT_TRUE(journal.empty());
}

TEST(GameEvent, RemovingTakesTheLastEqualRegistration) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    GameEvent<> event;
    event.AddListener(a, &Listener::OnRaised);
    event.AddListener(b, &Listener::OnRaised);
    event.AddListener(a, &Listener::OnRaised);
    // The list is a, b, a. Taking the last match leaves a, b, while taking the first would leave
    // b, a, which the journal would show.
    event.RemoveListener(a, &Listener::OnRaised);
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST(GameEvent, RemovingSomethingNeverAddedDoesNothing) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Listener other{&journal, "other"};
    GameEvent<> event;
    event.AddListener(a, &Listener::OnRaised);
    // Three different misses: the same method on another object, a free function that was not
    // added, and an owner with tag 7 that was not added. The one real registration stays.
    event.RemoveListener(other, &Listener::OnRaised);
    event.RemoveListener(&FreeHandler);
    event.RemoveListener(&journal, 7);
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(GameEvent, IdentityOfFreeFunctionsAndOwnedHandlers) {
    gFreeCalls.clear();
    GameEvent<> event;
    // Only the addresses of these two integers matter, as keys for the callables; their values are
    // not read.
    int ownerA = 0;
    int ownerB = 0;
    std::vector<std::string> journal;
    event.AddListener(&FreeHandler);
    event.AddListener(&ownerA, [&] { journal.push_back("a0"); });
    // The same owner with tag 1 is a separate registration, so it survives the removal below,
    // which names no tag.
    event.AddListener(
        &ownerA, [&] { journal.push_back("a1"); }, 1);
    event.AddListener(&ownerB, [&] { journal.push_back("b0"); });

    event.RemoveListener(&ownerA);  // tag 0 only
    event.RemoveListener(&FreeHandler);
    event.Invoke();
    EXPECT_TRUE(gFreeCalls.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b0"}));
}

TEST(GameEvent, ARaiseInProgressKeepsTheListItStartedWith) {
    GameEvent<> event;
    std::vector<std::string> journal;
    int self = 0;
    int late = 0;
    // The first handler removes itself and adds another: both changes count from the next raise.
    event.AddListener(&self, [&] {
        // The handler goes on using its captures after it has removed itself, so the callable has
        // to stay alive until this call returns.
        journal.push_back("self");
        event.RemoveListener(&self);
        event.AddListener(&late, [&] { journal.push_back("late"); });
    });
    int second = 0;
    event.AddListener(&second, [&] { journal.push_back("second"); });

    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "second"}));
    journal.clear();
    // After the first raise the list is second, late: the added handler went to the end, and
    // "self" is gone.
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "late"}));
}

TEST(GameEvent, AFailingHandlerStopsTheRestOfThatRaise) {
    GameEvent<> event;
    int first = 0;
    int second = 0;
    bool secondRan = false;
    event.AddListener(&first, [] { throw std::runtime_error("listener failed"); });
    event.AddListener(&second, [&] { secondRan = true; });
    // The exception passes through Invoke to the caller, and the listeners after the throwing one
    // are skipped.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_FALSE(secondRan);
}

TEST(GameEvent, AListenerComponentThatIsDestroyedIsNoLongerCalled) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Listener");
    auto& component = object.AddComponent<ListeningComponent>();
    GameEvent<> event;
    event.AddListener(component, &ListeningComponent::OnRaised);
    event.Invoke();
    // Read before the destruction, because `component` refers to a dead object afterwards.
    EXPECT_EQ(component.calls, 1);
    engine::DestroyImmediate(object);
    event.Invoke();  // must not reach the destroyed component
    // The registration of a destroyed component is skipped, not erased, so the count still
    // includes it.
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(VOXAEvents, KitEventsPassObjectsByReferenceAndNumbersByValue) {
    testing_support::TestWorld world;
    auto& competitor = engine::GameObject::Create("Racer").AddComponent<VOXA::Competitor>();
    VOXA::Competitor* seen = nullptr;
    float seenSeconds = 0.0f;
    VOXA::RaceState state = VOXA::RaceState::PreRace;
    int owner = 0;
    VOXA::VOXAEvents::OnTimerExtended.AddListener(&owner, [&](VOXA::Competitor& c, float s) {
        seen = &c;
        seenSeconds = s;
    });
    VOXA::VOXAEvents::OnRaceStateChanged.AddListener(&owner, [&](VOXA::RaceState s) { state = s; });

    VOXA::VOXAEvents::OnTimerExtended.Invoke(competitor, 4.5f);
    VOXA::VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::Racing);
    // Comparing addresses proves that the listener got the very object that was passed, not a
    // copy.
    EXPECT_EQ(seen, &competitor);
    EXPECT_EQ(seenSeconds, 4.5f);
    EXPECT_EQ(state, VOXA::RaceState::Racing);

    // These events are static and the callables capture locals of this test. Left registered, they
    // would write through dangling references on a later raise. The zero counts also rely on no
    // other listener having stayed behind.
    VOXA::VOXAEvents::OnTimerExtended.RemoveListener(&owner);
    VOXA::VOXAEvents::OnRaceStateChanged.RemoveListener(&owner);
    EXPECT_EQ(VOXA::VOXAEvents::OnTimerExtended.ListenerCount(), 0);
    EXPECT_EQ(VOXA::VOXAEvents::OnRaceStateChanged.ListenerCount(), 0);
}

}  // namespace
