/*
 * Turns the baked sheets into typed lists and one registry by id, then answers queries about
 * levels, bikes, rider parts, rewards and colours from them. Awake publishes the instance and
 * fills in missing race sessions; LoadData then bakes the container, runs FillLists and Register
 * in that order, selects the campaign session and posts the completion notice. Before the first
 * load the lists are empty, so row queries fall back to null, 0, an empty path or a similar
 * default. Some level and bike queries also weigh the rows against the player's progress in
 * UserInfo. A level may be named by its number, by its LevelIndex or by its position in the list,
 * so check which one a method takes.
 */
#include "game/Scripts/Manager/DataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIResourceSource.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

using Data::Model::GameConstant;

namespace {

// A function-local static is built on first use, so the reference does not depend on
// initialisation order between source files. It is returned by reference because Awake assigns
// through it.
engine::Ref<DataManager>& instanceRef() {
    static engine::Ref<DataManager> instance;
    return instance;
}

constexpr int kNeutralRarityId = 3002;  // its background serves items without a rarity

// UsePackagedSessions walks this list, so a mode that is absent here gets no packaged session.
constexpr VOXA::ModeType kModes[] = {VOXA::ModeType::Campaign, VOXA::ModeType::KnockOut};

// Used for log text only; a value other than KnockOut reads as "Campaign".
std::string ModeName(VOXA::ModeType mode) {
    return mode == VOXA::ModeType::KnockOut ? "KnockOut" : "Campaign";
}

}  // namespace

std::string_view DataManager::PackagedSessionPath(VOXA::ModeType mode) {
    switch (mode) {
        case VOXA::ModeType::Campaign:
            return "VOXA/Sessions/Campaign.json";
        case VOXA::ModeType::KnockOut:
            return "VOXA/Sessions/KnockOut.json";
    }
    return {};
}

DataManager* DataManager::Instance() {
    return instanceRef().get();
}

// Must run before LoadData, which takes the selected session from the map filled here and requests
// the two asset types registered here. A later instance that wakes replaces the earlier one.
void DataManager::Awake() {
    instanceRef() = engine::Ref<DataManager>(this);
    UsePackagedSessions();
    Data::SheetAsset::RegisterResource();
    Data::Config::UpgradeConfig::RegisterResource();
    // The cash counter shows the icon of the resource it counts.
    UIResourceSource::ResourceIcon = [](int resourceId) -> std::optional<std::string> {
        // The instance is looked up on each call rather than captured, so the hook follows a
        // replaced instance and copes with there being none. The lookup is silent because an
        // unknown id is an ordinary answer here: it gives no icon, as a blank ResourceIcon does.
        const DataManager* data = Instance();
        const auto row =
            data ? data->GetItemById<Data::Model::Resource>(resourceId, false) : nullptr;
        if (!row || row->ResourceIcon.empty()) {
            return std::nullopt;
        }
        return row->ResourceIcon;
    };
}

// Fills gaps only: a session the scene assigned stays, while a key holding a null pointer counts
// as unassigned and is loaded like a missing one.
void DataManager::UsePackagedSessions() {
    for (const VOXA::ModeType mode : kModes) {
        if (const auto assigned = sessions.find(mode);
            assigned != sessions.end() && assigned->second) {
            continue;
        }
        // The kit warns about a missing or broken file itself; the mode then stays unassigned.
        auto session = VOXA::KitAssets::Load<VOXA::RaceSession>(PackagedSessionPath(mode));
        if (!session) {
            // Drops a key the scene may have left with a null session, so a mode without a session
            // is simply absent from the map.
            sessions.erase(mode);
            continue;
        }
        // The race reads its rules' mode from the session, so a mismatch would run the other
        // mode's rules; kept (it is the only session there is) but reported.
        if (session->modeType != mode) {
            engine::Log::Warning("The race session \"" + session->ID() + "\" used for the " +
                                 ModeName(mode) + " mode is a " + ModeName(session->modeType) +
                                 " session");
        }
        // The move empties the local pointer, so it has to come after the checks that read the
        // session.
        sessions[mode] = std::move(session);
    }
}

