/*
 * Checks the game's data manager: how it loads its sheets and answers questions about bikes,
 * levels, rider parts, rewards, race sessions and vehicle definitions. Each test builds its own
 * DataWorld, and those that need loaded data pass a TestSheets to LoadSheets and query the manager
 * it returns. The base set from Small is extended with rows where a case needs them. Answers that
 * depend on the player come from the UserInfo singleton, which such a test fills before it asks.
 * Failures are mostly seen in two ways, an empty result and a line in the world's log.
 */
#include "game/Scripts/Manager/DataManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"
#include "support/TempFolder.h"

namespace {

using game_test::DataWorld;
using game_test::TestSheets;
namespace M = Data::Model;

// Keeps the order of the rows, so comparing the result with a list checks both which rows were
// returned and how they are sorted. Works on lists of pointer-like rows, and a null row would be
// dereferenced.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        ids.push_back(row->id());
    }
    return ids;
}

TEST(DataManager, LoadFillsListsSelectsCampaignAndPostsCompletion) {
    DataWorld w;
    const auto campaign = std::make_shared<VOXA::RaceSession>();
    // Has to be in place before the load, because it is the load that makes the Campaign entry the
    // kit's selected session. The later comparison is of shared pointers, so an equal copy would
    // not pass.
    w.data().sessions[VOXA::ModeType::Campaign] = campaign;
    DataManager& data = w.LoadSheets(TestSheets::Small());

    EXPECT_EQ(DataManager::Instance(), &data);
    EXPECT_EQ(Ids(data.ShopBikes()), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(data.CashID, 1000);
    EXPECT_EQ(data.InitialBikeID(), 1001);
    EXPECT_EQ(data.InitialCash(), 500);
    EXPECT_EQ(data.InitialHelmetID(), 4001);
    EXPECT_EQ(data.InitialSuitID(), 4101);
    EXPECT_EQ(data.CashAdReward(), 300);
    EXPECT_EQ(data.UnlockChallenge(), 16);
    EXPECT_EQ(data.UnlockDailyReward(), 3);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedSession, campaign);
    // The whole list of posts is compared, so a completion posted twice fails here just like one
    // that is missing.
    EXPECT_EQ(w.posts, (std::vector<std::string>{"LoadDataCompleted"}));
    EXPECT_TRUE(w.world.Logged("<color=red>Load Data </color>===============> "));
}

TEST(DataManager, FailedLoadFaultsTheTaskAndPostsNothing) {
    DataWorld w;
    // Makes the load find no sheet asset: the loader registered for its path hands back null. The
    // failure then has to arrive through the task, and listeners waiting for the completion post
    // must not be woken.
    engine::Resources::Register<Data::SheetAsset>(Data::SheetAsset::kResourcePath,
                                                  [] { return nullptr; });
    const engine::Task<> load = w.RunLoad();
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_TRUE(w.posts.empty());
    EXPECT_FALSE(w.data().isLoaded());
}

TEST(DataManager, RegistryKeepsTheFirstRowOfAnIdInSheetOrder) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    // Rarity is registered after Bike, BikeSkin after Season: the earlier sheet wins.
    sheets.Add("Rarity", {{"Id", "1001"}})
        .Add("Season", {{"Id", "5001"}, {"Priority", 1}})
        .Add("BikeSkin", {{"Id", "5001"}, {"BikeId", 1001}})
        .Add("Season", {{"Id", "5001"}, {"Priority", 2}});
    DataManager& data = w.LoadSheets(sheets);

    EXPECT_TRUE(data.GetItemById<M::Bike>(1001));
    // The registry has one namespace of ids across the sheets. Bike 1001 took the id first, so the
    // Rarity row of the same id cannot be reached by id, not even when asked for by its own type.
    EXPECT_FALSE(data.GetItemById<M::Rarity>(1001, false));
    const auto season = data.GetItemById<M::Season>(5001);
    ASSERT_TRUE(season);
    // Three added rows compete for 5001: two seasons and a bike skin. Priority 1 shows that the
    // first season beat both the later sheet and the later row of its own sheet.
    EXPECT_EQ(season->Priority, 1);
}

