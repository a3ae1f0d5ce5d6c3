/*
 * Turns the baked JSON document into typed rows and links them. BakeNow fills one sheet after
 * another, with RowReader copying columns and throwing on the first fault, so bad data stops the
 * bake with the sheet, row and column named. References hold only key text until ResolveReferences
 * runs, after all sheets are read, and the rows' OnPostLoad hooks come last.
 */
#include "game/Data/SheetContainer.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/Data/SheetAsset.h"

namespace Data {
namespace {

using engine::Json;

// Reads one baked row's columns, naming the place of any fault.
class RowReader {
public:
    RowReader(const Json& row, std::string sheet, std::size_t index)
        : row_(row), sheet_(std::move(sheet)), index_(index) {}

    // Every column asked for must be present. A row that is not an object fails the same way as a
    // missing column, and the message counts rows from 1, so index 0 is reported as row 1.
    template <class T>
    void Read(const char* column, T& field) const {
        const Json* value = row_.is_object() ? engine::FindMember(row_, column) : nullptr;
        if (value == nullptr || !engine::ReadValue(*value, field)) {
            throw std::runtime_error("Sheet " + sheet_ + ", row " + std::to_string(index_ + 1) +
                                     ": column " + column + " is missing or of the wrong kind");
        }
    }
    // Stores just the key text; the target sheet may not be read yet, so the row is looked up
    // later in ResolveReferences.
    template <class T>
    void Ref(const char* column, Model::RowRef<T>& field) const {
        std::string key;
        Read(column, key);
        field = Model::RowRef<T>(std::move(key));
    }
    void Rewards(const char* column, std::vector<Model::RewardItem>& field) const {
        const Json* items = row_.is_object() ? engine::FindMember(row_, column) : nullptr;
        if (items == nullptr || !items->is_array()) {
            throw std::runtime_error("Sheet " + sheet_ + ", row " + std::to_string(index_ + 1) +
                                     ": column " + column + " is missing or not a list");
        }
        field.clear();
        for (const Json& item : *items) {
            Model::RewardItem reward;
            // Each list entry gets its own reader with the outer row's index, so a fault in any
            // reward of the fifth row is reported as row 5, without the entry's position.
            RowReader(item, sheet_, index_).Read("ItemId", reward.ItemId);
            RowReader(item, sheet_, index_).Read("Quantity", reward.Quantity);
            field.push_back(reward);
        }
    }
    // Reads the columns shared by the item sheets. One text buffer serves three columns, as each
    // Read overwrites it and the setters take their argument by value.
    void Item(Model::BaseItem& item) const {
        std::string text;
        Read("Id", item.Id);
        Read("Name", text);
        item.SetName(text);
        Read("Desc", text);
        item.SetDesc(text);
        Read("Icon", text);
        item.SetIcon(text);
        // Checked once here so that id() on a baked row does not throw later; a key such as "12a"
        // ends the bake.
        if (!Model::ParseRowId(item.Id)) {
            throw std::runtime_error("Sheet " + sheet_ + ", row " + std::to_string(index_ + 1) +
                                     ": the key \"" + item.Id + "\" is not a decimal integer");
        }
    }

private:
    // A reference into the document, so a reader must not outlive the JSON it was made from.
    const Json& row_;
    std::string sheet_;
    std::size_t index_;
};

// The returned reference points into the document. An empty array is accepted and gives an empty
// sheet; an absent one throws.
const Json& SheetRows(const Json& document, const char* sheet) {
    const Json* sheets = engine::FindMember(document, "sheets");
    const Json* rows = sheets ? engine::FindMember(*sheets, sheet) : nullptr;
    if (rows == nullptr || !rows->is_array()) {
        throw std::runtime_error(std::string("Sheet ") + sheet + " is missing from the container");
    }
    return *rows;
}

// Builds each row in authored order: common columns first, then the sheet's own through fill. The
// row joins the sheet only when both succeed, so a row that throws is never added.
template <class Row, class Fill>
void ReadSheet(const Json& document, const char* name, Model::Sheet<Row>& sheet, Fill fill) {
    const Json& rows = SheetRows(document, name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_shared<Row>();
        const RowReader reader(rows[i], name, i);
        reader.Item(*row);
        fill(reader, *row);
        sheet.Add(std::move(row));
    }
}

// An empty key means no reference and is left alone. Lookup compares key text, not numbers, so
// "07" does not find the row "7"; a key without a row leaves the reference empty and nothing is
// logged.
template <class Target, class Row>
void Resolve(Model::RowRef<Target>& ref, const Model::Sheet<Row>& sheet) {
    if (!ref.key().empty()) {
        ref.Resolve(sheet.Find(ref.key()));
    }
}

}  // namespace

// The source is taken by value, so the coroutine holds the asset while it runs. The bake itself is
// done in one go, with no suspension in between.
engine::Task<bool> SheetContainer::Bake(std::shared_ptr<const SheetAsset> source) {
    if (!source) {
        throw std::runtime_error("No sheet container to bake at " +
                                 std::string(SheetAsset::kResourcePath));
    }
    BakeNow(*source);
    co_return true;
}

// Sheets are added to and not cleared, so run this once on a fresh container. If a column throws,
// the sheets read before it stay filled and no references are resolved. Unqualified names such as
// Bike are the container's sheets; the row types carry Model::.
void SheetContainer::BakeNow(const SheetAsset& source) {
    const Json& document = source.document();
    using R = RowReader;

    ReadSheet(document, "Resource", Resource, [](const R& r, Model::Resource& row) {
        r.Read("ResourceIcon", row.ResourceIcon);
        r.Read("Limit", row.Limit);
        r.Read("Duration", row.Duration);
        r.Read("Bonus", row.Bonus);
        r.Read("SpriteId", row.SpriteId);
    });

    // Constants have no Id, Name or Icon columns, so they bypass ReadSheet and are keyed by the
    // enum.
    const Json& constants = SheetRows(document, "Constant");
    for (std::size_t i = 0; i < constants.size(); ++i) {
        const RowReader reader(constants[i], "Constant", i);
        std::string key;
        std::string value;
        std::string description;
        reader.Read("Key", key);
        reader.Read("Value", value);
        reader.Read("Description", description);
        const std::optional<Model::GameConstant> constant = Model::GameConstantFromName(key);
        // An unknown key only warns and the bake goes on, whereas a missing Key, Value or
        // Description column throws.
        if (!constant) {
            engine::Log::Warning("Constant sheet: unknown key " + key + " skipped");
            continue;
        }
        Model::ConstantSheet::Row row;
        row.SetValue(std::move(value));
        row.SetDescription(std::move(description));
        // Parsed here, before the row is moved into the sheet, because ResolveReferences runs no
        // hook for constants.
        row.OnPostLoad();
        Constant.Add(*constant, std::move(row));
    }

    ReadSheet(document, "Rarity", Rarity, [](const R& r, Model::Rarity& row) {
        r.Read("UpgradePrice", row.UpgradePrice);
        r.Read("Level", row.Level);
        r.Read("TopSpeed", row.TopSpeed);
        r.Read("Acceleration", row.Acceleration);
        r.Read("Handling", row.Handling);
        r.Read("Brake", row.Brake);
        r.Read("Power", row.Power);
        r.Read("Color", row.Color);
        r.Read("Background", row.Background);
    });
    // Column names must match the baked document exactly. The two material columns hold BikeSkin
    // keys, and that sheet is read further down, so they cannot be resolved yet.
    ReadSheet(document, "Bike", Bike, [](const R& r, Model::Bike& row) {
        r.Read("Prefab", row.Prefab);
        r.Read("DefinitionID", row.DefinitionID);
        r.Read("Price", row.Price);
        r.Read("BaseUpgradePrice", row.BaseUpgradePrice);
        r.Ref("Rarity", row.Rarity);
        r.Read("ClaimType", row.ClaimType);
        r.Read("TopSpeed", row.TopSpeed);
        r.Read("Acceleration", row.Acceleration);
        r.Read("Handling", row.Handling);
        r.Read("Brake", row.Brake);
        r.Read("MaxTopSpeed", row.MaxTopSpeed);
        r.Read("MaxAcceleration", row.MaxAcceleration);
        r.Read("MaxHandling", row.MaxHandling);
        r.Read("MaxBrake", row.MaxBrake);
        r.Read("Power", row.Power);
        r.Read("MaxPower", row.MaxPower);
        r.Read("IsEnable", row.IsEnable);
        r.Read("DisplayIndex", row.DisplayIndex);
        r.Read("AdNumToUnlock", row.AdNumToUnlock);
        r.Ref("PreviewBodyMaterial", row.PreviewBodyMaterial);
        r.Ref("DefaultBodyMaterial", row.DefaultBodyMaterial);
    });
    ReadSheet(document, "Level", Level, [](const R& r, Model::Level& row) {
        r.Ref("Session", row.Session);
        r.Read("Prefab", row.Prefab);
        r.Read("LevelIndex", row.LevelIndex);
        r.Read("Slots", row.Slots);
        r.Read("RequirePower", row.RequirePower);
        r.Read("AiDifficulty", row.AiDifficulty);
        r.Read("LapCount", row.LapCount);
        r.Read("Top1", row.Top1);
        r.Read("Top2", row.Top2);
        r.Read("Top3", row.Top3);
        r.Read("Top4", row.Top4);
        r.Read("RewardSeason", row.RewardSeason);
    });
    ReadSheet(document, "Season", Season,
              [](const R& r, Model::Season& row) { r.Read("Priority", row.Priority); });
    ReadSheet(document, "BikeSkin", BikeSkin, [](const R& r, Model::BikeSkin& row) {
        r.Read("Material", row.Material);
        r.Read("BikeId", row.BikeId);
        r.Read("Price", row.Price);
        r.Read("IsEnable", row.IsEnable);
        r.Ref("Rarity", row.Rarity);
    });
    // Rewards is a nested list of ItemId and Quantity pairs; the ids are stored as plain numbers
    // and not checked against other sheets.
    ReadSheet(document, "DailyReward", DailyReward, [](const R& r, Model::DailyReward& row) {
        r.Read("Day", row.Day);
        r.Rewards("Rewards", row.Rewards);
    });
    ReadSheet(document, "RiderPart", RiderPart, [](const R& r, Model::RiderPart& row) {
        r.Read("Material", row.Material);
        r.Read("Price", row.Price);
        r.Read("Type", row.Type);
        r.Read("IsEnable", row.IsEnable);
        r.Ref("Rarity", row.Rarity);
    });
    ReadSheet(document, "ShopProduct", ShopProduct, [](const R& r, Model::ShopProduct& row) {
        r.Read("CashIcon", row.CashIcon);
        r.Read("Type", row.Type);
        r.Read("ItemReward", row.ItemReward);
        r.Read("ItemAmount", row.ItemAmount);
        r.Read("CashReward", row.CashReward);
        r.Read("Price", row.Price);
        r.Read("DiscountPercent", row.DiscountPercent);
        r.Read("RemoveAds", row.RemoveAds);
        r.Read("IsEnable", row.IsEnable);
    });
    ReadSheet(document, "Notify", Notify, [](const R& r, Model::Notify& row) {
        r.Read("Title", row.Title);
        r.Read("Message", row.Message);
        r.Read("DeliveryTime", row.DeliveryTime);
        r.Read("Interval", row.Interval);
        r.Read("GroupId", row.GroupId);
    });

    ResolveReferences();
}

// Needs every sheet to be filled. It walks all listed rows, so a row with a repeated key is linked
// and post-loaded too, though Find returns the first one.
void SheetContainer::ResolveReferences() {
    for (const auto& bike : Bike.mutableRows()) {
        Resolve(bike->Rarity, Rarity);
        Resolve(bike->PreviewBodyMaterial, BikeSkin);
        Resolve(bike->DefaultBodyMaterial, BikeSkin);
    }
    for (const auto& level : Level.mutableRows()) {
        Resolve(level->Session, Season);
    }
    for (const auto& skin : BikeSkin.mutableRows()) {
        Resolve(skin->Rarity, Rarity);
    }
    for (const auto& part : RiderPart.mutableRows()) {
        Resolve(part->Rarity, Rarity);
    }
    // Runs after all links are set, so an override of OnPostLoad may follow its references. A new
    // item sheet has to be added to the calls below or its hook will not run.
    auto postLoad = [](auto& sheet) {
        for (const auto& row : sheet.mutableRows()) {
            row->OnPostLoad();
        }
    };
    postLoad(Resource);
    postLoad(Rarity);
    postLoad(Bike);
    postLoad(Level);
    postLoad(Season);
    postLoad(BikeSkin);
    postLoad(DailyReward);
    postLoad(RiderPart);
    postLoad(ShopProduct);
    postLoad(Notify);
}

}  // namespace Data
