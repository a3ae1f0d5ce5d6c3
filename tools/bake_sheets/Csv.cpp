/*
 * Splits CSV text into rows in one pass, one character at a time, with two flags for being inside
 * a quoted field and just after one. Two small lambdas close a field and a row, and the loop and
 * the end of the text share them. The first row that is not blank becomes the header.
 */
#include "tools/bake_sheets/Csv.h"

namespace bake {
namespace {

// Separators alone count as blank, so a line such as ",,," is dropped too.
bool IsBlank(const CsvRow& row) {
    for (const std::string& field : row.fields) {
        if (field.find_first_not_of(" \t") != std::string::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CsvTable> ParseCsv(std::string_view text, CsvError& error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<CsvRow> rows;
    CsvRow row{1, {}};
    std::string field;
    int line = 1;
    bool quoted = false;
    bool afterQuote = false;  // a quoted field has closed; only a separator may follow
    std::size_t i = 0;

    auto endField = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        afterQuote = false;
    };
    auto endRow = [&] {
        endField();
        if (!IsBlank(row)) {
            rows.push_back(std::move(row));
        }
        row = CsvRow{line, {}};
    };

    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                quoted = false;
                afterQuote = true;
            } else {
                if (c == '\n') {
                    ++line;
                }
                field += c;
            }
            ++i;
            continue;
        }
        if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CRLF is taken as one ending, so it counts one line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            // Counted before endRow, which stamps the next row with the new line number.
            ++line;
            endRow();
        } else if (afterQuote) {
            error = {line, "text after a closing quote"};
            return std::nullopt;
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else {
            field += c;
        }
        ++i;
    }
    if (quoted) {
        // Names the line where the row began, since the text has run to its end.
        error = {row.line, "a quoted field is never closed"};
        return std::nullopt;
    }
    // Closes a last line without a newline; after a final newline this row is blank and dropped.
    endRow();

    if (rows.empty()) {
        error = {1, "no header row"};
        return std::nullopt;
    }
    CsvTable table;
    table.header = std::move(rows.front());
    table.rows.assign(std::make_move_iterator(rows.begin() + 1),
                      std::make_move_iterator(rows.end()));
    return table;
}

}  // namespace bake