TEST(DataManager, LookupOfTheWrongTypeOrAMissingIdLogsTheMiss) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    // Id 3001 does exist, as the lookup through IBaseItem at the end shows, but it is no bike. A
    // row of the wrong type is treated and logged like an id that is missing.
    EXPECT_FALSE(data.GetItemById<M::Bike>(3001));
    EXPECT_TRUE(w.world.Logged("Cannot Find item ID 3001"));
    // The second argument switches the log line off; the result is empty either way. A fresh id is
    // used because 3001 has already been logged.
    EXPECT_FALSE(data.GetItemById<M::Bike>(777, false));
    EXPECT_FALSE(w.world.Logged("Cannot Find item ID 777"));
    EXPECT_TRUE(data.GetItemById<M::IBaseItem>(3001));
}

TEST(DataManager, SheetsByNameAndByType) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    // The expected pointers below are addresses inside the loaded container, so a lookup has to
    // return the container's own sheet and not a copy of it.
    const Data::SheetContainer& sheets = *data.container();
    EXPECT_EQ(data.FindSheet<M::BikeSheet>("Bike"), &sheets.Bike);
    EXPECT_EQ(data.FindSheet<M::ConstantSheet>("Constant"), &sheets.Constant);
    // A name of another sheet's type, or of no sheet, finds nothing.
    EXPECT_EQ(data.FindSheet<M::BikeSheet>("Level"), nullptr);
    EXPECT_TRUE(w.world.Logged("Not Found Sheet Level"));
    EXPECT_EQ(data.FindSheet<M::LevelSheet>("Levels"), nullptr);
    EXPECT_TRUE(w.world.Logged("Not Found Sheet Levels"));

    EXPECT_EQ(data.GetSheetData<M::NotifySheet>(), &sheets.Notify);
    EXPECT_EQ(data.GetSheetData<M::RiderPartSheet>(false), &sheets.RiderPart);
    EXPECT_FALSE(w.world.Logged("Cannot get data!!!"));
}

TEST(DataManager, SheetLookupsBeforeTheLoadFindNothing) {
    DataWorld w;
    // The quiet lookup comes first on purpose: once the second one has written its message, the
    // absence of that message could no longer be checked.
    EXPECT_EQ(w.data().GetSheetData<M::BikeSheet>(false), nullptr);
    EXPECT_FALSE(w.world.Logged("Cannot get data!!!"));
    EXPECT_EQ(w.data().GetSheetData<M::BikeSheet>(), nullptr);
    EXPECT_TRUE(w.world.Logged("Cannot get data!!!"));
    EXPECT_EQ(w.data().FindSheet<M::BikeSheet>("Bike"), nullptr);
}

TEST(DataManager, ShopBikesSortByDisplayIndexKeepingSheetOrderOnTies) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    // Row 1101 is added first but has index 9, so it ends up last. Rows 1102 and 1103 tie at 2 and
    // must stay in the order they were added, which a sort that is not stable would not guarantee.
    sheets.Add("Bike", {{"Id", "1101"}, {"DisplayIndex", 9}})
        .Add("Bike", {{"Id", "1102"}, {"DisplayIndex", 2}})
        .Add("Bike", {{"Id", "1103"}, {"DisplayIndex", 2}});
    DataManager& data = w.LoadSheets(sheets);
    EXPECT_EQ(Ids(data.ShopBikes()), (std::vector<int>{1001, 1002, 1102, 1103, 1101}));
}

// Builds a ladder of levels over two seasons, with ids from 6001, LevelIndex from 0 and a required
// power that rises by 10. Row 2, for example, is level 6003 and requires 120. Tests rely on these
// formulas for the numbers they expect.
TestSheets WithLevels(int count) {
    auto sheets = TestSheets::Small();
    sheets.Add("Season", {{"Id", "5001"}, {"Priority", 1}})
        .Add("Season", {{"Id", "5002"}, {"Priority", 2}});
    for (int i = 0; i < count; ++i) {
        sheets.Add("Level", {{"Id", std::to_string(6001 + i)},
                             {"Session", i < count / 2 ? "5001" : "5002"},
                             {"LevelIndex", i},
                             {"RequirePower", 100 + 10 * i}});
    }
    return sheets;
}

