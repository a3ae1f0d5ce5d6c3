/*
 * Checks how the player's record is written to JSON and read back: the exact text of a new record,
 * a full round trip, and what a read does with input that is incomplete or wrong. Reading is
 * lenient about missing, null, unknown or differently cased members, which leave the rest of the
 * record readable. A value of the wrong kind or broken JSON refuses the whole text instead. Read
 * and Refusal wrap UserDataFromJson for these two outcomes, and each test sets up a DataWorld
 * before it touches a record.
 */
#include "game/Scripts/DataPersistence/UserData.h"

#include <gtest/gtest.h>

#include "game/support/DataWorld.h"

namespace {

using game_test::DataWorld;
using game_test::TestSheets;

// For text that must be accepted. A failed read is recorded with its error but does not stop the
// test, since the ASSERT macros cannot be used in a function that returns a value.
UserData Read(const std::string& text) {
    UserData record;
    std::string error;
    EXPECT_TRUE(UserDataFromJson(text, record, error)) << error;
    return record;
}

// For text that must be refused; returns the error so that the caller can look for the reason.
// Cash starts at 77, which is neither the default 0 nor a value in the refused texts, so a read
// that reset or partly filled the record would show.
std::string Refusal(const std::string& text) {
    UserData record;
    record.Cash = 77;
    std::string error;
    EXPECT_FALSE(UserDataFromJson(text, record, error));
    EXPECT_EQ(record.Cash, 77) << "a refused read leaves the record";
    return error;
}

TEST(UserData, NewRecordWritesEveryMemberInOrder) {
    DataWorld w;
    // The whole text is compared, so adding, renaming or moving a member has to be matched here.
    // It also fixes that an unset text is written as null and that whole floating-point values
    // keep their decimal, as in 1.0.
    EXPECT_EQ(UserDataToJson(UserData{}),
              R"({"OwnedShopVehicleData":{},"CurrentBikeID":0,"LastUpdated":0,"LastSaveTime":0.0,)"
              R"("Cash":0,"TutorialData":{},"SurveyData":{"LastSurveyDayAsString":null,)"
              R"("SurveyCount":0},"OwnedBikeData":{},"RiderPartInfo":{"selectedHelmetID":0,)"
              R"("selectedSuitID":0,"ownedRiderPartIds":[]},"OwnedShopProducts":[],)"
              R"("LastRatingLevel":0,"ControlType":0,"MusicVolume":1.0,"SFXVolume":1.0,)"
              R"("IsNewUser":true,"IsRating":false,"GarageOpenCount":0,"GraphicLevel":1,)"
              R"("TutorialStep":0,"RemoveAds":false,"curLevel":1,"FirstPlay":false,)"
              R"("DailyRewardInfo":{"startEventTime":0.0,"received":[]},"AdInterInfo":)"
              R"({"adInterCount":0,"adInterPerSession":0,"showBundleCount":0,)"
              R"("lastShowBundlePopup":0},"IsUnlockDailyReward":false,)"
              R"("IsUnlockShowChallenge":false})");
}

TEST(UserData, NestedRecordsFloatsAndInsertionOrder) {
    DataWorld w;
    w.LoadSheets(TestSheets::Small());
    UserData record;
    // 0.8f widened to double is about 0.800000012, so finding 0.8 followed by a comma shows that
    // the short form of the float is written.
    record.MusicVolume = 0.8f;
    record.SurveyData.LastSurveyDayAsString = "2025-01-02";
    record.TutorialData.Set(3, TutorialData{3, 1, true});
    record.OwnedShopVehicleData.Set(1002, UserShopVehicleData{1002, 2});
    // 1002 goes in before 1001, so a map sorted by key would fail the order check below.
    record.OwnedBikeData.Set(1002, UserBikeData(1002));
    UserBikeData first(1001);
    first.TopSpeedLevel = 5;
    first.OwnedSkinIDs = {2001};
    first.DefinitionID = "bike_a";
    record.OwnedBikeData.Set(1001, first);
    const std::string text = UserDataToJson(record);

    EXPECT_NE(text.find(R"("MusicVolume":0.8,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("LastSurveyDayAsString":"2025-01-02")"), std::string::npos);
    EXPECT_NE(text.find(R"("TutorialData":{"3":{"step":3,"subStep":1,"isCompleted":true}})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("OwnedShopVehicleData":{"1002":{"ID":1002,"AdsViewedCount":2}})"),
              std::string::npos);
    // DefinitionID is part of the searched text because OwnedShopVehicleData also has an entry
    // "1002", which comes earlier in the file. Bike 1002 has no definition set and is written with
    // null.
    EXPECT_LT(text.find(R"("1002":{"ID":1002,"DefinitionID":null)"),
              text.find(R"("1001":{"ID":1001,"DefinitionID":"bike_a")"))
        << "maps keep insertion order";
    // PowerRate is not assigned in this test, yet it is written with the bike.
    EXPECT_NE(text.find(R"("OwnedSkinIDs":[2001],"SelectedSkinID":0,"PowerRate":115)"),
              std::string::npos)
        << text;
}

TEST(UserData, RoundTripKeepsEveryField) {
    DataWorld w;
    w.LoadSheets(TestSheets::Small());
    UserData record;
    record.Cash = 987654;
    // Needs a 64-bit integer; a 32-bit one could not hold it.
    record.LastUpdated = -8584659172854775808LL;
    // A float near this size can only step by 128, so the .25 survives only if the time stays a
    // double all the way. Quarters and halves are exact in binary, which keeps rounding out of the
    // comparison.
    record.LastSaveTime = 1735668000.25;
    record.SFXVolume = 0.3f;
    record.OwnedShopProducts = {8001, 8101};
    // The ids are out of numerical order, so a read that sorted them would change the text written
    // the second time.
    record.RiderPartInfo = RiderPartInfo{{4101, 4001}, 4001, 4101};
    record.DailyRewardInfo = DailyRewardInfo{1735689600.5, {1, 2, 3}};
    record.AdInterInfo = AdInterInfo{1, 2, 3, 4};
    record.OwnedBikeData.Set(1001, UserBikeData(1001));
    record.IsUnlockShowChallenge = true;
    const std::string text = UserDataToJson(record);
    // Writing, reading and writing again must give the same text, which compares every written
    // member without listing them.
    EXPECT_EQ(UserDataToJson(Read(text)), text);
    EXPECT_EQ(Read(text).SFXVolume, 0.3f);
}

TEST(UserData, OlderFilesAndMissingMembersKeepNewRecordValues) {
    DataWorld w;
    // Stands for a file that lacks most members. The expected values of 1 for curLevel,
    // GraphicLevel and MusicVolume show that a missing member keeps the new record's value and
    // does not become zero. The stored PowerRate of 9999 must not come back when the record is
    // written again.
    const UserData record = Read(
        R"({"Cash":5,"OwnedBikeData":{"1001":{"ID":1001,"TopSpeedLevel":2,"PowerRate":9999}}})");
    EXPECT_EQ(record.Cash, 5);
    EXPECT_FALSE(record.IsUnlockShowChallenge);
    EXPECT_EQ(record.AdInterInfo, AdInterInfo{});
    EXPECT_EQ(record.curLevel, 1);
    EXPECT_EQ(record.GraphicLevel, 1);
    EXPECT_EQ(record.MusicVolume, 1.0f);
    const UserBikeData* bike = record.OwnedBikeData.Find(1001);
    // Stops the test here if the bike was not read, before the pointer is used.
    ASSERT_TRUE(bike);
    EXPECT_TRUE(bike->IsUnlocked) << "a bike without IsUnlocked reads as unlocked";
    EXPECT_EQ(bike->TopSpeedLevel, 2);
    EXPECT_FALSE(bike->DefinitionID);
    EXPECT_EQ(UserDataToJson(record).find("9999"), std::string::npos) << "PowerRate not read";
}

TEST(UserData, NamesInOtherLetterCaseAndUnknownMembers) {
    DataWorld w;
    // Letter case is ignored inside nested records too, and an unknown member is passed over
    // together with the object it holds.
    const UserData record =
        Read(R"({"cash":12,"CURLEVEL":4,"riderpartinfo":{"SELECTEDHELMETID":4001},)"
             R"("SomethingNew":{"a":1},"isnewuser":false})");
    EXPECT_EQ(record.Cash, 12);
    EXPECT_EQ(record.curLevel, 4);
    EXPECT_EQ(record.RiderPartInfo.selectedHelmetID, 4001);
    EXPECT_FALSE(record.IsNewUser);
}

TEST(UserData, NullsKeepDefaultsWithALogLine) {
    DataWorld w;
    // A null member keeps its default, while a null inside a list is dropped, so three product ids
    // become two. For LastSurveyDayAsString null is an ordinary value, the one a new record is
    // written with.
    const UserData record = Read(
        R"({"Cash":null,"IsNewUser":null,"MusicVolume":null,"OwnedBikeData":null,"curLevel":3,)"
        R"("SurveyData":{"LastSurveyDayAsString":null,"SurveyCount":null},)"
        R"("AdInterInfo":null,"OwnedShopProducts":[8001,null,8002]})");
    EXPECT_EQ(record.Cash, 0);
    EXPECT_TRUE(record.IsNewUser);
    EXPECT_EQ(record.MusicVolume, 1.0f);
    EXPECT_TRUE(record.OwnedBikeData.empty());
    EXPECT_EQ(record.AdInterInfo, AdInterInfo{});
    EXPECT_FALSE(record.SurveyData.LastSurveyDayAsString);
    EXPECT_EQ(record.OwnedShopProducts, (std::vector<int>{8001, 8002}));
    EXPECT_EQ(record.curLevel, 3) << "the rest of the file is still read";
    EXPECT_TRUE(w.world.log().Has(engine::LogType::Warning, {"Cash", "null"}));
    // A nested member is named by its dotted path in the log.
    EXPECT_TRUE(w.world.log().Has(engine::LogType::Warning, {"SurveyData.SurveyCount", "null"}));
}

// The reason is only a part of the expected error, so a bare member name is enough where the
// wording does not matter.
struct RefusalCase {
    const char* text;
    const char* reason;
};

class UserDataRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(UserDataRefuses, TheWholeRead) {
    DataWorld w;
    EXPECT_NE(Refusal(GetParam().text).find(GetParam().reason), std::string::npos);
}

// Unlike null, a value of the wrong kind is refused: a fraction or 99999999999, which is above the
// 32-bit limit of 2147483647, for Cash, the number 1 for a bool, or a list where a map belongs.
// Map keys must be integers in text form, so "x" fails before its empty record matters. The last
// case is cut off before its closing brace, and the 5 already seen must not reach the record.
INSTANTIATE_TEST_SUITE_P(
    Table, UserDataRefuses,
    testing::Values(RefusalCase{R"({"Cash":"lots"})", "Cash is not of the right kind"},
                    RefusalCase{R"({"Cash":1.5})", "Cash"},
                    RefusalCase{R"({"Cash":99999999999})", "Cash"},
                    RefusalCase{R"({"IsRating":1})", "IsRating"},
                    RefusalCase{R"({"OwnedBikeData":[]})", "OwnedBikeData is not an object"},
                    RefusalCase{R"({"OwnedBikeData":{"x":{}}})", "the key is not an integer"},
                    RefusalCase{R"({"OwnedBikeData":{"1":{"IsUnlocked":"yes"}}})",
                                "OwnedBikeData.1.IsUnlocked"},
                    RefusalCase{R"([1,2])", "not a JSON object"},
                    RefusalCase{R"({"Cash":5)", "not JSON"}));

}  // namespace
