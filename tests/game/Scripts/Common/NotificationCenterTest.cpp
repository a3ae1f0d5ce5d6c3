/*
 * Pins down how NotificationCenter delivers posts. Subscribers join a subject on a plain or a data
 * channel, and Post calls those of the matching channel synchronously, in the order they were
 * added. The listeners write to one shared journal, so comparing it checks who was called and in
 * what order. Exceptions from subscribers end up in the log instead of reaching the poster. Badge
 * counts take a path of their own, keyed by BadgeType, where the last count is also stored for
 * later reading.
 */
#include "game/Scripts/Common/NotificationCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Scripts/Common/NT.h"
#include "support/TestWorld.h"

namespace {

// Records which of its methods were called, in order, into a shared journal.
struct Listener {
    std::string name;
    // Not owned: it points at the fixture's journal, which all listeners of a test share.
    std::vector<std::string>* journal;
    void OnPlain() { journal->push_back(name); }
    // GetInt throws when "id" is missing. That happens before push_back, so a failed call leaves
    // no entry in the journal.
    void OnData(const NotificationData& data) {
        journal->push_back(name + ":" + std::to_string(data.GetInt("id")));
    }
    void OnOther() { journal->push_back(name + "-other"); }
    void OnBadge(int count) { journal->push_back(name + "=" + std::to_string(count)); }
    void Throw() { throw std::runtime_error("listener failed"); }
};

using Plain = NotificationCenter::UpdateDelegator;
using WithData = NotificationCenter::Delegator;

// Each test gets a new fixture and so an empty bus, which lets them reuse subjects such as "S".
class NotificationCenterTest : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, so it outlives the bus and the listeners.
    testing_support::TestWorld world;
    NotificationCenter bus;
    std::vector<std::string> journal;
    Listener a{"A", &journal};
    Listener b{"B", &journal};
};

TEST_F(NotificationCenterTest, TheTwoChannelsOfASubjectAreSeparate) {
    bus.Add(NT::UpdateResource, Plain::Of(a, &Listener::OnPlain));
    bus.Add(NT::UpdateResource, WithData::Of(b, &Listener::OnData));

    // A post with data reaches only the data channel and a post without it only the plain one;
    // neither falls back to the other.
    bus.Post(NT::UpdateResource, NotificationData{{"id", 1000}});
    EXPECT_EQ(journal, (std::vector<std::string>{"B:1000"}));

    journal.clear();
    bus.Post(NT::UpdateResource);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

TEST_F(NotificationCenterTest, SubjectsAreExactCaseSensitiveStrings) {
    bus.Add("OnBuyShopProduct", Plain::Of(a, &Listener::OnPlain));
    // Neither a different first letter nor a trailing space may match, as subjects are not
    // normalised.
    bus.Post("onBuyShopProduct");
    bus.Post("OnBuyShopProduct ");
    EXPECT_TRUE(journal.empty());
    bus.Post("OnBuyShopProduct");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(NotificationCenterTest, SubscribersAreCalledInOrderAndDuplicatesTwice) {
    bus.Add("S", Plain::Of(a, &Listener::OnPlain));
    bus.Add("S", Plain::Of(b, &Listener::OnPlain));
    // The same target and method again is kept as a second subscription, so each Add needs its own
    // Remove.
    bus.Add("S", Plain::Of(a, &Listener::OnPlain));
    bus.Post("S");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));

    // The later A is the one removed.
    bus.Remove("S", Plain::Of(a, &Listener::OnPlain));
    journal.clear();
    bus.Post("S");
    // Had the first A been removed instead, the order would now be B, A.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
}

TEST_F(NotificationCenterTest, RemovalNeedsTheSameTargetAndMethod) {
    bus.Add("S", Plain::Of(a, &Listener::OnPlain));
    bus.Remove("S", Plain::Of(a, &Listener::OnOther));  // same object, other method
    bus.Remove("S", Plain::Of(b, &Listener::OnPlain));  // same method, other object
    bus.Remove("Unknown", Plain::Of(a, &Listener::OnPlain));
    bus.Post("S");
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));

    bus.Remove("S", Plain::Of(a, &Listener::OnPlain));
    bus.Remove("S", Plain::Of(a, &Listener::OnPlain));  // no longer there: no effect
    journal.clear();
    bus.Post("S");
    EXPECT_TRUE(journal.empty());
}

TEST_F(NotificationCenterTest, ChangesDuringAPostApplyToTheNextPost) {
    // Both lambdas change the list that is being walked. Post must therefore work on the
    // subscribers as they stood when it began.
    bus.Add("S", Plain::Bind(&a, 1, [&] {
                journal.push_back("adder");
                bus.Add("S", Plain::Of(b, &Listener::OnOther));
            }));
    bus.Add("S", Plain::Bind(&a, 2, [&] {
                journal.push_back("remover");
                bus.Remove("S", Plain::Of(b, &Listener::OnPlain));
            }));
    bus.Add("S", Plain::Of(b, &Listener::OnPlain));

    bus.Post("S");
    // B was removed during the post but still hears it; the added subscriber does not yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "remover", "B"}));

    journal.clear();
    // Now the changes show: OnPlain is gone and OnOther is heard. The adder also runs again and
    // subscribes OnOther a second time, but that one would count only from a third post.
    bus.Post("S");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "remover", "B-other"}));
}