TEST(DataManager, LevelAndSeasonLookups) {
    DataWorld w;
    DataManager& data = w.LoadSheets(WithLevels(20));
    EXPECT_EQ(data.MaxLevel(), 20);
    EXPECT_EQ(data.MaxSeason(), 2);
    // GetLevel and GetNextLevel take a row index from 0, unlike the power and session queries
    // below, which take a level number from 1. Row 20 is one past the end of 20 levels and gives
    // nothing.
    EXPECT_EQ(data.GetLevel(0)->id(), 6001);
    EXPECT_EQ(data.GetNextLevel(0)->id(), 6002);
    EXPECT_FALSE(data.GetLevel(20));
    EXPECT_EQ(data.GetLevelRecommendPowerRate(1), 100);  // a level number
    // Level number 3 is row 2, which requires 100 + 10 * 2 = 120. Number 21 would be row 20, which
    // does not exist, and the answer falls back to 0.
    EXPECT_EQ(data.GetLevelRecommendPowerRate(3), 120);
    EXPECT_EQ(data.GetLevelRecommendPowerRate(21), 0);
    EXPECT_EQ(data.GetCurrentSessionId(1), 1);
    // Level number 11 is row 10, the first row of the second season. That is also why the track
    // list of session 2 has ten entries and starts with id 6011.
    EXPECT_EQ(data.GetCurrentSessionId(11), 2);
    EXPECT_EQ(data.GetCurrentSessionId(21), 1) << "one past the last row";
    EXPECT_EQ(data.GetListTrackInSession(2).size(), 10u);
    EXPECT_EQ(data.GetListTrackInSession(2).front()->id(), 6011);

    // The player's own level is included: at level 3 the rows 0, 1 and 2 can be played.
    UserInfo::Instance().level = 3;
    EXPECT_EQ(Ids(data.GetLevelsCanPlay()), (std::vector<int>{6001, 6002, 6003}));

    // The pick varies from draw to draw, so it is repeated to give a wrong lower bound a good
    // chance to show. With 20 levels the allowed rows are 15 to 19.
    for (int draw = 0; draw < 50; ++draw) {
        const auto level = data.GetLevelChallenge();
        ASSERT_TRUE(level);
        EXPECT_GE(level->LevelIndex, 15) << "challenge levels start at the sixteenth row";
    }
}

TEST(DataManager, ChallengeWithTooFewLevelsGivesNoneAndLogs) {
    DataWorld w;
    // Fifteen levels end at row 14, one short of the first challenge row, so there is nothing to
    // draw from. The manager must return an empty result instead of picking an earlier level.
    DataManager& data = w.LoadSheets(WithLevels(15));
    EXPECT_FALSE(data.GetLevelChallenge());
    EXPECT_TRUE(w.world.Logged("needs at least 16 levels"));
}

// One row of the power gate table: the player's level, the argument given to the query, the
// upgrade that sets the bike's power, and the expected answer.
struct GateCase {
    int profileLevel;
    int argument;  // -1: the current level; else a LevelIndex
    int topSpeedLevel;
    bool sufficient;
};

class PowerGate : public testing::TestWithParam<GateCase> {};

TEST_P(PowerGate, ComparesPowerRateWithTheLevelsRequirement) {
    DataWorld w;
    DataManager& data = w.LoadSheets(WithLevels(20));  // level n requires 90 + 10n
    UserInfo& profile = UserInfo::Instance();
    profile.level = GetParam().profileLevel;
    profile.currentBikeID = 1001;
    UserBikeData bike(1001);  // power 100, +3 per top-speed level
    bike.TopSpeedLevel = GetParam().topSpeedLevel;
    // The bike's power is worked out from this owned record. Naming a current bike without storing
    // its record would give a power of 0.
    profile.ownedBikeData.Set(1001, bike);
    EXPECT_EQ(data.IsPowerRateSufficientForNextLevel(GetParam().argument), GetParam().sufficient);
}

