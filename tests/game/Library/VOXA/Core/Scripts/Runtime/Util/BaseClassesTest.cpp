// The kit's building blocks: scene singletons, run-time sets, the non-allocating list, list
// operations and flag-style enumeration fields.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/EnumFlags.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ListNonAlloc.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/RuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::Extensions::ListExtensions;

// Counts only the awakenings that survive. The base Awake must run first, because it decides
// whether this object is a duplicate and IsDuplicate is read straight after it.
class Manager : public VOXA::Singleton<Manager> {
public:
    int awakened = 0;
    void Awake() override {
        Singleton<Manager>::Awake();
        if (!IsDuplicate()) {
            ++awakened;
        }
    }
};

class Item : public engine::Component {};

class ItemSet : public VOXA::RuntimeSet<Item> {};

// The hub goes in from the constructor, so each test body starts with kit settings already present
// and the singleton warning can pass the logger's on/off switch.
class BaseClassesTest : public ::testing::Test {
protected:
    BaseClassesTest() { kit.UseCodeHub(); }
    testing_support::KitWorld kit;
};

TEST_F(BaseClassesTest, ASecondSingletonDestroysItsOwnObjectAndWarnsOnce) {
    test::LogCapture log;
    Manager& first = engine::GameObject::Create("First").AddComponent<Manager>();
    engine::GameObject& second = engine::GameObject::Create("Second");
    // Adding the component is enough to run Awake, so the duplicate has been found, logged and
    // marked by the time this call returns. The returned reference is ignored because that
    // component is on its way out.
    second.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(first.awakened, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Warning);
    EXPECT_NE(log.lines()[0].text.find("Multiple instances of Second (Manager) were found! All "
                                       "duplicates have been deleted."),
              std::string::npos);
    // Destruction of the duplicate is deferred: the object is only marked here, and it can no
    // longer be found by name after the world has taken one step.
    EXPECT_TRUE(second.IsDestroyPending());
    kit.world.Step();
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(BaseClassesTest, ASingletonWhoseInstanceWentFindsTheNextOne) {
    engine::GameObject& old = engine::GameObject::Create("Old");
    old.AddComponent<Manager>();
    ASSERT_NE(Manager::Instance(), nullptr);
    // Immediate destruction needs no world step, so the very next read of the instance has to come
    // back empty instead of pointing at a dead component.
    engine::DestroyImmediate(old);
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& next = engine::GameObject::Create("Next").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &next);
}

TEST_F(BaseClassesTest, RuntimeSetAddsOnceAndAnswersNoneOutOfRange) {
    ItemSet set;
    Item& a = engine::GameObject::Create("A").AddComponent<Item>();
    Item& b = engine::GameObject::Create("B").AddComponent<Item>();
    set.AddItem(a);
    set.AddItem(b);
    // Adding the same item again changes nothing: the set holds a and b, so the count stays at 2
    // and the valid indexes are 0 and 1. Index 2 is therefore the first one past the end.
    set.AddItem(a);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetItem(-1), nullptr);
    EXPECT_EQ(set.GetItem(2), nullptr);
    EXPECT_EQ(set.GetItem(1), &b);
    // Removal closes the gap. With a gone from index 0, b moves down from index 1, so an index
    // kept across a removal may name another item.
    set.RemoveItem(a);
    EXPECT_EQ(set.GetItem(0), &b);
    // An item whose object is gone drops out at the next access.
    engine::DestroyImmediate(b.gameObject());
    EXPECT_EQ(set.Count(), 0);
}

TEST(ListNonAlloc, GrowsByItsStepAndClearingKeepsTheStorage) {
    // The arguments are the starting capacity and the growth step. Two values fill the 2 slots
    // without growing; the third finds the list full and takes it to 2 + 3 = 5, not to double the
    // size.
    VOXA::ListNonAlloc<int> list(2, 3);
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.Capacity(), 2);
    list.Add(3);
    EXPECT_EQ(list.Capacity(), 5);
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 5);
}

TEST(ListNonAlloc, IndexesOutOfRangeLogAndReadTheDefault) {
    // The kit logger writes nothing without a settings hub, so this plain test sets one up itself
    // before it counts error lines.
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    test::LogCapture log;
    // Five values fill all five slots, which makes index 5 invalid by count as well as by
    // capacity.
    VOXA::ListNonAlloc<int> list(5, 5);
    for (int i = 1; i <= 5; ++i) {
        list.Add(i * 10);
    }
    EXPECT_EQ(list[5], 0);
    EXPECT_EQ(list[-1], 0);
    list.Set(7, 1);
    list.RemoveAt(5);
    EXPECT_EQ(list.Count(), 5);
    // One error for each bad call: two reads, one Set and one RemoveAt. The failed calls neither
    // throw nor change the count.
    ASSERT_EQ(log.lines().size(), 4u);
    for (const test::LogLine& line : log.lines()) {
        EXPECT_EQ(line.type, engine::LogType::Error);
        EXPECT_NE(line.text.find("Index out of bounds."), std::string::npos);
    }
}

