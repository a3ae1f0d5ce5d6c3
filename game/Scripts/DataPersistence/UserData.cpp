/*
 * Converts a UserData record to compact JSON text and back. Writing builds one JSON object in a
 * single expression, with helpers for the nested records and for the maps keyed by integers.
 * Reading parses the text, then runs a fixed series of reads through one Reader, which fills a
 * local default record and remembers the first fault. Missing and null members are tolerated, but
 * a member of the wrong kind rejects the whole document. The caller's record is replaced only
 * after the series has ended without a fault.
 */
#include "game/Scripts/DataPersistence/UserData.h"

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/Data/Model/BaseItem.h"

namespace {

using engine::Json;

// ---- Writing ----

template <class Value, class Write>
Json MapToJson(const InsertionOrderedMap<int, Value>& map, Write write) {
    // Starting from an explicit object makes an empty map come out as {}. A default Json value
    // would be null, which Reader::Map answers with a warning and the default map.
    Json object = Json::object();
    for (const auto& [key, value] : map) {
        // JSON member names are strings, so the integer key 12 is stored as "12"; Reader::Map
        // parses it back.
        object[std::to_string(key)] = write(value);
    }
    return object;
}

// The member names have to match those in ReadBike: a name that differs counts as missing on load,
// and the field then keeps its default without a log line.
Json ToJsonRecord(const UserBikeData& bike) {
    return Json{{"ID", bike.ID},
                {"DefinitionID", engine::ToJson(bike.DefinitionID)},
                {"IsUnlocked", bike.IsUnlocked},
                {"TopSpeedLevel", bike.TopSpeedLevel},
                {"AccelerationLevel", bike.AccelerationLevel},
                {"HandlingLevel", bike.HandlingLevel},
                {"BrakeLevel", bike.BrakeLevel},
                {"OwnedSkinIDs", engine::ToJson(bike.OwnedSkinIDs)},
                {"SelectedSkinID", bike.SelectedSkinID},
                {"PowerRate", bike.PowerRate()}};
}

Json ToJsonRecord(const TutorialData& tutorial) {
    return Json{{"step", tutorial.step},
                {"subStep", tutorial.subStep},
                {"isCompleted", tutorial.isCompleted}};
}

Json ToJsonRecord(const UserShopVehicleData& shop) {
    return Json{{"ID", shop.ID}, {"AdsViewedCount", shop.AdsViewedCount}};
}

// ---- Reading ----

// Reads members into a default record, keeping the first fault. Missing members keep their
// value; nulls keep it too, with a log line naming the member.
class Reader {
public:
    // The error text doubles as the state flag. Null members only log a warning, so they do not
    // count as a failure.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    template <class T>
    void Value(const Json& object, const char* key, T& field, const std::string& path) {
        // Three outcomes: a missing member is passed over silently, a null one is logged, and one
        // that ReadValue refuses fails the document. The path already ends in a dot, so
        // "AdInterInfo." and "adInterCount" are reported as "AdInterInfo.adInterCount".
        const Json* member = Member(object, key);
        if (member == nullptr || failed()) {
            return;
        }
        const std::string where = path + key;
        if (member->is_null()) {
            engine::Log::Warning("Profile data: " + where + " is null; its default is kept");
            return;
        }
        if (!engine::ReadValue(*member, field)) {
            Fail(where + " is not of the right kind");
        }
    }

    void Text(const Json& object, const char* key, std::optional<std::string>& field,
              const std::string& path) {
        // Unlike Value, this has no null check of its own: a null goes to ReadValue together with
        // the optional field, and no warning is logged here.
        const Json* member = Member(object, key);
        if (member == nullptr || failed()) {
            return;
        }
        if (!engine::ReadValue(*member, field)) {
            Fail(path + key + " is not a text");
        }
    }

    void IntList(const Json& object, const char* key, std::vector<int>& field,
                 const std::string& path) {
        const Json* list = Container(object, key, path, Json::value_t::array);
        if (list == nullptr) {
            return;
        }
        // Collected apart from the field, so a bad item leaves the field's earlier content whole.
        std::vector<int> values;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& item = (*list)[i];
            const std::string where = path + key + "[" + std::to_string(i) + "]";
            int value = 0;
            if (item.is_null()) {
                engine::Log::Warning("Profile data: " + where + " is null; it is left out");
                // Later items move up: [3, null, 5] is read as 3, 5, so positions in the result
                // can differ from the indexes named in the log.
                continue;
            }
            if (!engine::ReadValue(item, value)) {
                Fail(where + " is not an integer");
                return;
            }
            values.push_back(value);
        }
        // Replaces the default list rather than adding to it; a stored [] therefore empties the
        // field, while a missing or null list keeps it.
        field = std::move(values);
    }