// The first case has exactly the power it needs, so the comparison includes equality. Four
// upgrades give 100 + 4 * 3 = 112, enough for 110, and five give 115, short of 120. The fourth and
// fifth cases stay at player level 1 and show that an explicit row index takes the place of the
// player's level.
INSTANTIATE_TEST_SUITE_P(Table, PowerGate,
                         testing::Values(GateCase{1, -1, 0, true},     // needs 100, has 100
                                         GateCase{2, -1, 0, false},    // needs 110
                                         GateCase{2, -1, 4, true},     // has 112
                                         GateCase{1, 2, 5, false},     // row 2 needs 120
                                         GateCase{1, 1, 4, true},      // row 1 needs 110
                                         GateCase{50, -1, 0, true}));  // no row: 0

TEST(DataManager, PowerGateWithoutTheCurrentBikeComparesZero) {
    DataWorld w;
    DataManager& data = w.LoadSheets(WithLevels(20));
    UserInfo::Instance().level = 1;
    // A current bike is named but no owned record is stored, so the power counts as 0. That fails
    // against the 100 of level 1, yet passes at level 30, which has no row and so requires 0.
    UserInfo::Instance().currentBikeID = 1001;
    EXPECT_FALSE(data.IsPowerRateSufficientForNextLevel(-1));
    UserInfo::Instance().level = 30;
    EXPECT_TRUE(data.IsPowerRateSufficientForNextLevel(-1));
}

TEST(DataManager, BikeQueries) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    EXPECT_EQ(data.GetBikeBaseStatByType(1001, UpgradeBikeType::MaxSpeed), 180);
    EXPECT_EQ(data.GetBikeBaseStatByType(1001, UpgradeBikeType::Brake), 30);
    // A stat value that the query does not know, and an unknown bike on the next line, both give 0
    // instead of failing.
    EXPECT_EQ(data.GetBikeBaseStatByType(1001, static_cast<UpgradeBikeType>(7)), 0);
    EXPECT_EQ(data.GetBikeBaseStatByType(9999, UpgradeBikeType::MaxSpeed), 0);
    EXPECT_EQ(Ids(data.GetBikeSkins(1002)), (std::vector<int>{2002, 2003}));

    EXPECT_EQ(data.GetUpgradeSprite(UpgradeBikeType::Handling), "UI/Upgrade/Icon_Handling");
    EXPECT_EQ(data.GetCashIcon(), "UI/Icons/Cash");
}

// ---- The racing kit's sessions and vehicle catalogue ----

struct ModeSession {
    VOXA::ModeType mode;
    const char* path;
    const char* id;
};

TEST(DataManager, EachModeHasTheKitsPackagedSessionAndTheLoadSelectsCampaign) {
    DataWorld w;
    const ModeSession modes[] = {
        {VOXA::ModeType::Campaign, "VOXA/Sessions/Campaign.json", "session_campaign"},
        {VOXA::ModeType::KnockOut, "VOXA/Sessions/KnockOut.json", "session_knockout"}};
    for (const ModeSession& expected : modes) {
        SCOPED_TRACE(expected.id);
        const auto found = w.data().sessions.find(expected.mode);
        // Asserted, not just expected, because the lines below dereference the iterator.
        ASSERT_NE(found, w.data().sessions.end());
        // The very asset the kit shares: what the game flow writes into it reaches the race.
        EXPECT_EQ(found->second, VOXA::KitAssets::Load<VOXA::RaceSession>(expected.path));
        ASSERT_TRUE(found->second);
        EXPECT_EQ(found->second->ID(), expected.id);
        EXPECT_EQ(found->second->modeType, expected.mode);
    }
    EXPECT_EQ(w.data().sessions.size(), 2u);
    EXPECT_FALSE(w.world.Logged("[VOXA]")) << "the packaged sessions load cleanly";
    // Filling the session map and selecting a session are separate steps: the map is ready as soon
    // as the manager exists, while the selection waits for the load.
    EXPECT_FALSE(VOXA::VOXACore::runtimeData.SelectedSession) << "nothing selected before the load";

    w.LoadSheets(TestSheets::Small());
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedSession,
              w.data().sessions.at(VOXA::ModeType::Campaign));
}

