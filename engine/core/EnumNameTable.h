#pragma once
// A constant table from enumeration values to their names, for log lines and for JSON that
// keys by name. Declare one next to the enumeration:
//   constexpr auto kAudioGroupNames = engine::MakeEnumNames<AudioGroup>(
//       {{AudioGroup::Master, "Master"}, {AudioGroup::Music, "Music"}});
// Lookups are linear: tables are short.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// E must be an enumeration.
template <typename E, std::size_t N>
class EnumNameTable {
    static_assert(std::is_enum_v<E>, "EnumNameTable maps enumeration values");

public:
    using Entry = std::pair<E, std::string_view>;

    constexpr explicit EnumNameTable(const std::array<Entry, N>& entries) : entries_(entries) {}

    // The name of `value`, or `fallback` when the table has none.
    constexpr std::string_view Name(E value, std::string_view fallback = {}) const {
        for (const Entry& entry : entries_) {
            if (entry.first == value) {
                return entry.second;
            }
        }
        return fallback;
    }

    // The name, or the integer value as text for a value without one (for logs).
    std::string NameOrNumber(E value) const {
        const std::string_view name = Name(value);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value))
                            : std::string(name);
    }

    // The value named exactly `name`.
    constexpr std::optional<E> Find(std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (entry.second == name) {
                return entry.first;
            }
        }
        return std::nullopt;
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    std::array<Entry, N> entries_;
};

template <typename E, std::size_t N>
constexpr EnumNameTable<E, N> MakeEnumNames(const std::pair<E, std::string_view> (&entries)[N]) {
    std::array<std::pair<E, std::string_view>, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = entries[i];
    }
    return EnumNameTable<E, N>(table);
}

}  // namespace engine