    // A nested record: `read(object, path)` fills the field's members.
    template <class Read>
    void Record(const Json& object, const char* key, const std::string& path, Read read) {
        // When the member is missing, null or not an object, the callback is not run and the
        // nested fields stay as they were.
        if (const Json* record = Container(object, key, path, Json::value_t::object)) {
            read(*record, path + key + ".");
        }
    }

    // A map of int keys; `read(object, value, path)` fills each value, made by `make(key)`.
    template <class V, class Make, class Read>
    void Map(const Json& object, const char* key, InsertionOrderedMap<int, V>& field,
             const std::string& path, Make make, Read read) {
        const Json* map = Container(object, key, path, Json::value_t::object);
        if (map == nullptr) {
            return;
        }
        // Built on the side and handed over at the end, so a fault in a later entry does not leave
        // the field half filled.
        InsertionOrderedMap<int, V> values;
        for (const auto& [name, item] : map->items()) {
            const std::string where = path + key + "." + name;
            // Reverses the std::to_string of MapToJson. A name that yields no integer fails the
            // whole document instead of dropping one entry.
            const std::optional<int> id = Data::Model::ParseRowId(name);
            if (!id) {
                Fail(where + ": the key is not an integer");
                return;
            }
            // The value starts with its defaults, because the callback below sets just the members
            // that are present.
            V value = make(*id);
            if (item.is_null()) {
                engine::Log::Warning("Profile data: " + where + " is null; it is left out");
                continue;
            }
            if (!item.is_object()) {
                Fail(where + " is not an object");
                return;
            }
            // The callback returns nothing and reports through the reader, hence the check after
            // it. The trailing dot lets it append its own names, as in
            // "OwnedBikeData.3.TopSpeedLevel".
            read(item, value, where + ".");
            if (failed()) {
                return;
            }
            // The map key comes from the member's name; an ID inside the record is not compared
            // with it.
            values.Set(*id, std::move(value));
        }
        // The stored map replaces the default one entirely, so entries the default held do not
        // survive, even when the stored object is {}.
        field = std::move(values);
    }

private:
    // Returning none once a fault is set turns all later reads into no-ops. This is what lets
    // UserDataFromJson call them in a row without checking each one.
    const Json* Member(const Json& object, const char* key) const {
        return failed() ? nullptr : engine::FindMember(object, key);
    }

    // The member when it is of `kind`; none when missing, null (logged) or wrong (failed).
    const Json* Container(const Json& object, const char* key, const std::string& path,
                          Json::value_t kind) {
        // A null result does not tell the caller why there is no container; a wrong kind has been
        // recorded as a fault by then, the other cases have not.
        const Json* member = Member(object, key);
        if (member == nullptr) {
            return nullptr;
        }
        const std::string where = path + key;
        if (member->is_null()) {
            engine::Log::Warning("Profile data: " + where + " is null; its default is kept");
            return nullptr;
        }
        if (member->type() != kind) {
            Fail(where + (kind == Json::value_t::array ? " is not a list" : " is not an object"));
            return nullptr;
        }
        return member;
    }

    // Records the reason but does not throw or stop anything, so a caller in the middle of a loop
    // has to return by itself.
    void Fail(std::string reason) {
        if (error_.empty()) {
            error_ = "Profile data: " + std::move(reason);
        }
    }

    // Empty until the first fault; the prefix added in Fail keeps it non-empty from then on. It is
    // never reset, so one Reader serves one document.
    std::string error_;
};

// Expects a bike already holding its defaults and a path ending in a dot. The reads report through
// the reader, so the caller has to look at failed() afterwards.
void ReadBike(Reader& r, const Json& o, UserBikeData& bike, const std::string& path) {
    // PowerRate is computed, never read.
    r.Value(o, "ID", bike.ID, path);
    r.Text(o, "DefinitionID", bike.DefinitionID, path);
    r.Value(o, "IsUnlocked", bike.IsUnlocked, path);
    r.Value(o, "TopSpeedLevel", bike.TopSpeedLevel, path);
    r.Value(o, "AccelerationLevel", bike.AccelerationLevel, path);
    r.Value(o, "HandlingLevel", bike.HandlingLevel, path);
    r.Value(o, "BrakeLevel", bike.BrakeLevel, path);
    r.IntList(o, "OwnedSkinIDs", bike.OwnedSkinIDs, path);
    r.Value(o, "SelectedSkinID", bike.SelectedSkinID, path);
}