TEST(DataManager, SessionsTheSceneAssignsAreKept) {
    DataWorld w;
    engine::GameObject& holder = engine::GameObject::Create("SceneDataManager");
    holder.SetActive(false);  // as while a scene is being built: not awake yet
    DataManager& data = holder.AddComponent<DataManager>();
    const auto knockOut = std::make_shared<VOXA::RaceSession>();
    knockOut->modeType = VOXA::ModeType::KnockOut;
    // Only one of the two modes is assigned. Activating the object must then leave this entry
    // alone and fill the empty Campaign entry with the packaged session.
    data.sessions[VOXA::ModeType::KnockOut] = knockOut;
    holder.SetActive(true);

    EXPECT_EQ(DataManager::Instance(), &data);
    EXPECT_EQ(data.sessions.at(VOXA::ModeType::KnockOut), knockOut);
    EXPECT_EQ(data.sessions.at(VOXA::ModeType::Campaign),
              VOXA::KitAssets::Load<VOXA::RaceSession>("VOXA/Sessions/Campaign.json"));
}

TEST(DataManager, APackagedSessionOfTheOtherModeIsKeptAndReported) {
    DataWorld w;
    auto campaignRules = std::make_shared<VOXA::RaceSession>();
    campaignRules->id.value = "session_mixed";
    // Takes the place of the packaged KnockOut session, so it must be added before the manager is
    // created, which is when the manager fetches its sessions. The mode of this session was not
    // set, and the expected log line shows that it counts as Campaign.
    VOXA::KitAssets::Add("VOXA/Sessions/KnockOut.json", campaignRules);
    DataManager& data = engine::GameObject::Create("Other").AddComponent<DataManager>();
    EXPECT_EQ(data.sessions.at(VOXA::ModeType::KnockOut), campaignRules);
    EXPECT_TRUE(w.world.Logged(
        "The race session \"session_mixed\" used for the KnockOut mode is a Campaign session"));
}

TEST(DataManager, WithoutACampaignSessionTheLoadSelectsNoneAndSaysSo) {
    DataWorld w;
    // Leaves an older selection behind. Without it the test could not tell a load that clears the
    // selection from one that merely skips it.
    VOXA::VOXACore::runtimeData.SelectedSession = std::make_shared<VOXA::RaceSession>();
    w.data().sessions.erase(VOXA::ModeType::Campaign);
    w.LoadSheets(TestSheets::Small());
    EXPECT_FALSE(VOXA::VOXACore::runtimeData.SelectedSession) << "no stale selection";
    EXPECT_TRUE(w.world.Logged("No race session is set for the Campaign mode"));
    EXPECT_TRUE(w.Posted("LoadDataCompleted")) << "the rest of the data is usable";
}

TEST(DataManager, DefinitionOfABikeIsTheKitsVehicleOfItsDefinitionID) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    const auto first = DataWorld::Vehicle("bike_b");
    // An empty slot and a later vehicle of the same ID: the first match wins.
    w.vehicles() = {DataWorld::Vehicle("x"), nullptr, first, DataWorld::Vehicle("bike_b")};

    // The lookup goes from the bike id to its row, from there to the DefinitionID, here bike_b,
    // and then to the first vehicle with that ID. Pointer equality tells the two vehicles named
    // bike_b apart.
    EXPECT_EQ(data.GetDefinitionByBikeID(1002), first);
    EXPECT_FALSE(w.world.Logged("GetDefinitionByBikeID"));

    struct Miss {
        int bikeId;
        const char* log;
    };
    // The three misses break at different steps and log different causes: bike 1001 has a row but
    // no vehicle for its definition, 9999 has no row at all, and 2001 is a row of another type.
    const Miss misses[] = {
        {1001,
         "GetDefinitionByBikeID: the racing kit has no vehicle with the ID \"bike_a\" of "
         "bike 1001"},
        {9999, "GetDefinitionByBikeID: no bike row has the id 9999"},
        {2001, "GetDefinitionByBikeID: no bike row has the id 2001"},  // a skin, not a bike
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.bikeId);
        EXPECT_FALSE(data.GetDefinitionByBikeID(miss.bikeId));
        EXPECT_TRUE(w.world.Logged(miss.log));
    }
}