// Ends with the completion notice even when no campaign session could be selected; that case is
// only logged. The lists, the registry, the upgrade configuration and the selection are all set
// before the notice goes out, so its listeners can use them at once.
engine::Task<> DataManager::LoadData() {
    // Register inserts with emplace, which keeps an existing entry, so without this a second load
    // would go on serving the old rows. Lookups by id miss from here until Register has run.
    data.clear();
    const double started = engine::Time::realtimeSinceStartup();

    const auto request = engine::Resources::LoadAsync<Data::SheetAsset>(_path);
    // Suspends the coroutine until the request is done; the lambda holds its own copy of the
    // request, so it does not refer to a local.
    co_await engine::WaitUntil{[request] { return request.isDone(); }};

    // Kept only once baked, so that a failed load leaves no half-filled container behind.
    auto container = std::make_shared<Data::SheetContainer>();
    co_await container->Bake(request.get());
    container_ = container;

    // The time covers both the asset load and the bake, rounded to the nearest millisecond: 1.2346
    // s is logged as 1235.
    const auto elapsedMs = static_cast<long long>(
        std::llround((engine::Time::realtimeSinceStartup() - started) * 1000.0));
    engine::Log::Info("<color=red>Load Data </color>===============> " + std::to_string(elapsedMs));

    // FillLists has to come first, since Register reads most rows from the lists it fills.
    FillLists();
    Register();
    _upgradeConfig = engine::Resources::Load<Data::Config::UpgradeConfig>(
        Data::Config::UpgradeConfig::kResourcePath);
    const auto campaign = sessions.find(VOXA::ModeType::Campaign);
    // Covers both an absent key and a null value: either way the selection becomes null, replacing
    // whatever was selected before.
    VOXA::VOXACore::runtimeData.SelectedSession =
        campaign == sessions.end() ? nullptr : campaign->second;
    if (!VOXA::VOXACore::runtimeData.SelectedSession) {
        engine::Log::Error("No race session is set for the Campaign mode; no session is selected");
    }
    NotificationCenter::Instance().Post(NT::LoadDataCompleted);
}

// Needs container_ to be set. Each list is assigned rather than appended to, so a repeated load
// replaces the previous rows.
void DataManager::FillLists() {
    const Data::SheetContainer& c = *container_;
    rarityConfig = c.Rarity.rows();
    Resource = c.Resource.rows();
    shopBikes = c.Bike.rows();
    // Sorts the manager's own list, leaving the container's rows in sheet order for Register. The
    // bike sequence methods treat neighbours in this list as consecutive bikes, so the sort also
    // decides which bike unlocks which.
    std::stable_sort(shopBikes.begin(), shopBikes.end(), [](const auto& a, const auto& b) {
        return a->DisplayIndex < b->DisplayIndex;
    });
    levels = c.Level.rows();
    seasons = c.Season.rows();
    bikeSkins = c.BikeSkin.rows();
    DailyReward = c.DailyReward.rows();
    riderParts = c.RiderPart.rows();
    ShopProduct = c.ShopProduct.rows();
    Notify = c.Notify.rows();
}

// The order of the calls is the precedence between sheets: if a bike and a level shared an id, the
// bike would be registered and the level could be reached only through its list.
void DataManager::Register() {
    // Generic because each sheet has its own row type; the registry stores them all as pointers to
    // the common base.
    auto add = [this](const auto& rows) {
        for (const auto& row : rows) {
            data.emplace(row->id(), row);  // the first row of an id wins
        }
    };
    for (const auto& row : Resource) {
        data.emplace(row->id(), row);
        // Overwritten on each pass, so the last Resource row decides it, even if its id was
        // already registered. With no Resource rows it keeps its earlier value.
        CashID = row->id();
    }
    add(container_->Bike.rows());  // sheet order, not display order
    add(rarityConfig);
    add(levels);
    add(seasons);
    add(bikeSkins);
    add(DailyReward);
    add(riderParts);
    add(ShopProduct);
    add(Notify);
}