// Fills one entry of the TutorialData map; members that are absent keep the values of a default
// TutorialData.
void ReadTutorial(Reader& r, const Json& o, TutorialData& tutorial, const std::string& path) {
    r.Value(o, "step", tutorial.step, path);
    r.Value(o, "subStep", tutorial.subStep, path);
    r.Value(o, "isCompleted", tutorial.isCompleted, path);
}

void ReadShopVehicle(Reader& r, const Json& o, UserShopVehicleData& shop, const std::string& path) {
    r.Value(o, "ID", shop.ID, path);
    r.Value(o, "AdsViewedCount", shop.AdsViewedCount, path);
}

}  // namespace

// A member added here also needs a read in UserDataFromJson, under the same name. Without it the
// value is written but falls back to its default on the next load.
std::string UserDataToJson(const UserData& d) {
    // Each element is a pair that begins with a string, which makes nlohmann's initializer list an
    // object. A single element of another shape would turn the whole record into an array, which
    // UserDataFromJson rejects.
    const Json record{
        {"OwnedShopVehicleData",
         MapToJson(d.OwnedShopVehicleData, [](const auto& v) { return ToJsonRecord(v); })},
        {"CurrentBikeID", d.CurrentBikeID},
        {"LastUpdated", d.LastUpdated},
        {"LastSaveTime", engine::ToJson(d.LastSaveTime)},
        {"Cash", d.Cash},
        {"TutorialData", MapToJson(d.TutorialData, [](const auto& v) { return ToJsonRecord(v); })},
        {"SurveyData",
         Json{{"LastSurveyDayAsString", engine::ToJson(d.SurveyData.LastSurveyDayAsString)},
              {"SurveyCount", d.SurveyData.SurveyCount}}},
        {"OwnedBikeData",
         MapToJson(d.OwnedBikeData, [](const auto& v) { return ToJsonRecord(v); })},
        {"RiderPartInfo",
         Json{{"selectedHelmetID", d.RiderPartInfo.selectedHelmetID},
              {"selectedSuitID", d.RiderPartInfo.selectedSuitID},
              {"ownedRiderPartIds", engine::ToJson(d.RiderPartInfo.ownedRiderPartIds)}}},
        {"OwnedShopProducts", engine::ToJson(d.OwnedShopProducts)},
        {"LastRatingLevel", d.LastRatingLevel},
        {"ControlType", d.ControlType},
        {"MusicVolume", engine::ToJson(d.MusicVolume)},
        {"SFXVolume", engine::ToJson(d.SFXVolume)},
        {"IsNewUser", d.IsNewUser},
        {"IsRating", d.IsRating},
        {"GarageOpenCount", d.GarageOpenCount},
        {"GraphicLevel", d.GraphicLevel},
        {"TutorialStep", d.TutorialStep},
        {"RemoveAds", d.RemoveAds},
        {"curLevel", d.curLevel},
        {"FirstPlay", d.FirstPlay},
        {"DailyRewardInfo",
         Json{{"startEventTime", engine::ToJson(d.DailyRewardInfo.startEventTime)},
              {"received", engine::ToJson(d.DailyRewardInfo.received)}}},
        {"AdInterInfo", Json{{"adInterCount", d.AdInterInfo.adInterCount},
                             {"adInterPerSession", d.AdInterInfo.adInterPerSession},
                             {"showBundleCount", d.AdInterInfo.showBundleCount},
                             {"lastShowBundlePopup", d.AdInterInfo.lastShowBundlePopup}}},
        {"IsUnlockDailyReward", d.IsUnlockDailyReward},
        {"IsUnlockShowChallenge", d.IsUnlockShowChallenge},
    };
    return engine::DumpCompact(record);
}