TEST(DataManager, ABikeWithoutDefinitionIDMatchesNoVehicle) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    sheets.Add("Bike", {{"Id", "1003"}, {"DisplayIndex", 3}});  // DefinitionID left empty
    DataManager& data = w.LoadSheets(sheets);
    w.vehicles().push_back(DataWorld::Vehicle(""));
    EXPECT_FALSE(data.GetDefinitionByBikeID(1003));
    // The log has to name the missing DefinitionID as the cause, not a vehicle that could not be
    // found.
    EXPECT_TRUE(w.world.Logged("GetDefinitionByBikeID: bike 1003 has no DefinitionID"));
}

TEST(DataManager, WithoutTheKitsSettingsNoBikeHasADefinition) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    const test::TempFolder empty;
    // Three sources have to go before the settings are really missing: the content folder they
    // could be read from, the kit's loaded assets, and the current settings instance.
    engine::Resources::SetContentRoot(empty.path().string());
    VOXA::KitAssets::Clear();
    VOXA::VOXACore::SetInstance(nullptr);
    EXPECT_FALSE(data.GetDefinitionByBikeID(1001));
    // Put back before the temporary folder goes out of scope, as the content root is shared with
    // the tests that follow. The check above is an EXPECT, so this line is reached even when it
    // fails.
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    EXPECT_TRUE(w.world.Logged(
        "GetDefinitionByBikeID: the racing kit's settings are missing; bike 1001 has no vehicle "
        "definition"));
}

TEST(DataManager, RiderPartsByTypeAndRandomPick) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    EXPECT_EQ(Ids(data.GetRiderPartsByType(M::RiderType::Helmet)), (std::vector<int>{4001, 4002}));
    EXPECT_EQ(Ids(data.GetRiderPartsByType(M::RiderType::Suit)), (std::vector<int>{4101, 4102}));
    // The pick is random, so it is repeated; a pick that ignored the requested type could pass a
    // single draw by luck.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(data.GetRandomRiderPart(M::RiderType::Suit)->Type, M::RiderType::Suit);
    }
}

TEST(DataManager, RewardDisplay) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    sheets.Add("Season", {{"Id", "5001"}, {"Icon", "season/icon"}});
    DataManager& data = w.LoadSheets(sheets);
    auto reward = [](int id) {
        M::RewardItem item;
        item.ItemId = id;
        item.Quantity = 1;
        return item;
    };

    EXPECT_EQ(data.GetRewardIcon(reward(99)), "UI/Icons/RemoveAds");
    // Must be checked before the rarity query further down, which does look up id 99 and logs the
    // miss.
    EXPECT_FALSE(w.world.Logged("Cannot Find item ID 99")) << "no lookup for remove-ads";
    EXPECT_EQ(data.GetRewardIcon(reward(1000)), "UI/Icons/Cash");
    EXPECT_EQ(data.GetRewardIcon(reward(5001)), "season/icon");

    EXPECT_EQ(data.GetRewardRarityBackground(reward(1001)), "bg/common");
    // Two different causes lead to the neutral background: item 4002 exists but has no rarity,
    // while id 99 has no row. Only the second is logged as a miss.
    EXPECT_EQ(data.GetRewardRarityBackground(reward(4002)), "bg/neutral") << "no rarity";
    EXPECT_EQ(data.GetRewardRarityBackground(reward(99)), "bg/neutral");
    EXPECT_TRUE(w.world.Logged("Cannot Find item ID 99"));

    EXPECT_EQ(data.GetRewardTypeText(reward(1001)), "Bike");
    // Skins are shown as decals, and rider parts are split by their type into helmets and suits. A
    // season, which is found but has no text of its own, and id 99, which is not found, both end
    // up as Other.
    EXPECT_EQ(data.GetRewardTypeText(reward(2001)), "Decal");
    EXPECT_EQ(data.GetRewardTypeText(reward(4001)), "Helmet");
    EXPECT_EQ(data.GetRewardTypeText(reward(4101)), "Suit");
    EXPECT_EQ(data.GetRewardTypeText(reward(1000)), "Cash");
    EXPECT_EQ(data.GetRewardTypeText(reward(5001)), "Other");
    EXPECT_EQ(data.GetRewardTypeText(reward(99)), "Other");
}

