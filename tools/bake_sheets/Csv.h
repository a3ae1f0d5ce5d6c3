#pragma once
// A small CSV reader for the authored sheets: comma separated, fields may be quoted with '"'
// (a doubled quote inside stands for one), quoted fields may span lines, CRLF or LF endings,
// an optional UTF-8 byte-order mark. Blank lines are skipped. Every row remembers the line it
// starts on so that errors can point at it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

struct CsvTable {
    CsvRow header;
    std::vector<CsvRow> rows;
};

struct CsvError {
    int line = 0;
    std::string message;
};

// Nullopt and the fault with its line when the text is not well-formed CSV (an unclosed quote,
// text after a closing quote, no header).
std::optional<CsvTable> ParseCsv(std::string_view text, CsvError& error);

}  // namespace bake