// On success out is replaced and error is left alone; on failure it is the other way round. The
// text {} succeeds and gives a default UserData, whereas [] parses but is refused for not being an
// object.
bool UserDataFromJson(std::string_view text, UserData& out, std::string& error) {
    std::string parseError;
    const std::optional<Json> document = engine::TryParse(text, &parseError);
    if (!document) {
        error = "Profile data is not JSON: " + parseError;
        return false;
    }
    if (!document->is_object()) {
        error = "Profile data is not a JSON object";
        return false;
    }
    const Json& o = *document;
    UserData d;
    Reader r;
    const std::string top;

    // Map does not pass the reader to its callback, so the lambda captures it; faults inside an
    // entry then land in the same error. The order of these reads decides which fault is reported
    // when a document has several.
    r.Map(
        o, "OwnedShopVehicleData", d.OwnedShopVehicleData, top,
        [](int) { return UserShopVehicleData{}; },
        [&r](const Json& j, UserShopVehicleData& v, const std::string& p) {
            ReadShopVehicle(r, j, v, p);
        });
    r.Value(o, "CurrentBikeID", d.CurrentBikeID, top);
    r.Value(o, "LastUpdated", d.LastUpdated, top);
    r.Value(o, "LastSaveTime", d.LastSaveTime, top);
    r.Value(o, "Cash", d.Cash, top);
    r.Map(
        o, "TutorialData", d.TutorialData, top, [](int) { return TutorialData{}; },
        [&r](const Json& j, TutorialData& v, const std::string& p) { ReadTutorial(r, j, v, p); });
    // The lambda captures the reader and the record by reference, which holds because Record calls
    // it before returning and does not keep it. The path it receives is "SurveyData.".
    r.Record(o, "SurveyData", top, [&](const Json& j, const std::string& p) {
        r.Text(j, "LastSurveyDayAsString", d.SurveyData.LastSurveyDayAsString, p);
        r.Value(j, "SurveyCount", d.SurveyData.SurveyCount, p);
    });
    // A bike record's missing members keep the values of a record made for bike 0.
    r.Map(
        o, "OwnedBikeData", d.OwnedBikeData, top, [](int) { return UserBikeData(0); },
        [&r](const Json& j, UserBikeData& v, const std::string& p) { ReadBike(r, j, v, p); });
    r.Record(o, "RiderPartInfo", top, [&](const Json& j, const std::string& p) {
        r.Value(j, "selectedHelmetID", d.RiderPartInfo.selectedHelmetID, p);
        r.Value(j, "selectedSuitID", d.RiderPartInfo.selectedSuitID, p);
        r.IntList(j, "ownedRiderPartIds", d.RiderPartInfo.ownedRiderPartIds, p);
    });
    r.IntList(o, "OwnedShopProducts", d.OwnedShopProducts, top);
    r.Value(o, "LastRatingLevel", d.LastRatingLevel, top);
    r.Value(o, "ControlType", d.ControlType, top);
    r.Value(o, "MusicVolume", d.MusicVolume, top);
    r.Value(o, "SFXVolume", d.SFXVolume, top);
    r.Value(o, "IsNewUser", d.IsNewUser, top);
    r.Value(o, "IsRating", d.IsRating, top);
    r.Value(o, "GarageOpenCount", d.GarageOpenCount, top);
    r.Value(o, "GraphicLevel", d.GraphicLevel, top);
    // A top-level member of its own, read independently of the TutorialData map and the step held
    // in its entries.
    r.Value(o, "TutorialStep", d.TutorialStep, top);
    r.Value(o, "RemoveAds", d.RemoveAds, top);
    r.Value(o, "curLevel", d.curLevel, top);
    r.Value(o, "FirstPlay", d.FirstPlay, top);
    r.Record(o, "DailyRewardInfo", top, [&](const Json& j, const std::string& p) {
        r.Value(j, "startEventTime", d.DailyRewardInfo.startEventTime, p);
        // An absent or null list keeps the default, while [] clears it.
        r.IntList(j, "received", d.DailyRewardInfo.received, p);
    });
    // A partly stored group is accepted: with only adInterCount present, the other three members
    // keep their defaults.
    r.Record(o, "AdInterInfo", top, [&](const Json& j, const std::string& p) {
        r.Value(j, "adInterCount", d.AdInterInfo.adInterCount, p);
        r.Value(j, "adInterPerSession", d.AdInterInfo.adInterPerSession, p);
        r.Value(j, "showBundleCount", d.AdInterInfo.showBundleCount, p);
        r.Value(j, "lastShowBundlePopup", d.AdInterInfo.lastShowBundlePopup, p);
    });
    r.Value(o, "IsUnlockDailyReward", d.IsUnlockDailyReward, top);
    r.Value(o, "IsUnlockShowChallenge", d.IsUnlockShowChallenge, top);

    // One check after the whole series is enough, since the first fault is kept and the reads
    // after it change nothing.
    if (r.failed()) {
        error = r.error();
        return false;
    }
    // Reached only without a fault, so a failed load leaves the caller's record as it was, with no
    // mix of old and new members.
    out = std::move(d);
    return true;
}
