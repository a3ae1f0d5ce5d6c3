#pragma once
// The shape of every sheet the game bakes: its columns, what each column holds and what it may
// refer to. The bake tool checks the authored CSV files against it; the game's row readers
// expect the baked values under the same column names.
#include <optional>
#include <string>
#include <vector>

namespace bake {

enum class ColumnType {
    Key,          // the row id: a decimal integer text, unique across every sheet
    Text,         // free text
    Path,         // an asset or resource path (text)
    Int,          // a 32-bit integer
    Bool,         // true / false
    Double,       // a number
    Enum,         // one of `values`, baked as its index
    Ref,          // the key of a row of sheet `target`, or empty for none
    IdRef,        // an integer naming a row of one of `targets`; 0 for none when `zeroIsNone`
    Rewards,      // "id:quantity;id:quantity": ids of grantable rows (or 99), quantity >= 1
    ConstantKey,  // a name of the constants sheet's keys
};

struct Column {
    std::string name;
    ColumnType type = ColumnType::Text;
    std::vector<std::string> values;   // Enum: names in value order
    std::vector<std::string> targets;  // Ref: one sheet; IdRef: the sheets an id may name
    bool zeroIsNone = false;           // IdRef
    bool required = false;             // Text/Path/Ref: may not be empty
    std::optional<long long> min;      // Int/Double lower bound
};

struct SheetSchema {
    std::string name;  // also the file name without ".csv"
    std::vector<Column> columns;
};

// The sheets in the container's order.
const std::vector<SheetSchema>& ContainerSchema();

// The keys of the constants sheet, in value order.
const std::vector<std::string>& GameConstantNames();

// The sheets whose rows a reward can grant.
const std::vector<std::string>& GrantableSheets();

// The remove-ads pseudo item: no row has it, reward lists may name it.
constexpr int kRemoveAdsId = 99;

}  // namespace bake
