/*
 * Parses the text of constants and answers lookups by key. Each row is parsed once by OnPostLoad,
 * so the number getters only return stored values. The three getters share FindOrLog, which
 * reports a key without a row before they fall back to an empty or zero value.
 */
#include "game/Data/Model/ConstantSheet.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace Data::Model {
namespace {

// Blank text returns early because substr with npos as its start would throw.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// from_chars takes no leading plus, so it is removed first; "+-5" is refused, as the rest would
// otherwise parse as -5. Format is empty for int and carries the chars_format for float.
template <class T, class... Format>
std::optional<T> ParseNumber(std::string_view text, Format... format) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> ParseConstantInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseConstantFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text, std::chars_format::general);
    // from_chars accepts "inf" and "nan", which are turned away here.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// Value "2.5" gives int 0 and float 2.5, since the int parse stops at the point.
void ConstantSheet::Row::OnPostLoad() {
    valueInt_ = ParseConstantInt(value_).value_or(0);
    valueFloat_ = ParseConstantFloat(value_).value_or(0.0f);
}

const ConstantSheet::Row* ConstantSheet::Find(GameConstant key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

const ConstantSheet::Row* ConstantSheet::FindOrLog(GameConstant key) const {
    const Row* row = Find(key);
    if (row == nullptr) {
        engine::Log::Error("Constant " + std::string(GameConstantName(key)) + " has no row");
    }
    return row;
}

const std::string& ConstantSheet::GetString(GameConstant key) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kNone;
    const Row* row = FindOrLog(key);
    return row ? row->Value() : kNone;
}

int ConstantSheet::GetInt(GameConstant key) const {
    const Row* row = FindOrLog(key);
    return row ? row->ValueInt() : 0;
}

float ConstantSheet::GetFloat(GameConstant key) const {
    const Row* row = FindOrLog(key);
    return row ? row->ValueFloat() : 0.0f;
}

}  // namespace Data::Model
