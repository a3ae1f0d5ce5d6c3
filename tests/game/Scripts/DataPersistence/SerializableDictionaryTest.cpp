/*
 * Checks a dictionary that is stored in JSON as two parallel lists, one of keys and one of values.
 * OnBeforeSerialize copies the map into the lists, and OnAfterDeserialize rebuilds the map from
 * them; between those two calls only the map follows changes. Stored lists that do not fit
 * together must still load without an exception, keeping the pairs that can be used and logging
 * the problem.
 */
#include "game/Scripts/DataPersistence/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

namespace {

// The numbers are what the JSON holds for the keys and also set the map order, so changing one
// breaks the expected texts below.
enum class Mode { Campaign = 0, KnockOut = 1, Challenge = 2 };
using Sessions = SerializableDictionary<Mode, std::string>;
using Map = std::map<Mode, std::string>;

// Lets EXPECT_EQ compare the pairs alone, leaving the two lists out of it.
const Map& AsMap(const Sessions& dictionary) {
    return dictionary;
}

TEST(SerializableDictionaryTest, WriteAndReadKeepThePairsInOrder) {
    testing_support::TestWorld world;
    // Given as 2, 0, 1 so that the sorted order 0, 1, 2 must come from the map.
    Sessions stored(Map{{Mode::Challenge, "c"}, {Mode::Campaign, "a"}, {Mode::KnockOut, "k"}});
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.keys, (std::vector<Mode>{Mode::Campaign, Mode::KnockOut, Mode::Challenge}));
    EXPECT_EQ(stored.values, (std::vector<std::string>{"a", "k", "c"}));

    const nlohmann::json json = stored;
    EXPECT_EQ(json.dump(), R"({"keys":[0,1,2],"values":["a","k","c"]})");
    const Sessions read = json.get<Sessions>();
    EXPECT_EQ(AsMap(read), AsMap(stored));
    EXPECT_TRUE(world.logLines().empty());
}

TEST(SerializableDictionaryTest, TheMapIsAuthoritativeAfterARebuild) {
    Sessions dictionary;
    dictionary.keys = {Mode::Campaign};
    dictionary.values = {"a"};
    dictionary.OnAfterDeserialize();
    dictionary[Mode::KnockOut] = "k";
    EXPECT_EQ(dictionary.keys.size(), 1u);  // the lists are a snapshot only
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keys.size(), 2u);
}

TEST(SerializableDictionaryTest, BrokenStoredListsAreLoggedAndSkipped) {
    struct Case {
        const char* stored;
        Map expected;
        const char* logged;  // nullptr: nothing
    };
    // Lists of unequal length pair up to the shorter one: two keys with three values give two
    // pairs and drop "c". A repeated key keeps its first value, so "again" is lost while the later
    // key 2 still loads. Text in place of the key list counts as zero keys.
    const Case cases[] = {
        {R"({"keys":[0,1],"values":["a","k","c"]})",
         {{Mode::Campaign, "a"}, {Mode::KnockOut, "k"}},
         "the amount of keys (2) does not match the number of values (3)"},
        {R"({"keys":[0,1,2],"values":["a"]})",
         {{Mode::Campaign, "a"}},
         "the amount of keys (3) does not match the number of values (1)"},
        {R"({"keys":[0,1,0,2],"values":["a","k","again","c"]})",
         {{Mode::Campaign, "a"}, {Mode::KnockOut, "k"}, {Mode::Challenge, "c"}},
         "the key at index 2 was already added"},
        {R"({"keys":[],"values":[]})", {}, nullptr},
        {R"({})", {}, nullptr},
        {R"({"keys":"oops","values":["a"]})",
         {},
         "keys (0) does not match the number of values (1)"},
        {R"({"keys":[0],"values":[3]})", {}, "could not be read"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's log lines from satisfying the next.
        testing_support::TestWorld world;
        Sessions read;
        ASSERT_NO_THROW(read = nlohmann::json::parse(c.stored).get<Sessions>()) << c.stored;
        EXPECT_EQ(AsMap(read), c.expected) << c.stored;
        if (c.logged) {
            EXPECT_TRUE(world.Logged(c.logged)) << c.stored;
        } else {
            EXPECT_TRUE(world.logLines().empty()) << c.stored;
        }
    }
}

}  // namespace