TEST(ListNonAlloc, RemovingShiftsTheRestDownAndTheEnumeratorIsReused) {
    VOXA::ListNonAlloc<int> list(4, 1);
    for (int value : {1, 2, 3, 2}) {
        list.Add(value);
    }
    // Only the first match goes: {1, 2, 3, 2} becomes {1, 3, 2}, and removing index 0 then leaves
    // {3, 2}. That is why 2 is still contained while 1 is not.
    list.Remove(2);
    list.RemoveAt(0);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_FALSE(list.Contains(1));

    auto& enumerator = list.GetEnumerator();
    std::vector<int> seen;
    while (enumerator.MoveNext()) {
        seen.push_back(enumerator.Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
    // The list hands out one enumerator and rewinds it on each request. Two loops over the same
    // list at once would share a position, so the inner one would disturb the outer.
    EXPECT_EQ(&list.GetEnumerator(), &enumerator);
    EXPECT_TRUE(enumerator.MoveNext());  // reset to the start by GetEnumerator
    EXPECT_EQ(enumerator.Current(), 3);
}

TEST(ListExtensions, NeighboursWrapAndUnknownElementsGiveTheEnds) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ListExtensions::GetNext(list, 6), 4);
    EXPECT_EQ(ListExtensions::GetNext(list, 4), 5);
    EXPECT_EQ(ListExtensions::GetPrevious(list, 4), 6);
    EXPECT_EQ(ListExtensions::GetPrevious(list, 6), 5);
    // 9 is not in the list. Asking for its next element gives the first, 4, and asking for its
    // previous one gives the last, 6, with no error.
    EXPECT_EQ(ListExtensions::GetNext(list, 9), 4);
    EXPECT_EQ(ListExtensions::GetPrevious(list, 9), 6);
}

TEST(ListExtensions, MoveInsertsIntoTheShortenedList) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // The target index counts after the element has been taken out. Removing 'a' leaves b, c, d,
    // and inserting at 2 puts it between c and d. The second call takes 'd' from index 3 and puts
    // it in front.
    ListExtensions::Move(list, 0, 2);
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a', 'd'}));
    ListExtensions::Move(list, 3, 0);
    EXPECT_EQ(list, (std::vector<char>{'d', 'b', 'c', 'a'}));
}

TEST(ListExtensions, ShuffleIsAPermutationThatRepeatsFromItsSeed) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) {
        original[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> first = original;
    std::vector<int> second = original;
    // Two separate generators with the same seed must give the same order, which shows that the
    // shuffle draws its randomness from the generator it is passed.
    engine::Random a(42);
    engine::Random b(42);
    ListExtensions::Shuffle(first, a);
    ListExtensions::Shuffle(second, b);
    EXPECT_EQ(first, second);
    // A shuffle may in principle return its input, but the fixed seed makes this outcome the same
    // on every run.
    EXPECT_NE(first, original);
    std::vector<int> sorted = first;
    // Sorting back to 0..19 proves that nothing was lost or repeated on the way.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

TEST(ListExtensions, RemoveNullElementsDropsEmptyEntriesOnly) {
    std::vector<std::shared_ptr<int>> list{nullptr, std::make_shared<int>(1), nullptr,
                                           std::make_shared<int>(2)};
    ListExtensions::RemoveNullElements(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0], 1);
    EXPECT_EQ(*list[1], 2);
}

TEST(EnumFlags, SelectedIndexesAreTheSetBitsInOrder) {
    // 5 is binary 101, so bits 0 and 2 are set and their positions are returned, not their values
    // 1 and 4. Zero has no bits set and gives an empty list.
    EXPECT_EQ(VOXA::EnumFlags::GetSelectedIndexes(static_cast<VOXA::RaceState>(5)),
              (std::vector<int>{0, 2}));
    EXPECT_TRUE(VOXA::EnumFlags::GetSelectedIndexes(static_cast<VOXA::RaceState>(0)).empty());
    // Bits past the enumeration's last member are not members.
    EXPECT_EQ(VOXA::EnumFlags::GetSelectedIndexes(static_cast<VOXA::TrackLayoutType>(7)),
              (std::vector<int>{0, 1}));
}

TEST_F(BaseClassesTest, ComponentExtensions) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    // The first call finds no Item on the object and adds one; the second finds that one and
    // returns it, so the addresses match.
    Item& own = VOXA::Extensions::ComponentExtensions::GetOrAddComponent<Item>(root);
    EXPECT_EQ(&VOXA::Extensions::ComponentExtensions::GetOrAddComponent<Item>(root), &own);

    engine::GameObject& child = engine::GameObject::Create("Child");
    child.transform().SetParent(&root.transform());
    Item& childItem = child.AddComponent<Item>();
    // The root carries an Item of its own, which a plain search through children would be likely
    // to include. The result must hold the child's component alone.
    EXPECT_EQ(
        VOXA::Extensions::ComponentExtensions::GetComponentsInChildrenWithoutParent<Item>(root),
        (std::vector<Item*>{&childItem}));

    // For a component, the call switches its enabled flag.
    VOXA::Extensions::ComponentExtensions::SetActiveSafe(childItem, false);
    EXPECT_FALSE(childItem.enabled());
}

}  // namespace
