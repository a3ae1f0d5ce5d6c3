/*
 * Checks the sheet baker at three levels: BakeSheets() on texts in memory, the CSV parser alone,
 * and the built tool run as a child process. The baker tests start from ValidSheets(), which must
 * bake without errors, and damage a copy, so a refusal can be put down to that one change.
 * Expected messages are matched as parts of the reported errors, which makes their wording, line
 * numbers and byte positions part of what is tested.
 */
#include "tools/bake_sheets/SheetBaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/Shell.h"
#include "support/TempFolder.h"
#include "tools/bake_sheets/Csv.h"
#include "tools/bake_sheets/MinimalSheets.h"

namespace bake {
namespace {

// Takes sheet names and their CSV text. The name plus ".csv" becomes the file name that error
// messages quote, so "Bike" is reported as Bike.csv.
BakeResult Bake(const std::map<std::string, std::string>& texts) {
    std::map<std::string, SheetSource> sources;
    for (const auto& [sheet, text] : texts) {
        sources.emplace(sheet, SheetSource{sheet + ".csv", text});
    }
    return BakeSheets(sources);
}

// Changes the first match only. A missing text fails the test, so a case whose wanted text has
// gone from the valid sheets can't pass by baking unbroken data.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SheetBaker, BakesValidSheetsInContainerOrderWithTypedValues) {
    const BakeResult result = Bake(ValidSheets());
    // Has to be an ASSERT: the container is dereferenced next, which is not allowed when it is
    // empty.
    ASSERT_TRUE(result.container) << (result.errors.empty() ? "" : result.errors.front());
    const auto& sheets = (*result.container)["sheets"];
    std::vector<std::string> order;
    for (const auto& [name, rows] : sheets.items()) {
        order.push_back(name);
    }
    // Bake() hands the sheets over in a map sorted by name, which would start with Bike. This
    // order must therefore come from the baker.
    EXPECT_EQ(order, (std::vector<std::string>{"Resource", "Constant", "Rarity", "Bike", "Level",
                                               "Season", "BikeSkin", "DailyReward", "RiderPart",
                                               "ShopProduct", "Notify"}));
    const auto& bike = sheets["Bike"][0];
    // Ids and references to other rows are strings in the container, while prices and enums are
    // numbers and flags are booleans. ClaimType 0 is Free, the first of its names.
    EXPECT_EQ(bike["Id"], "1001");
    EXPECT_EQ(bike["Price"], 0);
    EXPECT_EQ(bike["ClaimType"], 0);
    EXPECT_EQ(bike["IsEnable"], true);
    EXPECT_EQ(bike["Rarity"], "3001");
    EXPECT_EQ(sheets["RiderPart"][1]["Type"], 1);
    // Comparing the dumped text fixes the number types as well: inside a reward the item id is an
    // integer, not a string. The cell writes these pairs as 1000:200 and 4001:1.
    EXPECT_EQ(sheets["DailyReward"][0]["Rewards"].dump(),
              R"([{"ItemId":1000,"Quantity":200},{"ItemId":4001,"Quantity":1}])");
    EXPECT_EQ(sheets["Notify"][0]["Title"], "Hello, rider");
    EXPECT_EQ(sheets["Notify"][0]["DeliveryTime"], 43200.0);
}

// One fault: in the given sheet, the first occurrence of from is replaced by to. The name becomes
// part of the test's name, so it may hold only letters and digits, and must be unique.
struct BrokenCase {
    const char* name;
    const char* sheet;
    const char* from;
    const char* to;
    const char* expected;  // the message names file, line and field
};

class SheetBakerRefuses : public testing::TestWithParam<BrokenCase> {};

TEST_P(SheetBakerRefuses, NamesFileLineAndField) {
    const BrokenCase& c = GetParam();
    auto sheets = ValidSheets();
    sheets[c.sheet] = Replace(sheets[c.sheet], c.from, c.to);
    const BakeResult result = Bake(sheets);
    EXPECT_FALSE(result.container);
    bool found = false;
    // Searches all errors, since one change can cause several: a changed id may also break the
    // rows that refer to it.
    for (const std::string& error : result.errors) {
        found = found || error.find(c.expected) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got "
                       << (result.errors.empty() ? "no error" : result.errors.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetBakerRefuses,
    testing::Values(
        BrokenCase{"NotAnInteger", "Bike", "bike_a,0,100", "bike_a,cheap,100",
                   "Bike.csv:2: Price: 'cheap' is not a 32-bit integer"},
        BrokenCase{"MissingRarity", "Bike", "100,3001,Free", "100,3009,Free",
                   "Bike.csv:2: Rarity: no Rarity row has the id 3009"},
        BrokenCase{"MissingSkin", "Bike", "0,2001,2001", "0,2001,2999",
                   "Bike.csv:2: DefaultBodyMaterial: no BikeSkin row has the id 2999"},
        BrokenCase{"SkinOfAnotherBike", "BikeSkin", "M/1,1001", "M/1,1000",
                   "BikeSkin.csv:2: BikeId: no Bike row has the id 1000"},
        BrokenCase{"UnknownEnum", "Bike", "Free", "Gift",
                   "Bike.csv:2: ClaimType: 'Gift' is not one of Free, Cash, ShopBundle"},
        BrokenCase{"BadBool", "RiderPart", "0,Suit,true", "0,Suit,yes",
                   "RiderPart.csv:3: IsEnable: 'yes' is not true or false"},
        BrokenCase{"RewardOfNoRow", "DailyReward", "4001:1", "4999:1",
                   "DailyReward.csv:2: Rewards: no Resource, Bike, BikeSkin or RiderPart row "
                   "has the id 4999"},
        BrokenCase{"MalformedReward", "DailyReward", "1000:200", "1000x200",
                   "DailyReward.csv:2: Rewards: '1000x200' is not a reward"},
        BrokenCase{"DuplicateId", "Season", "5001,Rookie", "3001,Rookie",
                   "Season.csv:2: Id: id 3001 is already used by Rarity.csv:2"},
        BrokenCase{"KeyNotInteger", "Season", "5001,Rookie", "S1,Rookie",
                   "Season.csv:2: Id: 'S1' is not a decimal integer id"},
        BrokenCase{"ReservedId", "Season", "5001,Rookie", "99,Rookie",
                   "Season.csv:2: Id: id 99 is reserved"},
        BrokenCase{"UnknownColumn", "Season", "Priority", "Priorty",
                   "Season.csv:1: Priorty: unknown column"},
        BrokenCase{"ShortRow", "Season", "5001,Rookie,,,1", "5001,Rookie,,",
                   "Season.csv:2: has 4 fields, the header has 5"},
        BrokenCase{"UnclosedQuote", "Notify", "\"Hello, rider\"", "\"Hello, rider",
                   "Notify.csv:2: a quoted field is never closed"},
        BrokenCase{"InitialBikeNotABike", "Constant", "InitialBikeID,1001", "InitialBikeID,3001",
                   "Constant.csv:2: Value: no Bike row has the id 3001"},
        BrokenCase{"InitialHelmetIsASuit", "Constant", "InitialHelmetID,4001",
                   "InitialHelmetID,4101", "Constant.csv:4: Value: no helmet has the id 4101"},
        BrokenCase{"ConstantMissing", "Constant", "CashAdReward,300,\n", "",
                   "Constant.csv:1: Key: no row sets CashAdReward"},
        BrokenCase{"LevelIndexTwice", "Level", ",Level/Level_1,1,", ",Level/Level_1,0,",
                   "Level.csv:3: LevelIndex: 0 is used twice"},
        BrokenCase{"SeasonOfNoRow", "Level", "6001,Level,,,5001", "6001,Level,,,5002",
                   "Level.csv:2: Session: no Season row has the id 5002"},
        BrokenCase{"NegativePrice", "BikeSkin", "1001,0,true", "1001,-5,true",
                   "BikeSkin.csv:2: Price: -5 is below 0"},
        BrokenCase{"TextNotUtf8", "Notify", "Ride!",
                   "Ri\xFF"
                   "de!",
                   "Notify.csv:2: Message: the cell is not UTF-8 text (bad byte at 3)"},
        BrokenCase{"SurrogateInText", "Notify", "Ride!", "\xED\xA0\x80",
                   "Notify.csv:2: Message: the cell is not UTF-8 text (bad byte at 1)"},
        BrokenCase{"TruncatedSequenceInId", "Season", "5001,Rookie", "5001\xC3,Rookie",
                   "Season.csv:2: Id: the cell is not UTF-8 text (bad byte at 5)"},
        BrokenCase{"HeaderNotUtf8", "Season", "Priority", "Prio\x80rity",
                   "Season.csv:1: column 5: the name is not UTF-8 text (bad byte at 5)"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Two unrelated faults in one run: both must be reported, so the baker may not stop at the first.
TEST(SheetBaker, RefusesTooFewLevelsForTheChallengeAndAMissingSheet) {
    auto sheets = ValidSheets();
    // Cuts from the last 6016 to the end of the text, which removes the final level and leaves 15,
    // one below the minimum. Were the id not there, erase() would throw.
    const auto lastLevel = sheets["Level"].rfind("6016");
    sheets["Level"].erase(lastLevel);
    sheets.erase("Notify");
    const BakeResult result = Bake(sheets);
    EXPECT_FALSE(result.container);
    // Joined into one text, so that a failed check prints every error.
    const std::string all = [&] {
        std::string text;
        for (const auto& e : result.errors) {
            text += e + "\n";
        }
        return text;
    }();
    EXPECT_NE(all.find("Level.csv:1: the knock-out challenge needs at least 16 levels, there "
                       "are 15"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Notify.csv: the sheet is missing"), std::string::npos) << all;
}

TEST(Csv, ReadsQuotesEscapesLineEndingsAndRemembersLines) {
    CsvError error;
    const auto table =
        ParseCsv("\xEF\xBB\xBFId,Text\r\n\r\n1,\"a, \"\"b\"\"\nc\"\r\n2,plain\n", error);
    ASSERT_TRUE(table) << error.message;
    EXPECT_EQ(table->header.fields, (std::vector<std::string>{"Id", "Text"}));
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0].line, 3);
    EXPECT_EQ(table->rows[0].fields[1], "a, \"b\"\nc");
    EXPECT_EQ(table->rows[1].line, 5);
    EXPECT_EQ(table->rows[1].fields[1], "plain");
}

TEST(Csv, RefusesTextAfterAClosingQuote) {
    CsvError error;
    EXPECT_FALSE(ParseCsv("Id,Text\n1,\"a\"b\n", error));
    EXPECT_EQ(error.line, 2);
}

// The tool itself: a cell that is not UTF-8 is a fault like any other (no abort), and neither
// the container nor its temporary file is left behind.
TEST(BakeSheetsTool, ACellThatIsNotUtf8IsNamedAndNothingIsWritten) {
    // Must outlive the checks below, as its destructor deletes the sheets and any output.
    const test::TempFolder folder;
    const std::filesystem::path sheets = folder / "sheets";
    // Works on a copy, because the next step adds a broken row to a sheet.
    std::filesystem::copy(std::filesystem::path(BIKERACE_CONTENT_DIR) / "sheets", sheets);
    // C3 opens a two-byte sequence, but 28 is a plain "(" and can't continue it. "Title " takes
    // six bytes, so the bad one is the seventh.
    std::ofstream(sheets / "Notify.csv", std::ios::binary | std::ios::app)
        << "9901,Broken,,,Title \xC3\x28,Message,43200,86400,1\n";
    const std::filesystem::path output = folder / "out" / "_Container.json";
    const test::ShellRun run = test::Shell(std::string(BIKERACE_BAKE_SHEETS) + " '" +
                                           sheets.string() + "' '" + output.string() + "'");
    // Status 1 means the tool ended by itself and reported a fault; an abort would give another
    // value.
    EXPECT_EQ(run.status, 1) << run.output;
    // The line number is left out of the check, since it depends on how many rows the copied sheet
    // has.
    EXPECT_NE(run.output.find("Notify.csv:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(": Title: the cell is not UTF-8 text (bad byte at 7)"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".tmp"));
}

}  // namespace
}  // namespace bake
