/*
 * Pins the JSON text the engine writes and how forgivingly it reads it back. Values pass through
 * ToJson into a Json tree, then through DumpCompact or DumpIndented into text; TryParse, ReadValue
 * and ReadInto lead the other way. The Wheel and Profile records carry their own ToJson and
 * ReadFrom overloads, which the engine's templates pick up for nested fields. Reading starts from
 * an object that already holds its defaults, so whatever the text lacks or gets wrong leaves the
 * existing value in place.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/LogCapture.h"

namespace {

using engine::DumpCompact;
using engine::DumpIndented;
using engine::Json;
using engine::JsonFloat;
using engine::JsonRead;

// ---- Numbers ----

struct FloatCase {
    float value;
    const char* text;
};

TEST(Json, FloatsPrintInTheirOwnShortestForm) {
    // Whole values keep ".0", so the text still shows a floating-point number. Small values change
    // to an exponent between 0.0001 (plain) and 0.00001 (1E-05), with at least two exponent
    // digits.
    const FloatCase cases[] = {
        {0.8f, "0.8"},
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {0.7f, "0.7"},
        {1e-7f, "1E-07"},
        {123456.7f, "123456.7"},
        {-0.0f, "-0.0"},
        {0.0f, "0.0"},
        {-2.5f, "-2.5"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1e7f, "10000000.0"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(DumpCompact(JsonFloat(c.value)), c.text) << c.text;
        // ToJson on a plain float has to take the same route as an explicit JsonFloat; widened to
        // double, 0.8f would print as 0.800000011920929.
        EXPECT_EQ(DumpCompact(engine::ToJson(c.value)), c.text) << c.text;
    }
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(Json, DoublesPrintInShortestFormWithAPointWhenWhole) {
    // Size alone does not choose the exponent form: 1e15 prints as 1E+15, while the larger
    // 9007199254740992 is written out because its digits are all significant.
    const DoubleCase cases[] = {
        {0.1, "0.1"},
        {1.0, "1.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1735668000.0, "1735668000.0"},
        {-1.5, "-1.5"},
        {static_cast<double>(0.8f), "0.800000011920929"},
        {123456789012345.0, "123456789012345.0"},
        {9007199254740992.0, "9007199254740992.0"},
        {1e15, "1E+15"},
        {-1e300, "-1E+300"},
        {5e-324, "5E-324"},
        {-0.0, "-0.0"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(DumpCompact(Json(c.value)), c.text) << c.text;
    }
}

float FloatFromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Sends one float through text and back. A failed parse or read is recorded as a test failure and
// yields -1, so the caller's comparison still has a value to work with.
float RoundTrip(float value) {
    const std::optional<Json> parsed = engine::TryParse(DumpCompact(JsonFloat(value)));
    float read = -1.0f;
    EXPECT_TRUE(parsed && engine::ReadValue(*parsed, read));
    return read;
}

TEST(Json, EveryFloatReadsBackBitForBit) {
    // 0x15ae43fd: its shortest text parsed as a double and then narrowed lands on the
    // neighbouring float; the reader must undo that.
    for (const std::uint32_t bits : {0x15ae43fdu, 0x95ae43fdu, 0x00000001u, 0x7f7fffffu}) {
        const float value = FloatFromBits(bits);
        // Compares bits rather than values, because == treats 0.0 and -0.0 as equal and would hide
        // a lost sign. Besides the difficult value and its negative, the list holds the smallest
        // denormal and the largest finite float.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(RoundTrip(value)), bits) << std::hex << bits;
    }
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        const float value = FloatFromBits(static_cast<std::uint32_t>(random()));
        // Random bit patterns also produce NaN and infinity, which JSON cannot express and the
        // writer replaces with zero.
        if (std::isfinite(value)) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(RoundTrip(value)),
                      std::bit_cast<std::uint32_t>(value));
        }
    }
}

TEST(Json, EveryDoubleReadsBackBitForBit) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        if (!std::isfinite(value)) {
            continue;
        }
        const std::optional<Json> parsed = engine::TryParse(DumpCompact(Json(value)));
        double read = 0.0;
        ASSERT_TRUE(parsed && engine::ReadValue(*parsed, read));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(value));
    }
}

TEST(Json, NonFiniteNumbersAreWrittenAsZeroWithAWarningNamingTheMember) {
    test::LogCapture log;
    Json record = Json::object();
    // Places the bad numbers at three kinds of position: inside a nested object, inside an array
    // and directly under the root. The warning has to give the path to each, joined with a dot or
    // an index in brackets.
    record["wheel"] = {{"radius", JsonFloat(std::numeric_limits<float>::quiet_NaN())}};
    record["splits"] = {JsonFloat(1.0f), JsonFloat(std::numeric_limits<float>::infinity())};
    record["speed"] = -std::numeric_limits<double>::infinity();

    EXPECT_EQ(DumpCompact(record), R"({"wheel":{"radius":0.0},"splits":[1.0,0.0],"speed":0.0})");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"wheel.radius"}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"splits[1]"}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"\"speed\""}));
    // One line per bad number; the finite 1.0 in "splits" adds none.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(Json, IntegersKeepTheirFullRange) {
    // The lowest signed and the highest unsigned 64-bit values share no built-in 64-bit type, so
    // the tree has to keep signed and unsigned integers apart. Passing either through a double
    // would lose digits.
    EXPECT_EQ(DumpCompact(Json(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(DumpCompact(Json(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(DumpCompact(Json(0)), "0");
}

// ---- A nested record ----

enum class Unit { Kmh = 0, Mph = 1 };

// The defaults are not zero, so a member that was wrongly cleared on reading differs from one that
// was left alone.
struct Wheel {
    float radius = 0.3f;
    double mass = 10.0;
    bool operator==(const Wheel&) const = default;
};

// A record with one field for each kind of value the engine converts: text, integers of two
// widths, both floating types, an enumeration, a flag, arrays, a nested record, a map-like list
// and an optional.
struct Profile {
    std::string name = "Player";
    int races = 0;
    std::int64_t stamp = 0;
    double saveTime = 0.0;
    float volume = 1.0f;
    Unit unit = Unit::Kmh;
    bool vibrate = true;
    std::vector<float> splits;
    std::vector<std::string> unlocked;
    Wheel wheel;
    // Written as a JSON object with the track as member name, not as an array of pairs.
    std::vector<std::pair<std::string, float>> bestLaps;  // kept in insertion order
    std::optional<std::string> note;
    bool operator==(const Profile&) const = default;
};

Json ToJson(const Wheel& wheel) {
    Json json = Json::object();
    json["radius"] = engine::ToJson(wheel.radius);
    json["mass"] = engine::ToJson(wheel.mass);
    return json;
}

// The results of ReadInto are dropped on purpose of tolerance: a bad or missing member keeps its
// value and the next one is still read. StrictLap below shows the opposite policy.
void ReadFrom(const Json& json, Wheel& wheel) {
    engine::ReadInto(json, "radius", wheel.radius);
    engine::ReadInto(json, "mass", wheel.mass);
}

Json ToJson(const Profile& profile) {
    using engine::ToJson;
    // The using-declaration hides this file's own ToJson overloads from ordinary lookup. The one
    // for Wheel is still found through its argument's namespace, so it has to stay in the same
    // namespace as the type.
    Json json = Json::object();
    json["name"] = ToJson(profile.name);
    json["races"] = ToJson(profile.races);
    json["stamp"] = ToJson(profile.stamp);
    json["saveTime"] = ToJson(profile.saveTime);
    json["volume"] = ToJson(profile.volume);
    json["unit"] = ToJson(profile.unit);
    json["vibrate"] = ToJson(profile.vibrate);
    json["splits"] = ToJson(profile.splits);
    json["unlocked"] = ToJson(profile.unlocked);
    json["wheel"] = ToJson(profile.wheel);
    Json laps = Json::object();
    for (const auto& [track, time] : profile.bestLaps) {
        // Indexing by name means that a track listed twice ends up once in the text, with the
        // later time.
        laps[track] = ToJson(time);
    }
    json["bestLaps"] = std::move(laps);
    json["note"] = ToJson(profile.note);
    return json;
}

void ReadFrom(const Json& json, Profile& profile) {
    using engine::ReadInto;
    ReadInto(json, "name", profile.name);
    ReadInto(json, "races", profile.races);
    ReadInto(json, "stamp", profile.stamp);
    ReadInto(json, "saveTime", profile.saveTime);
    ReadInto(json, "volume", profile.volume);
    ReadInto(json, "unit", profile.unit);
    ReadInto(json, "vibrate", profile.vibrate);
    ReadInto(json, "splits", profile.splits);
    ReadInto(json, "unlocked", profile.unlocked);
    ReadInto(json, "wheel", profile.wheel);
    // A missing "bestLaps", or one that is not an object, leaves the list as it was.
    if (const Json* laps = engine::FindMember(json, "bestLaps"); laps && laps->is_object()) {
        for (const auto& [track, value] : laps->items()) {
            float time = 0.0f;
            // Bad entries are skipped one by one and the good ones kept, unlike "splits", where
            // one bad element rejects the whole array. Entries are appended, so a list that is not
            // empty beforehand keeps its old ones too.
            if (engine::ReadValue(value, time)) {
                profile.bestLaps.emplace_back(track, time);
            }
        }
    }
    ReadInto(json, "note", profile.note);
}

// Moves most fields away from their defaults, so a field dropped on writing or reading makes the
// comparison fail. "unlocked" and "note" keep theirs, which gives the expected text its empty
// array and its null.
Profile SampleProfile() {
    Profile profile;
    profile.name = "Ann \"Flash\"";
    profile.races = 12;
    profile.stamp = -8584659172854775807 - 1;
    profile.saveTime = 1735668000.0;
    profile.volume = 0.8f;
    profile.unit = Unit::Mph;
    profile.vibrate = false;
    profile.splits = {61.2f, 1.0f, 0.1f};
    profile.wheel = {0.35f, 12.5};
    // Listed against alphabetical order, so an object type that sorts its members would change the
    // expected text.
    profile.bestLaps = {{"track_b", 59.9f}, {"track_a", 61.05f}};
    return profile;
}

// Two spaces per level; an empty array stays on one line as [], and the text ends without a
// newline.
constexpr const char* kSampleIndented = R"({
  "name": "Ann \"Flash\"",
  "races": 12,
  "stamp": -8584659172854775808,
  "saveTime": 1735668000.0,
  "volume": 0.8,
  "unit": 1,
  "vibrate": false,
  "splits": [
    61.2,
    1.0,
    0.1
  ],
  "unlocked": [],
  "wheel": {
    "radius": 0.35,
    "mass": 12.5
  },
  "bestLaps": {
    "track_b": 59.9,
    "track_a": 61.05
  },
  "note": null
})";

TEST(Json, NestedRecordIndentedText) {
    EXPECT_EQ(DumpIndented(ToJson(SampleProfile())), kSampleIndented);
}

TEST(Json, NestedRecordCompactText) {
    EXPECT_EQ(DumpCompact(ToJson(SampleProfile())),
              R"({"name":"Ann \"Flash\"","races":12,"stamp":-8584659172854775808,)"
              R"("saveTime":1735668000.0,"volume":0.8,"unit":1,"vibrate":false,)"
              R"("splits":[61.2,1.0,0.1],"unlocked":[],"wheel":{"radius":0.35,"mass":12.5},)"
              R"("bestLaps":{"track_b":59.9,"track_a":61.05},"note":null})");
}

TEST(Json, NestedRecordReadsBackEqual) {
    const Profile original = SampleProfile();
    for (const std::string& text :
         {DumpIndented(ToJson(original)), DumpCompact(ToJson(original))}) {
        const std::optional<Json> parsed = engine::TryParse(text);
        ASSERT_TRUE(parsed);
        Profile read;
        // The ReadFrom for Profile returns void, and ReadValue counts that as success.
        ASSERT_TRUE(engine::ReadValue(*parsed, read));
        EXPECT_EQ(read, original);
    }
}

TEST(Json, LayoutMatchesNlohmannWhereNoFloatIsInvolved) {
    // Holds integers only, because the engine formats floating-point numbers in its own way. Empty
    // containers, a control character and a non-ASCII letter cover the layout and escaping that
    // must agree with the library.
    const Json tree = Json::parse(
        R"({"z":1,"a":[true,null,"x\n\u0001é",[],{}],"m":{"k":[1,[2,{"q":-3}]]},"e":{}})");
    EXPECT_EQ(DumpIndented(tree), tree.dump(2));
    EXPECT_EQ(DumpIndented(tree, 4), tree.dump(4));
    EXPECT_EQ(DumpCompact(tree), tree.dump());
}

TEST(Json, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because a hex escape takes every hex digit that follows, and "\xffb"
    // would be read as one character. The bytes EF BF BD are U+FFFD, the replacement character, in
    // UTF-8.
    EXPECT_EQ(DumpCompact(Json(std::string("a\xff"
                                           "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

// ---- Tolerant reading ----

struct ReadCase {
    const char* name;
    const char* text;
    Profile expected;
};

TEST(Json, ReadingFillsTheDefaultRecord) {
    const Profile defaults;
    // Copies the defaults and applies one change, so each case below names only the fields that
    // should differ.
    auto with = [&](auto change) {
        Profile profile = defaults;
        change(profile);
        return profile;
    };
    // Whole numbers may cross between kinds, so 7.0 fills an integer and 1 fills a float, but 1.5
    // is refused for an enumeration. Text is not converted: "3" does not become 3.
    const ReadCase cases[] = {
        {"empty object keeps every default", "{}", defaults},
        {"missing members keep defaults", R"({"races":3})", with([](Profile& p) { p.races = 3; })},
        {"unknown members are ignored", R"({"races":3,"extra":[1,2],"more":{"a":1}})",
         with([](Profile& p) { p.races = 3; })},
        {"wrong kinds keep defaults",
         R"({"name":5,"races":"3","volume":"loud","unit":1.5,"vibrate":0,"splits":{},"wheel":[]})",
         defaults},
        {"an array with one bad element is left as it was", R"({"splits":[1.0,"x",2.0]})",
         defaults},
        {"integers out of range keep the default", R"({"races":4294967296})", defaults},
        {"a whole float reads as an integer", R"({"races":7.0})",
         with([](Profile& p) { p.races = 7; })},
        {"an integer reads as a float", R"({"volume":1})",
         with([](Profile& p) { p.volume = 1.0f; })},
        {"a float too large for a float keeps the default", R"({"volume":1e300})", defaults},
        {"member names fall back to ignoring case", R"({"RACES":9,"Volume":0.5})",
         with([](Profile& p) {
             p.races = 9;
             p.volume = 0.5f;
         })},
        {"an exact name wins over a case-folded one", R"({"Races":1,"races":2})",
         with([](Profile& p) { p.races = 2; })},
        {"enumerations read from integers", R"({"unit":1})",
         with([](Profile& p) { p.unit = Unit::Mph; })},
        {"a nested record keeps its own defaults", R"({"wheel":{"mass":3}})",
         with([](Profile& p) { p.wheel.mass = 3.0; })},
        {"null empties an optional", R"({"note":null})", defaults},
        {"a string fills an optional", R"({"note":"hi"})", with([](Profile& p) { p.note = "hi"; })},
        {"null does not empty a plain string", R"({"name":null})", defaults},
        {"a root that is not an object keeps every default", "[1,2,3]", defaults},
    };
    for (const ReadCase& c : cases) {
        const std::optional<Json> parsed = engine::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.name;
        Profile read = defaults;
        // Calls the reader directly, without a check of the root. On an array each ReadInto finds
        // no member and changes nothing.
        ReadFrom(*parsed, read);
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

struct ReadIntoCase {
    const char* text;
    JsonRead result;
    int value;
};

TEST(Json, ReadIntoSaysWhatHappened) {
    // The field starts at 42, so 42 in the last column means it was not touched. Read is the one
    // result that changes it; 2147483648 is one past the largest int and counts as WrongType, not
    // as a wrapped value.
    const ReadIntoCase cases[] = {
        {R"({"v":5})", JsonRead::Read, 5},
        {R"({"v":-2147483648})", JsonRead::Read, -2147483647 - 1},
        {R"({"V":6})", JsonRead::Read, 6},
        {R"({"v":5.0})", JsonRead::Read, 5},
        {R"({})", JsonRead::Missing, 42},
        {R"({"w":5})", JsonRead::Missing, 42},
        {R"([5])", JsonRead::Missing, 42},
        {R"({"v":"5"})", JsonRead::WrongType, 42},
        {R"({"v":5.5})", JsonRead::WrongType, 42},
        {R"({"v":true})", JsonRead::WrongType, 42},
        {R"({"v":null})", JsonRead::WrongType, 42},
        {R"({"v":2147483648})", JsonRead::WrongType, 42},
    };
    for (const ReadIntoCase& c : cases) {
        int field = 42;
        // The parse result is dereferenced unchecked, so each text in the table must be valid
        // JSON.
        EXPECT_EQ(engine::ReadInto(*engine::TryParse(c.text), "v", field), c.result) << c.text;
        EXPECT_EQ(field, c.value) << c.text;
    }
}

// A reader that refuses a record with any member of the wrong kind.
struct StrictLap {
    int lap = 1;
    float time = 0.0f;
    bool operator==(const StrictLap&) const = default;
};

// Missing members are accepted and keep their value. The reader may already have changed "lap"
// when it refuses "time", so its caller must not keep a record for which it returned false.
bool ReadFrom(const Json& json, StrictLap& lap) {
    return engine::ReadInto(json, "lap", lap.lap) != JsonRead::WrongType &&
           engine::ReadInto(json, "time", lap.time) != JsonRead::WrongType;
}

TEST(Json, AStrictRecordReaderRefusesTheWholeRecord) {
    struct StrictCase {
        const char* text;
        JsonRead result;
        StrictLap expected;
    };
    const StrictCase cases[] = {
        {R"({"best":{"lap":3,"time":61.5}})", JsonRead::Read, {3, 61.5f}},
        {R"({"best":{"time":61.5}})", JsonRead::Read, {9, 61.5f}},
        {R"({"best":{"lap":3,"time":"fast"}})", JsonRead::WrongType, {9, 9.0f}},
        {R"({"best":[3]})", JsonRead::WrongType, {9, 9.0f}},
    };
    for (const StrictCase& c : cases) {
        // Starts from 9 rather than the type's defaults, which shows two rules. A missing "lap"
        // stays 9 instead of becoming 1, so reading begins from the current value; and after
        // "time" is refused "lap" is still 9, not 3, so a refused record changes nothing.
        StrictLap best{9, 9.0f};
        EXPECT_EQ(engine::ReadInto(*engine::TryParse(c.text), "best", best), c.result) << c.text;
        EXPECT_EQ(best, c.expected) << c.text;
    }
}

TEST(Json, UnsignedAndWideIntegersAreRangeChecked) {
    // The range of uint8_t ends at 255, so 256 and -1 are refused rather than wrapped to 0 and
    // 255.
    std::uint8_t small = 1;
    EXPECT_FALSE(engine::ReadValue(Json(256), small));
    EXPECT_FALSE(engine::ReadValue(Json(-1), small));
    EXPECT_TRUE(engine::ReadValue(Json(255), small));
    EXPECT_EQ(small, 255);
    std::uint64_t big = 0;
    EXPECT_TRUE(engine::ReadValue(*engine::TryParse("18446744073709551615"), big));
    EXPECT_EQ(big, std::numeric_limits<std::uint64_t>::max());
    std::int64_t wide = 0;
    // The text parses, since it fits an unsigned 64-bit integer, but it lies above the signed
    // maximum and is refused for this target.
    EXPECT_FALSE(engine::ReadValue(*engine::TryParse("18446744073709551615"), wide));
    EXPECT_TRUE(engine::ReadValue(*engine::TryParse("-9223372036854775808"), wide));
    EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
}

TEST(Json, BrokenTextGivesNothingAndAMessage) {
    // The parser is strict: trailing commas, comments, NaN and text after the root value are
    // errors, as is input with nothing but spaces.
    const char* const broken[] = {"",    "   ",      "{",    R"({"a":})",   "[1,2",
                                  "nul", "{} extra", "\xff", R"({"a":1,})", "// comment\n{}",
                                  "NaN"};
    for (const char* text : broken) {
        std::string error;
        EXPECT_FALSE(engine::TryParse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The error argument may be left out; the outcome is the same.
        EXPECT_FALSE(engine::TryParse(text)) << text;
    }
}

// Writing (and copying) a value recurses once per level: a file nested far deeper than any
// the game writes is refused before it can end the stack.
TEST(Json, NestingIsLimitedAndBracketsInStringsDoNotCount) {
    const auto nested = [](int depth, char open, const std::string& inner, char close) {
        return std::string(static_cast<std::size_t>(depth), open) + inner +
               std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_TRUE(engine::TryParse(nested(engine::kMaxJsonDepth, '[', "1", ']')));
    // One level past the limit checks the boundary, and 200000 checks that the refusal comes
    // before any deep recursion.
    for (const int depth : {engine::kMaxJsonDepth + 1, 200000}) {
        std::string error;
        EXPECT_FALSE(engine::TryParse(nested(depth, '[', "", ']'), &error)) << depth;
        EXPECT_NE(error.find("nest deeper than 256 levels"), std::string::npos) << error;
    }
    std::string objects;
    // Objects count towards the limit as arrays do. They are built by hand because each level also
    // needs a member name.
    for (int i = 0; i < 100000; ++i) {
        objects += "{\"a\":";
    }
    objects += "1" + std::string(100000, '}');
    EXPECT_FALSE(engine::TryParse(objects));
    // The strings hold openers and closers that do not balance, and an escaped quote that must not
    // be taken for the end of the first string.
    const std::optional<Json> text = engine::TryParse(R"(["[[[[\"{{{{", "]]]]"])");
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)[0], "[[[[\"{{{{");
}

TEST(Json, ParseSkipsAByteOrderMark) {
    // EF BB BF is the UTF-8 byte order mark that some editors put at the start of a file; a plain
    // JSON parser may reject it.
    const std::optional<Json> parsed = engine::TryParse("\xEF\xBB\xBF{\"a\":1}");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["a"], 1);
}

}  // namespace