// Gives the row whatever its type. GetItemById casts the result, so an id that belongs to another
// type of row counts as a miss there.
DataManager::ItemPtr DataManager::Lookup(int id) const {
    const auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

void DataManager::LogMiss(int id) {
    engine::Log::Error("Cannot Find item ID " + std::to_string(id));
}

// Reads from the container, so it works as soon as the bake is done, before the lists are filled.
// The 0 returned before that cannot be told from a constant that is really 0, except by the log
// line.
int DataManager::Constant(GameConstant key) const {
    if (!container_) {
        engine::Log::Error("Constants read before the data is loaded");
        return 0;
    }
    return container_->Constant.GetInt(key);
}

// This getter and the six after it read the sheet on every call and keep no copy, so a reload
// takes effect immediately.
int DataManager::InitialBikeID() const {
    return Constant(GameConstant::InitialBikeID);
}
int DataManager::InitialCash() const {
    return Constant(GameConstant::InitialCash);
}
int DataManager::InitialHelmetID() const {
    return Constant(GameConstant::InitialHelmetID);
}
int DataManager::InitialSuitID() const {
    return Constant(GameConstant::InitialSuitID);
}
int DataManager::CashAdReward() const {
    return Constant(GameConstant::CashAdReward);
}
int DataManager::UnlockChallenge() const {
    return Constant(GameConstant::UnlockChallenge);
}
int DataManager::UnlockDailyReward() const {
    return Constant(GameConstant::UnlockDailyReward);
}

// ---- Levels and seasons ----

DataManager::RowPtr<Data::Model::Level> DataManager::GetLevel(int index) const {
    // Searches by the LevelIndex field, not by list position, so gaps or reordering in the sheet
    // do not matter; with duplicates the first row wins.
    for (const auto& level : levels) {
        if (level->LevelIndex == index) {
            return level;
        }
    }
    return nullptr;
}

// Null after the last level, so callers have to test the result.
DataManager::RowPtr<Data::Model::Level> DataManager::GetNextLevel(int index) const {
    return GetLevel(index + 1);
}

// Converts a level number to a LevelIndex: number 5 reads the row with LevelIndex 4. A missing row
// requires 0, which any power that is not negative meets.
int DataManager::GetLevelRecommendPowerRate(int levelNumber) const {
    const auto level = GetLevel(levelNumber - 1);
    return level ? level->RequirePower : 0;
}

bool DataManager::IsPowerRateSufficientForNextLevel(int level) const {
    const UserInfo& profile = UserInfo::Instance();
    // Both branches produce a level number, which the call below turns back into a LevelIndex.
    // With -1 and profile level 5, n is 5 and the row is LevelIndex 4; passing 4 also gives n = 5
    // and the same row.
    const int n = level == -1 ? profile.level : level + 1;
    const UserBikeData* bike = profile.GetBikeById(profile.currentBikeID);
    // A profile without its current bike has no power to show; compare as 0.
    const int power = bike ? bike->PowerRate() : 0;
    return power >= GetLevelRecommendPowerRate(n);
}

int DataManager::GetCurrentSessionId(int level) const {
    // Together with the check below, this leaves a level between 1 and the row count, which the
    // direct indexing further down depends on. Before loading the count is 0, so any positive
    // level returns 1 here.
    if (level > MaxLevel()) {
        return 1;
    }
    if (level < 1) {
        engine::Log::Error("GetCurrentSessionId: level " + std::to_string(level) +
                           " is below 1; season 1 assumed");
        return 1;
    }
    // Takes the row by position, level 3 being levels[2], unlike GetLevel, which compares
    // LevelIndex. The result is the Priority of the row's season, not a row id, and falls back to
    // 1 when the season does not resolve.
    const auto season = levels[static_cast<std::size_t>(level - 1)]->Session.get();
    return season ? season->Priority : 1;
}

std::vector<DataManager::RowPtr<Data::Model::Level>> DataManager::GetListTrackInSession(
    int index) const {
    std::vector<RowPtr<Data::Model::Level>> found;
    for (const auto& level : levels) {
        const auto season = level->Session.get();
        // Matches the same Priority value that GetCurrentSessionId returns, so its result can be
        // passed straight in. Levels whose season does not resolve belong to no list.
        if (season && season->Priority == index) {
            found.push_back(level);
        }
    }
    return found;
}

std::vector<DataManager::RowPtr<Data::Model::Level>> DataManager::GetLevelsCanPlay() const {
    std::vector<RowPtr<Data::Model::Level>> found;
    const int open = UserInfo::Instance().level;
    for (const auto& level : levels) {
        // The profile level counts from 1 and LevelIndex from 0, so the strict comparison includes
        // the current level: at profile level 4 the indexes 0 to 3 are playable.
        if (level->LevelIndex < open) {
            found.push_back(level);
        }
    }
    return found;
}

DataManager::RowPtr<Data::Model::Level> DataManager::GetLevelChallenge() const {
    constexpr int kFirstChallengeRow = 15;
    // With 15 rows or fewer there is no position 15, so the random range below would be empty or
    // reversed.
    if (MaxLevel() <= kFirstChallengeRow) {
        engine::Log::Error("The knock-out challenge needs at least 16 levels, there are " +
                           std::to_string(MaxLevel()));
        return nullptr;
    }
    // Relies on RandomInt leaving out its upper bound: with 16 rows the call is RandomInt(15, 16)
    // and has to give 15, the last valid position.
    return levels[static_cast<std::size_t>(
        GlobalFunction::RandomInt(kFirstChallengeRow, MaxLevel()))];
}

// ---- Bikes ----

int DataManager::GetBikeBaseStatByType(int id, UpgradeBikeType type) const {
    // An unknown bike and a type outside the four cases both give 0, without a log line.
    for (const auto& bike : shopBikes) {
        if (bike->id() != id) {
            continue;
        }
        switch (type) {
            case UpgradeBikeType::MaxSpeed:
                return bike->TopSpeed;
            case UpgradeBikeType::Acceleration:
                return bike->Acceleration;
            case UpgradeBikeType::Handling:
                return bike->Handling;
            case UpgradeBikeType::Brake:
                return bike->Brake;
        }
        return 0;
    }
    return 0;
}

std::vector<DataManager::RowPtr<Data::Model::BikeSkin>> DataManager::GetBikeSkins(
    int bikeID) const {
    std::vector<RowPtr<Data::Model::BikeSkin>> found;
    for (const auto& skin : bikeSkins) {
        if (skin->BikeId == bikeID) {
            found.push_back(skin);
        }
    }
    return found;
}

// Goes from the bike row to its DefinitionID and on to the kit's vehicle list. Each way to fail
// has its own log message, so the log tells whether the sheet, the kit settings or the kit's
// content lacks the entry.
std::shared_ptr<VOXA::VehicleDefinition> DataManager::GetDefinitionByBikeID(int id) const {
    const auto bike = std::find_if(shopBikes.begin(), shopBikes.end(),
                                   [id](const auto& row) { return row->id() == id; });
    if (bike == shopBikes.end()) {
        engine::Log::Error("GetDefinitionByBikeID: no bike row has the id " + std::to_string(id));
        return nullptr;
    }
    const std::string& definitionId = (*bike)->DefinitionID;
    // A blank ID is an unassigned one: it names no vehicle, even one whose own ID is blank.
    if (definitionId.empty()) {
        engine::Log::Error("GetDefinitionByBikeID: bike " + std::to_string(id) +
                           " has no DefinitionID");
        return nullptr;
    }
    const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    if (core == nullptr) {
        engine::Log::Error("GetDefinitionByBikeID: the racing kit's settings are missing; bike " +
                           std::to_string(id) + " has no vehicle definition");
        return nullptr;
    }
    for (const auto& vehicle : core->ContentSettings().vehicles) {
        // The list may hold empty entries, so the pointer is tested before its ID is read.
        if (vehicle && vehicle->ID() == definitionId) {
            return vehicle;
        }
    }
    engine::Log::Error("GetDefinitionByBikeID: the racing kit has no vehicle with the ID \"" +
                       definitionId + "\" of bike " + std::to_string(id));
    return nullptr;
}

// An empty path stands for both a configuration that has not been loaded and a type without an
// icon.
Data::Model::AssetPath DataManager::GetUpgradeSprite(UpgradeBikeType type) const {
    if (!_upgradeConfig) {
        return {};
    }
    const auto found = _upgradeConfig->upgradeIcons.find(type);
    return found == _upgradeConfig->upgradeIcons.end() ? Data::Model::AssetPath{} : found->second;
}

Data::Model::AssetPath DataManager::GetCashIcon() const {
    return _upgradeConfig ? _upgradeConfig->cashIcon : Data::Model::AssetPath{};
}

// Reads the scene settings rather than the sheets, so it can serve a loading screen before
// LoadData has finished. Each call draws again; a caller that needs one steady picture has to keep
// the result.
Data::Model::AssetPath DataManager::GetBgLoading() const {
    if (generalConfig.loading.empty()) {
        return {};
    }
    const int count = static_cast<int>(generalConfig.loading.size());
    return generalConfig.loading[static_cast<std::size_t>(GlobalFunction::RandomInt(0, count))];
}

// ---- Bike sequence ----

bool DataManager::CanUnlockBikeSequence(int id) const {
    for (std::size_t p = 0; p < shopBikes.size(); ++p) {
        if (shopBikes[p]->id() != id) {
            continue;
        }
        if (p == 0) {
            // The first bike in display order has no predecessor and is therefore open whatever
            // the profile holds.
            return true;
        }
        const UserBikeData* previous = UserInfo::Instance().GetBikeById(shopBikes[p - 1]->id());
        // A previous bike without a profile record blocks this one just as a partly upgraded one
        // does.
        return previous != nullptr && previous->IsFullyUpgraded();
    }
    return false;
}

// Decides whether the walk in GetNextBikeSequenceIndex stops at the current bike. A bike with a
// record is judged on that record alone: unlocked with upgrades left. One without a record is the
// target only if the bike before it is finished.
bool DataManager::ShouldReturnCurrentIndex(const UserBikeData* previousBike,
                                           const UserBikeData* currentBike) {
    if (currentBike != nullptr) {
        return currentBike->IsUnlocked && !currentBike->IsFullyUpgraded();
    }
    return previousBike != nullptr && previousBike->IsFullyUpgraded();
}

// Decides whether the walk steps back: the current bike is not unlocked and the one before it
// still has upgrades left. This and ShouldReturnCurrentIndex are never both true for the same
// pair, so the order in which they are tested does not matter.
bool DataManager::ShouldReturnPreviousIndex(const UserBikeData* previousBike,
                                            const UserBikeData* currentBike) {
    if (currentBike != nullptr && currentBike->IsUnlocked) {
        return false;
    }
    return previousBike != nullptr && !previousBike->IsFullyUpgraded();
}

// Walks from the bike after id until one needs attention. Take A, B and C in display order,
// starting from A. If A is partly upgraded and B has no record, the result is 0, A itself. If A
// and B are unlocked and finished and C has no record, B stops nothing and the result is 2.
// Starting from the last bike gives -1.
int DataManager::GetNextBikeSequenceIndex(int id) const {
    // Stays -1 for an unknown id, which makes the walk below start at position 0.
    int p = -1;
    for (std::size_t i = 0; i < shopBikes.size(); ++i) {
        if (shopBikes[i]->id() == id) {
            p = static_cast<int>(i);
            break;
        }
    }
    const UserInfo& profile = UserInfo::Instance();
    const UserBikeData* previous = profile.GetBikeById(id);
    for (int q = p + 1; q < static_cast<int>(shopBikes.size()); ++q) {
        const UserBikeData* current =
            profile.GetBikeById(shopBikes[static_cast<std::size_t>(q)]->id());
        if (ShouldReturnCurrentIndex(previous, current)) {
            return q;
        }
        if (ShouldReturnPreviousIndex(previous, current)) {
            return q - 1;
        }
        // Carries the record along so that the next pass compares neighbours; it may be null,
        // which both tests accept.
        previous = current;
    }
    return -1;
}

int DataManager::GetNextBikeSequenceBikeId(int id) const {
    const int index = GetNextBikeSequenceIndex(id);
    // The -1 has to be caught before the cast to an unsigned index, where it would become a huge
    // position.
    return index == -1 ? -1 : shopBikes[static_cast<std::size_t>(index)]->id();
}

// ---- Rider parts ----

std::vector<DataManager::RowPtr<Data::Model::RiderPart>> DataManager::GetRiderPartsByType(
    Data::Model::RiderType type) const {
    std::vector<RowPtr<Data::Model::RiderPart>> found;
    for (const auto& part : riderParts) {
        if (part->Type == type) {
            found.push_back(part);
        }
    }
    return found;
}

DataManager::RowPtr<Data::Model::RiderPart> DataManager::GetRandomRiderPart(
    Data::Model::RiderType type) const {
    const auto parts = GetRiderPartsByType(type);
    // Keeps the random draw from being asked for a position in an empty list.
    if (parts.empty()) {
        engine::Log::Error("GetRandomRiderPart: no rider part of type " +
                           std::string(Data::Model::RiderTypeName(type)));
        return nullptr;
    }
    return parts[static_cast<std::size_t>(
        GlobalFunction::RandomInt(0, static_cast<int>(parts.size())))];
}

// ---- Rewards ----

Data::Model::AssetPath DataManager::GetRewardIcon(const Data::Model::RewardItem& reward) const {
    // Tested before the lookup because this id has an icon in the upgrade configuration and needs
    // no sheet row, so no miss is logged for it.
    if (reward.ItemId == RemoveAdsID) {
        return _upgradeConfig ? _upgradeConfig->removeAdsIcon : Data::Model::AssetPath{};
    }
    const auto item = GetItemById<Data::Model::IBaseItem>(reward.ItemId);
    if (!item) {
        return {};
    }
    // Any Resource row shows the shared cash icon from the configuration, not the ResourceIcon of
    // its own row.
    if (dynamic_cast<const Data::Model::Resource*>(item.get())) {
        return GetCashIcon();
    }
    return item->Icon();
}

Data::Model::AssetPath DataManager::GetRewardRarityBackground(
    const Data::Model::RewardItem& reward) const {
    const auto item = GetItemById<Data::Model::IBaseItem>(reward.ItemId);
    // An id that is not found passes null on, which ends in the neutral background.
    return GetRarityBackground(item.get());
}

// Accepts null: dynamic_cast of a null pointer gives null, so no branch matches and the neutral
// background is used. A new row type with a rarity needs its own branch here.
Data::Model::AssetPath DataManager::GetRarityBackground(const Data::Model::IBaseItem* item) const {
    std::shared_ptr<const Data::Model::Rarity> rarity;
    bool hasRarity = false;
    if (const auto* bike = dynamic_cast<const Data::Model::Bike*>(item)) {
        rarity = bike->Rarity.get();
        hasRarity = true;
    } else if (const auto* skin = dynamic_cast<const Data::Model::BikeSkin*>(item)) {
        rarity = skin->Rarity.get();
        hasRarity = true;
    } else if (const auto* part = dynamic_cast<const Data::Model::RiderPart*>(item)) {
        rarity = part->Rarity.get();
        hasRarity = true;
    }
    if (hasRarity && rarity) {
        return rarity->Background;
    }
    // Rows without a rarity, and those whose rarity does not resolve, take the neutral one.
    for (const auto& candidate : rarityConfig) {
        if (candidate->id() == kNeutralRarityId) {
            return candidate->Background;
        }
    }
    return {};
}

std::string DataManager::GetRewardTypeText(const Data::Model::RewardItem& reward) const {
    const auto item = GetItemById<Data::Model::IBaseItem>(reward.ItemId);
    return GetItemTypeText(item.get());
}

// Null and row types without a branch, such as a level, read as "Other". Rider parts are named by
// their part type, so two of them can give different texts.
std::string DataManager::GetItemTypeText(const Data::Model::IBaseItem* item) {
    if (dynamic_cast<const Data::Model::Bike*>(item)) {
        return "Bike";
    }
    if (dynamic_cast<const Data::Model::BikeSkin*>(item)) {
        return "Decal";
    }
    if (const auto* part = dynamic_cast<const Data::Model::RiderPart*>(item)) {
        return std::string(Data::Model::RiderTypeName(part->Type));
    }
    if (dynamic_cast<const Data::Model::Resource*>(item)) {
        return "Cash";
    }
    return "Other";
}

// ---- Colours ----

engine::Color DataManager::PickColour(const std::vector<engine::Color>& colours, int index) {
    if (colours.empty()) {
        return engine::Color{};
    }
    const int count = static_cast<int>(colours.size());
    const int position =
        index == 0 ? GlobalFunction::RandomInt(0, count) : std::clamp(index - 1, 0, count - 1);
    return colours[static_cast<std::size_t>(position)];
}

engine::Color DataManager::GetBody(int index) const {
    return PickColour(_skinConfig.body, index);
}
engine::Color DataManager::GetEyes(int index) const {
    return PickColour(_skinConfig.eyes, index);
}
engine::Color DataManager::GetEars(int index) const {
    return PickColour(_skinConfig.ears, index);
}
// Passes 0, so each call may return a different colour.
engine::Color DataManager::GetCar() const {
    return PickColour(_skinConfig.car, 0);
}