// Bike sequence over three bikes A, B, C of ShopBikes.
struct SequenceCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    const char* name;
    // Per bike: -1 not held, else the level of all four stats; `lockedB` makes B a locked record.
    int a, b, c;
    bool lockedB;
    int nextFromA;  // bike id or -1
};

class BikeSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(BikeSequence, NextBikeFollowsFullUpgrades) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    sheets.Add("Bike", {{"Id", "1003"}, {"DisplayIndex", 3}});
    DataManager& data = w.LoadSheets(sheets);
    UserInfo& profile = UserInfo::Instance();
    const SequenceCase& c = GetParam();
    const int levels[] = {c.a, c.b, c.c};
    for (int i = 0; i < 3; ++i) {
        // Stores no record at all, which is a different state from a locked record at level 0.
        if (levels[i] < 0) {
            continue;
        }
        UserBikeData bike(1001 + i);
        bike.TopSpeedLevel = bike.AccelerationLevel = bike.HandlingLevel = levels[i];
        bike.BrakeLevel = levels[i];
        // Only the second bike, id 1002, can be stored as locked; the other stored bikes are
        // unlocked.
        bike.IsUnlocked = !(i == 1 && c.lockedB);
        profile.ownedBikeData.Set(1001 + i, bike);
    }
    EXPECT_EQ(data.GetNextBikeSequenceBikeId(1001), c.nextFromA);
}

// Level 5 on the four stats counts as full. The answer is the first bike in shop order that is not
// full: levels 5 and 2 stop at the second bike, 5 and 5 move on to the third although it is not
// held, and three full bikes leave -1. A locked second bike is reached only once the first is
// full.
INSTANTIATE_TEST_SUITE_P(Table, BikeSequence,
                         testing::Values(SequenceCase{"BUpgrading", 5, 2, -1, false, 1002},
                                         SequenceCase{"ANotFull", 2, -1, -1, false, 1001},
                                         SequenceCase{"CNext", 5, 5, -1, false, 1003},
                                         SequenceCase{"AllDone", 5, 5, 5, false, -1},
                                         SequenceCase{"BLockedAndANotFull", 4, 0, -1, true, 1001},
                                         SequenceCase{"BLockedAndAFull", 5, 0, -1, true, 1002}),
                         [](const testing::TestParamInfo<SequenceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DataManager, CanUnlockBikeSequence) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    EXPECT_TRUE(data.CanUnlockBikeSequence(1001)) << "the first bike";
    EXPECT_FALSE(data.CanUnlockBikeSequence(4242)) << "not a bike";
    EXPECT_FALSE(data.CanUnlockBikeSequence(1002)) << "predecessor not held";
    UserBikeData first(1001);
    first.TopSpeedLevel = first.AccelerationLevel = first.HandlingLevel = 5;
    first.BrakeLevel = 4;
    UserInfo::Instance().ownedBikeData.Set(1001, first);
    EXPECT_FALSE(data.CanUnlockBikeSequence(1002)) << "one stat at 4";
    // Raises the last stat in the profile's stored record. The next query sees it at once, so the
    // manager reads the profile on each call and needs no new load.
    UserInfo::Instance().ownedBikeData.Find(1001)->BrakeLevel = 5;
    EXPECT_TRUE(data.CanUnlockBikeSequence(1002));
}

TEST(DataManager, LoadingScreenBackgroundComesFromTheSceneSetting) {
    DataWorld w;
    EXPECT_EQ(w.data().GetBgLoading(), "");
    // With a single entry the expected background is fixed, however the manager chooses from the
    // list.
    w.data().generalConfig.loading = {"bg/one"};
    EXPECT_EQ(w.data().GetBgLoading(), "bg/one") << "works before the load";
}

}  // namespace