TEST_F(NotificationCenterTest, AThrowingSubscriberIsLoggedAndTheOthersStillHear) {
    bus.Add("S", Plain::Of(a, &Listener::OnPlain));
    // Placed between the two others, so that B is heard only if delivery goes on after the
    // exception.
    bus.Add("S", Plain::Of(a, &Listener::Throw));
    bus.Add("S", Plain::Of(b, &Listener::OnPlain));
    EXPECT_NO_THROW(bus.Post("S"));
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(world.Logged("listener failed"));
}

TEST_F(NotificationCenterTest, AMissingPayloadKeyIsLoggedNotThrown) {
    bus.Add(NT::UpdateResource, WithData::Of(a, &Listener::OnData));
    // The payload has a key, but not the one OnData asks for. The exception from GetInt is raised
    // inside the subscriber, so Post handles it like any other failing listener.
    EXPECT_NO_THROW(bus.Post(NT::UpdateResource, NotificationData{{"pre_value", 5}}));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world.Logged("'id' was not present"));
}

TEST_F(NotificationCenterTest, NestedPostsAreDeliveredBeforeTheOuterOneGoesOn) {
    bus.Add("Outer", Plain::Bind(&a, 1, [&] {
                journal.push_back("outer-1");
                bus.Post("Inner");
            }));
    bus.Add("Outer", Plain::Bind(&a, 2, [&] { journal.push_back("outer-2"); }));
    bus.Add("Inner", Plain::Bind(&a, 3, [&] { journal.push_back("inner"); }));
    bus.Post("Outer");
    // A queued inner post would give outer-1, outer-2, inner. Here it is finished before the first
    // outer subscriber returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST_F(NotificationCenterTest, PostingOrRemovingOnAnUnknownSubjectDoesNothing) {
    EXPECT_NO_THROW(bus.Post("Nobody"));
    EXPECT_NO_THROW(bus.Post("Nobody", NotificationData{}));
    EXPECT_NO_THROW(bus.Remove("Nobody", WithData::Of(a, &Listener::OnData)));
    // An unknown subject is a normal case, so it must not leave a log line either.
    EXPECT_TRUE(world.logLines().empty());
}

TEST_F(NotificationCenterTest, PayloadValuesKeepTheirTypes) {
    enum class State { Both, OnlyBike, OnlyRider };
    enum class Other { Zero, One };
    // Each value remembers the type it was stored with. OnlyRider is the third enumerator, so its
    // raw value is 2, yet reading it as another enum is refused, as is reading a bool as an int. A
    // wrong type throws invalid_argument and a missing key out_of_range, so a caller can tell them
    // apart.
    const NotificationData data{{"state", State::OnlyRider}, {"show", true}, {"id", 7}};
    EXPECT_EQ(data.GetEnum<State>("state"), State::OnlyRider);
    EXPECT_TRUE(data.GetBool("show"));
    EXPECT_EQ(data.GetInt("id"), 7);
    EXPECT_EQ(data.At("state").RawValue(), 2);
    EXPECT_THROW(data.GetEnum<Other>("state"), std::invalid_argument);
    EXPECT_THROW(data.GetInt("show"), std::invalid_argument);
    EXPECT_THROW(data.GetInt("missing"), std::out_of_range);
}

TEST_F(NotificationCenterTest, BadgeCountsAreStoredAndDelivered) {
    // A type that has never been posted reads as 0.
    EXPECT_EQ(bus.GetBadgeData(BadgeType::DailyReward), 0);
    bus.AddBadge(BadgeType::DailyReward,
                 NotificationCenter::DelegatorBadge::Of(a, &Listener::OnBadge));
    bus.AddBadge(BadgeType::Talent, NotificationCenter::DelegatorBadge::Of(b, &Listener::OnBadge));

    bus.PostBadge(BadgeType::DailyReward, 3);
    EXPECT_EQ(bus.GetBadgeData(BadgeType::DailyReward), 3);
    EXPECT_EQ(bus.GetBadgeData(BadgeType::Talent), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"A=3"}));

    bus.RemoveBadge(BadgeType::DailyReward,
                    NotificationCenter::DelegatorBadge::Of(a, &Listener::OnBadge));
    // The count is stored even with no subscriber left, and a negative one is kept as it is. The
    // journal keeps its single entry, which shows that the removal worked.
    bus.PostBadge(BadgeType::DailyReward, -2);
    EXPECT_EQ(bus.GetBadgeData(BadgeType::DailyReward), -2);
    EXPECT_EQ(journal.size(), 1u);
}

struct BusComponent : engine::Behaviour {
    int heard = 0;
    void OnPlain() { ++heard; }
};

TEST_F(NotificationCenterTest, ADestroyedComponentIsNeverCalled) {
    auto& object = engine::GameObject::Create("Listener");
    auto& component = object.AddComponent<BusComponent>();
    bus.Add("S", Plain::Of(component, &BusComponent::OnPlain));
    bus.Post("S");
    EXPECT_EQ(component.heard, 1);
    // From here on component refers to a destroyed object, so the test checks only that Post
    // returns normally and does not read heard again.
    engine::DestroyImmediate(object);
    EXPECT_NO_THROW(bus.Post("S"));
}

TEST(NotificationCenterInstanceTest, IsOneBusForTheRun) {
    // One instance serves the whole run, so subscriptions and counts left on it carry over to
    // later users.
    EXPECT_EQ(&NotificationCenter::Instance(), &NotificationCenter::Instance());
}

}  // namespace
