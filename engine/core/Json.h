#pragma once
// JSON for the game's records and settings, over nlohmann's ordered JSON (members stay in the
// order they were added, so records keep declaration order and maps insertion order).
// Write with ToJson/JsonFloat and DumpIndented/DumpCompact; read with TryParse and ReadInto,
// which fill an existing default record and never throw.
//
// Numbers: a float goes in through JsonFloat (or ToJson) and is written in its own shortest
// round-trip form ("0.8", never "0.800000011920929"); a double in its shortest form; both
// always show a decimal point or an exponent ("1.0", "1E-07"). A float assigned to a Json value
// directly is widened to double first and prints with double digits: go through JsonFloat.
// Non-finite numbers are never written: the writers put 0.0 in their place and log a warning
// naming the member's path ("volumes.Master", "splits[2]").
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Integer types other than bool, written and read as JSON integers.
template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;
// Enumerations, written and read as their integer value.
template <typename T>
concept JsonEnum = std::is_enum_v<T>;
// A record type R with a `ReadFrom(const Json&, R&)` found next to it (void, or bool below).
template <typename R>
concept JsonRecord = requires(const Json& j, R& r) {
    ReadFrom(j, r);
};

// A float as a JSON number that prints at float precision.
Json JsonFloat(float value);

// The float that JsonFloat turned into `value` (also the nearest float for other numbers).
float JsonToFloat(double value);

// Two spaces per level by default, one member per line, "key": value; empty containers as {}
// and []. Strings keep UTF-8; invalid UTF-8 bytes are written as U+FFFD.
std::string DumpIndented(const Json& value, int indent = 2);
// No whitespace between tokens.
std::string DumpCompact(const Json& value);

// Deepest nesting of arrays and objects that TryParse accepts; no file of the game comes near.
inline constexpr int kMaxJsonDepth = 256;

// Parses a whole text (a UTF-8 byte-order mark is skipped). Broken text, or text nested deeper
// than kMaxJsonDepth, gives nullopt and, when asked, the reason; nothing is thrown.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// The member named `key` of an object: an exact match, else the first whose name matches
// ignoring ASCII letter case. Null when `object` is not an object or has no such member.
const Json* FindMember(const Json& object, std::string_view key);

// ---- Writing values ----

inline Json ToJson(bool value) {
    return value;
}
inline Json ToJson(float value) {
    return JsonFloat(value);
}
inline Json ToJson(double value) {
    return value;
}
inline Json ToJson(const std::string& value) {
    return value;
}
inline Json ToJson(std::string_view value) {
    return std::string(value);
}
inline Json ToJson(const char* value) {
    return std::string(value);
}
template <JsonInteger T>
Json ToJson(T value) {
    return value;
}
// Enumerations are written as their integer value.
template <JsonEnum E>
Json ToJson(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}
template <typename T>
Json ToJson(const std::optional<T>& value);
template <typename T>
Json ToJson(const std::vector<T>& values);

// A record type R is written by a `Json ToJson(const R&)` found next to it (by argument-
// dependent lookup), which builds a Json::object() member by member.

template <typename T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json(nullptr);
}

template <typename T>
Json ToJson(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& value : values) {
        array.push_back(ToJson(value));
    }
    return array;
}

// ---- Reading values ----

// Outcome of reading one member into a field; on anything but Read the field is unchanged.
enum class JsonRead { Read, Missing, WrongType };

// Converts `value` into `out` when it has the right kind: a bool for bool; an integer (or a
// whole floating value) within range for integers and enumerations (as their integer value);
// any number for float and double (a float must fit); a string for strings; null or the
// element's kind for std::optional; an array whose every element converts for std::vector; an
// object for a record type R that has a `void ReadFrom(const Json&, R&)` found next to it.
// Returns false and leaves `out` unchanged otherwise.
bool ReadValue(const Json& value, bool& out);
bool ReadValue(const Json& value, float& out);
bool ReadValue(const Json& value, double& out);
bool ReadValue(const Json& value, std::string& out);
// A JSON integer, or a whole floating number, that fits the type; nullopt otherwise.
std::optional<std::int64_t> JsonToInt64(const Json& value);
std::optional<std::uint64_t> JsonToUInt64(const Json& value);

template <JsonInteger T>
bool ReadValue(const Json& value, T& out) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        const std::optional<std::int64_t> number = JsonToInt64(value);
        if (!number || *number < Limits::min() || *number > Limits::max()) {
            return false;
        }
        out = static_cast<T>(*number);
    } else {
        const std::optional<std::uint64_t> number = JsonToUInt64(value);
        if (!number || *number > Limits::max()) {
            return false;
        }
        out = static_cast<T>(*number);
    }
    return true;
}

template <JsonEnum E>
bool ReadValue(const Json& value, E& out) {
    std::underlying_type_t<E> raw{};
    if (!ReadValue(value, raw)) {
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

template <typename T>
bool ReadValue(const Json& value, std::optional<T>& out);
template <typename T>
bool ReadValue(const Json& value, std::vector<T>& out);

// A ReadFrom that returns bool can refuse the whole record (a strict reader): the record is
// then read into a copy and `out` is only replaced when it says true.
template <JsonRecord R>
bool ReadValue(const Json& value, R& out) {
    if (!value.is_object()) {
        return false;
    }
    if constexpr (std::is_void_v<decltype(ReadFrom(value, out))>) {
        ReadFrom(value, out);
    } else {
        R copy = out;
        if (!ReadFrom(value, copy)) {
            return false;
        }
        out = std::move(copy);
    }
    return true;
}

template <typename T>
bool ReadValue(const Json& value, std::optional<T>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    T element = out.value_or(T{});
    if (!ReadValue(value, element)) {
        return false;
    }
    out = std::move(element);
    return true;
}

template <typename T>
bool ReadValue(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) {
        return false;
    }
    std::vector<T> elements;
    elements.reserve(value.size());
    for (const Json& item : value) {
        T element{};
        if (!ReadValue(item, element)) {
            return false;
        }
        elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
}

// Reads member `key` of `object` (found as FindMember does) into `field`. A missing member or
// one of the wrong kind keeps the field's current (default) value; nothing is logged, the
// result says which it was so that a strict reader can refuse the record.
template <typename T>
JsonRead ReadInto(const Json& object, std::string_view key, T& field) {
    const Json* member = FindMember(object, key);
    if (member == nullptr) {
        return JsonRead::Missing;
    }
    return ReadValue(*member, field) ? JsonRead::Read : JsonRead::WrongType;
}

}  // namespace engine
