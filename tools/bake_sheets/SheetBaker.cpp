/*
 * Turns the CSV sheets into one JSON container, or into a list of faults when anything is wrong.
 * BakeFolder reads the files, BakeSheets hands their text to a Baker, and the Baker goes through
 * fixed steps: read every sheet against its schema, register the row ids, check the references,
 * check the rules of single sheets, then write. Faults are gathered along the way instead of
 * stopping at the first, so one run reports as much as it can. The steps share the parsed rows,
 * and the id registry points into them, so the rows must not move once they are registered.
 */
#include "tools/bake_sheets/SheetBaker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "tools/bake_sheets/Csv.h"
#include "tools/bake_sheets/SheetSchema.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kContainerFormat = 1;

// Strips spaces and tabs only; a line break inside a quoted cell stays. Text of nothing but blanks
// gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus, so it is stepped over: "+5" reads as 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be used up, so "12x" and an empty cell are both refused, as is a
    // number too big for the type.
    if (ec != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

// Parsed wide first and then range-checked, so 2147483648 is refused instead of wrapping round.
std::optional<int> ParseInt32(std::string_view text) {
    const auto value = ParseInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<double> ParseDouble(const std::string& text) {
    std::istringstream stream(text);
    // The classic locale keeps the point as the decimal sign whatever the machine's locale is.
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    // Reaching the end of the text proves that nothing follows the number: "1.5x" stops at the x
    // and is refused. An empty cell fails the read itself.
    if (!stream || !stream.eof() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each character goes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsHexColour(const std::string& text) {
    return (text.size() == 6 || text.size() == 8) &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms,
// no surrogates, nothing past U+10FFFF), or none. The container is JSON, which holds only
// UTF-8 text.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // The range allowed for the second byte. Some lead bytes narrow it below; later bytes
        // always use 80 to BF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            // ASCII stands alone. Two-byte forms start at C2, because C0 and C1 could only spell
            // ASCII the long way.
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 the second byte starts at A0, which shuts out overlong forms; after ED it
            // ends at 9F, which shuts out the surrogates.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more, again against overlong forms, and F4 at most 8F, which ends the
            // range at U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is faulty, and this test also keeps the loop
        // below inside the text.
        if (i + length > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                // The offset is that of the lead byte, not of the byte that broke the sequence:
                // for "a" followed by E0 80 80 it is 1.
                return i;
            }
        }
        i += length;
    }
    return std::nullopt;
}

// One parsed row, kept with where it came from.
struct Row {
    // Borrowed from the schema, which must outlive the row; FindIn uses it to tell which sheet an
    // id belongs to.
    const SheetSchema* sheet = nullptr;
    std::string file;
    int line = 0;
    Json values = Json::object();
    // Set while the Key cell is read; stays empty when that cell is faulty or the sheet has no
    // such column.
    std::optional<int> id;
    bool complete = true;  // every cell read; rows with faults still register their id
};

// What the registry holds for an id: a borrowed pointer to the row that claimed it first.
struct RegisteredRow {
    const Row* row = nullptr;
};

// Good for one run, since Run moves the faults out. It keeps only a reference to the sources, so
// they must live as long as the Baker does.
class Baker {
public:
    explicit Baker(const std::map<std::string, SheetSource>& sources) : sources_(sources) {}

    BakeResult Run() {
        for (const SheetSchema& sheet : ContainerSchema()) {
            ReadSheet(sheet);
        }
        // Only after every sheet is read: the registry keeps pointers into the row vectors, which
        // a later push_back could move. It also lets a row refer to a sheet that comes later in
        // the schema.
        Register();
        CheckReferences();
        CheckSheets();
        BakeResult result;
        result.errors = std::move(errors_);
        // All or nothing: a single fault leaves the container unset, and Write can rely on
        // complete rows.
        if (result.errors.empty()) {
            result.container = Write();
        }
        return result;
    }

private:
    // Builds "file:line: column: message". A line of 0 or an empty column leaves its part out, as
    // in "Bike.csv: the sheet is missing".
    void Fault(const std::string& file, int line, const std::string& column,
               const std::string& message) {
        std::string text = file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
        if (!column.empty()) {
            text += column + ": ";
        }
        errors_.push_back(text + message);
    }

    // Fills rows_ for one sheet. A missing sheet, broken CSV or a bad header adds faults and
    // leaves the sheet without rows; a bad row or cell does not stop the rows after it.
    void ReadSheet(const SheetSchema& sheet) {
        const auto source = sources_.find(sheet.name);
        if (source == sources_.end()) {
            Fault(sheet.name + ".csv", 0, "", "the sheet is missing");
            return;
        }
        const std::string& file = source->second.file;
        CsvError parseError;
        const std::optional<CsvTable> table = ParseCsv(source->second.text, parseError);
        if (!table) {
            Fault(file, parseError.line, "", parseError.message);
            return;
        }

        // Map schema columns onto the header; every column exactly once, nothing unknown.
        std::vector<int> position(sheet.columns.size(), -1);
        bool headerOk = true;
        for (std::size_t h = 0; h < table->header.fields.size(); ++h) {
            const std::string name = Trim(table->header.fields[h]);
            if (const auto bad = FirstInvalidUtf8(name)) {
                Fault(file, table->header.line, "column " + std::to_string(h + 1),
                      "the name is not UTF-8 text (bad byte at " + std::to_string(*bad + 1) + ")");
                headerOk = false;
                continue;
            }
            const auto column = std::find_if(sheet.columns.begin(), sheet.columns.end(),
                                             [&](const Column& c) { return c.name == name; });
            if (column == sheet.columns.end()) {
                Fault(file, table->header.line, name, "unknown column");
                headerOk = false;
                continue;
            }
            auto& slot = position[static_cast<std::size_t>(column - sheet.columns.begin())];
            // A slot that is already filled means that the header names this column a second time.
            if (slot >= 0) {
                Fault(file, table->header.line, name, "column appears twice");
                headerOk = false;
            }
            // Filled even for a repeated column, so that it is not reported as missing below as
            // well.
            slot = static_cast<int>(h);
        }
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            if (position[c] < 0) {
                Fault(file, table->header.line, sheet.columns[c].name, "column is missing");
                headerOk = false;
            }
        }
        // Held back until all header faults are listed. Going on would use a position of -1 as an
        // index.
        if (!headerOk) {
            return;
        }

        auto& rows = rows_[sheet.name];
        for (const CsvRow& csvRow : table->rows) {
            // The cells are looked up by header position, so a short row would be read past its
            // end. The row is dropped whole and its id is not registered, so references to it are
            // reported too.
            if (csvRow.fields.size() != table->header.fields.size()) {
                Fault(file, csvRow.line, "",
                      "has " + std::to_string(csvRow.fields.size()) + " fields, the header has " +
                          std::to_string(table->header.fields.size()));
                continue;
            }
            Row row{&sheet, file, csvRow.line, Json::object(), std::nullopt, true};
            // Runs in schema order, and ordered_json keeps the order of insertion, so the order of
            // columns in the CSV does not change the container.
            for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
                const Column& column = sheet.columns[c];
                const std::string cell = Trim(csvRow.fields[static_cast<std::size_t>(position[c])]);
                // Checked before anything else: the cell is quoted in messages and may go into
                // the container, both of which must stay text.
                if (const auto bad = FirstInvalidUtf8(cell)) {
                    Fault(file, row.line, column.name,
                          "the cell is not UTF-8 text (bad byte at " + std::to_string(*bad + 1) +
                              ")");
                    row.complete = false;
                    continue;
                }
                // No value means that ReadCell has already reported the fault; the loop goes on so
                // that every bad cell of the row is named.
                std::optional<Json> value = ReadCell(row, column, cell);
                if (!value) {
                    row.complete = false;
                    continue;
                }
                row.values[column.name] = std::move(*value);
            }
            // Kept even with faults, so that its id still resolves and one bad cell does not bring
            // a false fault from every row that refers to it.
            rows.push_back(std::move(row));
        }
    }

    // Turns one trimmed cell into its JSON value, or reports a fault and returns nothing. The row
    // can be changed because a Key cell also sets its id.
    std::optional<Json> ReadCell(Row& row, const Column& column, const std::string& cell) {
        auto bad = [&](const std::string& message) -> std::optional<Json> {
            Fault(row.file, row.line, column.name, message);
            return std::nullopt;
        };
        switch (column.type) {
            case ColumnType::Key: {
                const auto id = ParseInt32(cell);
                if (!id) {
                    return bad("'" + cell + "' is not a decimal integer id");
                }
                // The remove-ads id is kept free because a reward may name it without any row
                // standing behind it.
                if (*id <= 0 || *id == kRemoveAdsId) {
                    return bad("id " + cell + " is reserved (ids are positive and 99 is the " +
                               "remove-ads item)");
                }
                row.id = *id;
                // Written from the parsed number, so "007" and "+7" are both stored as "7".
                return Json(std::to_string(*id));
            }
            case ColumnType::Text:
            case ColumnType::Path:
                if (column.required && cell.empty()) {
                    return bad("may not be empty");
                }
                // Chosen by the column's name and not its type, so an empty Color is refused as
                // well, having neither 6 nor 8 digits.
                if (column.name == "Color" && !IsHexColour(cell)) {
                    return bad("'" + cell + "' is not a colour of 6 or 8 hexadecimal digits");
                }
                return Json(cell);
            case ColumnType::Int:
            case ColumnType::IdRef: {
                const auto value = ParseInt32(cell);
                if (!value) {
                    return bad("'" + cell + "' is not a 32-bit integer");
                }
                // The minimum applies to plain integers only; an IdRef is judged later, by whether
                // its row exists.
                if (column.type == ColumnType::Int && column.min && *value < *column.min) {
                    return bad(cell + " is below " + std::to_string(*column.min));
                }
                return Json(*value);
            }
            case ColumnType::Bool: {
                const std::string lower = Lower(cell);
                if (lower == "true" || lower == "1") {
                    return Json(true);
                }
                if (lower == "false" || lower == "0") {
                    return Json(false);
                }
                return bad("'" + cell + "' is not true or false");
            }
            case ColumnType::Double: {
                const auto value = ParseDouble(cell);
                if (!value) {
                    return bad("'" + cell + "' is not a number");
                }
                if (column.min && *value < static_cast<double>(*column.min)) {
                    return bad(cell + " is below " + std::to_string(*column.min));
                }
                return Json(*value);
            }
            case ColumnType::Enum: {
                const auto found = std::find(column.values.begin(), column.values.end(), cell);
                if (found == column.values.end()) {
                    std::string names;
                    for (const std::string& name : column.values) {
                        names += (names.empty() ? "" : ", ") + name;
                    }
                    return bad("'" + cell + "' is not one of " + names);
                }
                // Stored as the position in the schema's list of names, so changing the order of
                // that list changes the baked numbers. CheckConstants counts on 0 for a helmet and
                // 1 for a suit.
                return Json(static_cast<int>(found - column.values.begin()));
            }
            case ColumnType::Ref:
                if (column.required && cell.empty()) {
                    return bad("may not be empty");
                }
                // Whether the row exists cannot be known yet, as its sheet may not have been read.
                // This makes sure that CheckReferences can parse the text again.
                if (!cell.empty() && !ParseInt32(cell)) {
                    return bad("'" + cell + "' is not a row id");
                }
                return Json(cell);
            case ColumnType::Rewards:
                return ReadRewards(row, column, cell);
            case ColumnType::ConstantKey: {
                const auto& names = GameConstantNames();
                if (std::find(names.begin(), names.end(), cell) == names.end()) {
                    return bad("'" + cell + "' is not a constant key");
                }
                return Json(cell);
            }
        }
        // Reached only by a column type without a case above, which is then reported as a fault.
        return bad("unsupported column");
    }

    // Splits "id:quantity" items at the semicolons. "1000:200;4001:1" gives two entries: the first
    // ends at 8, the second runs from 9 to the end at 15, and the next start of 16 stops the loop.
    std::optional<Json> ReadRewards(const Row& row, const Column& column, const std::string& cell) {
        Json list = Json::array();
        if (cell.empty()) {
            Fault(row.file, row.line, column.name, "lists no reward");
            return std::nullopt;
        }
        std::size_t start = 0;
        // The equals sign matters: after a trailing semicolon, start equals the size, and one more
        // pass finds the empty item and reports it.
        while (start <= cell.size()) {
            const std::size_t end = std::min(cell.find(';', start), cell.size());
            const std::string item = Trim(std::string_view(cell).substr(start, end - start));
            const auto colon = item.find(':');
            const auto id = ParseInt32(Trim(std::string_view(item).substr(0, colon)));
            // Without a colon there is no quantity, and the position must not be used, because
            // npos + 1 wraps to 0 and would read the id as the quantity.
            const auto quantity = colon == std::string::npos
                                      ? std::nullopt
                                      : ParseInt32(Trim(std::string_view(item).substr(colon + 1)));
            if (!id || !quantity || *quantity < 1) {
                Fault(row.file, row.line, column.name,
                      "'" + item + "' is not a reward of the form id:quantity (quantity >= 1)");
                return std::nullopt;
            }
            list.push_back(Json{{"ItemId", *id}, {"Quantity", *quantity}});
            start = end + 1;
        }
        return list;
    }

    // All sheets share one set of ids, so a bike and a skin may not both use 2001. The first row
    // in schema order keeps the id, and each later one is reported against it.
    void Register() {
        for (const SheetSchema& sheet : ContainerSchema()) {
            for (const Row& row : rows_[sheet.name]) {
                if (!row.id) {
                    continue;
                }
                // emplace leaves an existing entry alone, so "existing" is then the earlier row,
                // which the message points to.
                const auto [existing, added] = registry_.emplace(*row.id, RegisteredRow{&row});
                if (!added) {
                    const Row& first = *existing->second.row;
                    Fault(row.file, row.line, "Id",
                          "id " + std::to_string(*row.id) + " is already used by " + first.file +
                              ":" + std::to_string(first.line));
                }
            }
        }
    }

    // Gives null for an id that no row has. The pointer stays good as long as rows_ is not
    // changed.
    const Row* Find(int id) const {
        const auto found = registry_.find(id);
        return found == registry_.end() ? nullptr : found->second.row;
    }

    // The row the id names when it is of one of the sheets.
    const Row* FindIn(int id, const std::vector<std::string>& sheets) const {
        const Row* row = Find(id);
        if (row && std::find(sheets.begin(), sheets.end(), row->sheet->name) != sheets.end()) {
            return row;
        }
        return nullptr;
    }

    // Joins the names for a message: "A", "A or B", "A, B or C".
    static std::string Names(const std::vector<std::string>& sheets) {
        std::string text;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == sheets.size() ? " or " : ", ") + sheets[i];
        }
        return text;
    }

    // Looks up every id that a cell names, now that all rows are registered. The target must
    // belong to one of the sheets the column allows; the right number in the wrong sheet is a
    // fault.
    void CheckReferences() {
        for (const SheetSchema& sheet : ContainerSchema()) {
            for (const Row& row : rows_[sheet.name]) {
                for (const Column& column : sheet.columns) {
                    if (!row.values.contains(column.name)) {
                        continue;  // its fault is already reported
                    }
                    const Json& value = row.values[column.name];
                    if (column.type == ColumnType::Ref && !value.get<std::string>().empty()) {
                        // Can be dereferenced without a test because ReadCell stored the text only
                        // after it had parsed.
                        const int id = *ParseInt32(value.get<std::string>());
                        if (!FindIn(id, column.targets)) {
                            Fault(row.file, row.line, column.name,
                                  "no " + column.targets.front() + " row has the id " +
                                      value.get<std::string>());
                        }
                    } else if (column.type == ColumnType::IdRef) {
                        const int id = value.get<int>();
                        // Some columns use 0 for "none", and only those may skip the lookup.
                        if (!(column.zeroIsNone && id == 0) && !FindIn(id, column.targets)) {
                            Fault(row.file, row.line, column.name,
                                  "no " + Names(column.targets) + " row has the id " +
                                      std::to_string(id));
                        }
                    } else if (column.type == ColumnType::Rewards) {
                        for (const Json& reward : value) {
                            const int id = reward["ItemId"].get<int>();
                            // The remove-ads item has no row, so it is let through before the
                            // lookup.
                            if (id != kRemoveAdsId && !FindIn(id, GrantableSheets())) {
                                Fault(row.file, row.line, column.name,
                                      "no " + Names(GrantableSheets()) + " row has the id " +
                                          std::to_string(id));
                            }
                        }
                    }
                }
            }
        }
    }

    // Rules that the schema's column types cannot express. They run on whatever was read, so each
    // check passes over incomplete rows before it uses their cells.
    void CheckSheets() {
        CheckBikes();
        CheckLevels();
        CheckDistinct("DailyReward", "Day");
        CheckDistinct("Season", "Priority");
        CheckRiderParts();
        CheckConstants();
        for (const char* sheet : {"Resource", "Bike", "Season", "DailyReward", "RiderPart"}) {
            // An absent sheet has been reported already. One whose rows were all dropped counts as
            // empty here.
            if (sources_.count(sheet) != 0 && rows_[sheet].empty()) {
                Fault(sources_.at(sheet).file, 1, "", "the sheet has no rows");
            }
        }
    }

    void CheckBikes() {
        for (const Row& bike : rows_["Bike"]) {
            // The rows are const, and reading an absent key from const JSON with [] is undefined,
            // so only complete rows may go on.
            if (!bike.complete) {
                continue;
            }
            for (const char* column : {"PreviewBodyMaterial", "DefaultBodyMaterial"}) {
                const auto skinId = ParseInt32(bike.values[column].get<std::string>());
                // An empty cell or an id that is not a skin gives null and is passed over; this
                // check is only about skins that exist but belong to another bike.
                const Row* skin = skinId ? FindIn(*skinId, {"BikeSkin"}) : nullptr;
                // The skin's own row may have faults, so its BikeId is looked for before it is
                // read.
                if (skin && skin->values.contains("BikeId") &&
                    skin->values["BikeId"].get<int>() != *bike.id) {
                    Fault(bike.file, bike.line, column,
                          "skin " + std::to_string(*skinId) + " belongs to bike " +
                              std::to_string(skin->values["BikeId"].get<int>()));
                }
            }
        }
    }

    void CheckLevels() {
        const auto& levels = rows_["Level"];
        std::set<int> seen;
        for (const Row& level : levels) {
            if (!level.complete) {
                continue;
            }
            const int index = level.values["LevelIndex"].get<int>();
            // Measured against all stored rows, incomplete ones too, so a bad cell in one level
            // does not make another's index look too high. With 16 rows the highest index is 15.
            if (index >= static_cast<int>(levels.size())) {
                Fault(level.file, level.line, "LevelIndex",
                      std::to_string(index) + " is past the last level (indexes count from 0 " +
                          "to the number of levels - 1)");
            } else if (!seen.insert(index).second) {
                Fault(level.file, level.line, "LevelIndex",
                      std::to_string(index) + " is used twice");
            }
        }
        // The knock-out challenge draws its level from the sixteenth row on.
        constexpr std::size_t kChallengeLevels = 16;
        if (sources_.count("Level") != 0 && levels.size() < kChallengeLevels) {
            Fault(sources_.at("Level").file, 1, "",
                  "the knock-out challenge needs at least 16 levels, there are " +
                      std::to_string(levels.size()));
        }
    }

    // The column has to hold integers. The map keeps the first row with each value, so a third use
    // is reported against the first and not the second.
    void CheckDistinct(const std::string& sheet, const std::string& column) {
        std::map<int, const Row*> seen;
        for (const Row& row : rows_[sheet]) {
            if (!row.complete) {
                continue;
            }
            const int value = row.values[column].get<int>();
            const auto [first, added] = seen.emplace(value, &row);
            if (!added) {
                Fault(row.file, row.line, column,
                      std::to_string(value) + " is already used on line " +
                          std::to_string(first->second->line));
            }
        }
    }

    void CheckRiderParts() {
        std::set<int> types;
        for (const Row& part : rows_["RiderPart"]) {
            if (!part.complete) {
                continue;
            }
            types.insert(part.values["Type"].get<int>());
        }
        // Every part is either a helmet or a suit, so fewer than two distinct types means that one
        // is lacking. An empty sheet is left to CheckSheets, which reports it once.
        if (sources_.count("RiderPart") != 0 && !rows_["RiderPart"].empty() && types.size() < 2) {
            Fault(sources_.at("RiderPart").file, 1, "Type",
                  "AI riders need at least one helmet and one suit");
        }
    }

    void CheckConstants() {
        // Without the sheet, every constant would be reported as unset on top of the missing
        // sheet, and the lookup of its file below would throw.
        if (sources_.count("Constant") == 0) {
            return;
        }
        std::map<std::string, const Row*> byKey;
        for (const Row& row : rows_["Constant"]) {
            if (!row.complete) {
                continue;
            }
            const std::string key = row.values["Key"].get<std::string>();
            // Entered before the value is checked, so a constant with a bad value is reported for
            // that and not also as unset.
            const auto [first, added] = byKey.emplace(key, &row);
            if (!added) {
                Fault(row.file, row.line, "Key",
                      key + " is already set on line " + std::to_string(first->second->line));
                continue;
            }
            // Every constant is read as an integer.
            const auto value = ParseInt32(row.values["Value"].get<std::string>());
            if (!value) {
                Fault(row.file, row.line, "Value",
                      "'" + row.values["Value"].get<std::string>() + "' is not an integer");
                continue;
            }
            // Reports a value that is not the id of a row in the sheet; with a type given, the row
            // must also be of that type.
            auto mustName = [&](const std::string& sheet, std::optional<int> type,
                                const std::string& what) {
                const Row* target = FindIn(*value, {sheet});
                // A part whose Type cell was faulty reads as -1, which matches no type, since the
                // types count from 0.
                if (!target || (type && target->values.value("Type", -1) != *type)) {
                    Fault(row.file, row.line, "Value",
                          "no " + what + " has the id " + std::to_string(*value));
                }
            };
            // The three starting items must name real rows, which rules out negative values by
            // itself, as ids are positive. The last branch covers all other constants.
            if (key == "InitialBikeID") {
                mustName("Bike", std::nullopt, "Bike row");
            } else if (key == "InitialHelmetID") {
                mustName("RiderPart", 0, "helmet");
            } else if (key == "InitialSuitID") {
                mustName("RiderPart", 1, "suit");
            } else if (*value < 0) {
                Fault(row.file, row.line, "Value", "may not be negative");
            }
        }
        // Walks the full list of names, so each constant the game needs has to be set by some row.
        for (const std::string& key : GameConstantNames()) {
            if (byKey.count(key) == 0) {
                Fault(sources_.at("Constant").file, 1, "Key", "no row sets " + key);
            }
        }
    }

    // Copies the rows into the container, sheets in schema order and rows in file order, so the
    // same input gives the same output.
    Json Write() {
        Json sheets = Json::object();
        for (const SheetSchema& sheet : ContainerSchema()) {
            // Starts as an array so that a sheet without rows is written as [] and not as null.
            Json rows = Json::array();
            for (const Row& row : rows_[sheet.name]) {
                rows.push_back(row.values);
            }
            sheets[sheet.name] = std::move(rows);
        }
        return Json{{"format", kContainerFormat}, {"sheets", std::move(sheets)}};
    }

    const std::map<std::string, SheetSource>& sources_;
    // Keyed by sheet name. Looking up a sheet that was not read adds an empty list, which the
    // checks treat as no rows.
    std::map<std::string, std::vector<Row>> rows_;
    // Points into rows_, so no row may be added or removed after Register.
    std::map<int, RegisteredRow> registry_;
    std::vector<std::string> errors_;
};

}  // namespace

// Works on text in memory, so tests can bake sheets without touching the disk.
BakeResult BakeSheets(const std::map<std::string, SheetSource>& sources) {
    return Baker(sources).Run();
}

// Looks for one file per schema sheet, named after it with ".csv" added; other files in the folder
// are ignored.
BakeResult BakeFolder(const std::filesystem::path& folder) {
    std::map<std::string, SheetSource> sources;
    for (const SheetSchema& sheet : ContainerSchema()) {
        const std::filesystem::path file = folder / (sheet.name + ".csv");
        // Binary mode leaves line endings and any byte-order mark as they are, since ParseCsv
        // deals with both.
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            continue;  // reported as a missing sheet
        }
        std::ostringstream text;
        text << stream.rdbuf();
        // The full path goes along with the text and becomes the file name in the fault messages.
        // An empty file is kept as empty text, which ParseCsv then reports as having no header
        // row.
        sources.emplace(sheet.name, SheetSource{file.string(), text.str()});
    }
    return BakeSheets(sources);
}

}  // namespace bake
