#pragma once
// The payload of a bus post: a small table from fixed key names to an int, a bool or an
// enumeration value (which remembers its type). The poster builds a fresh table for each post;
// subscribers read it only during their call. Reading a missing key or a value of another type
// throws, which the bus logs without reaching the poster.
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

class NotificationValue {
public:
    NotificationValue(int value) : kind_(Kind::Int), value_(value) {}
    NotificationValue(bool value) : kind_(Kind::Bool), value_(value ? 1 : 0) {}
    template <class E>
    requires std::is_enum_v<E> NotificationValue(E value)
        : kind_(Kind::Enum), value_(static_cast<long long>(value)), enumType_(typeid(E)) {}

    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    template <class E>
    bool IsEnum() const {
        return kind_ == Kind::Enum && enumType_ == std::type_index(typeid(E));
    }

    int AsInt() const;
    bool AsBool() const;
    template <class E>
    E AsEnum() const {
        if (!IsEnum<E>()) {
            throw std::invalid_argument("Specified cast is not valid.");
        }
        return static_cast<E>(value_);
    }
    // The plain number behind an enumeration value (for bit-mask readers).
    long long RawValue() const { return value_; }

private:
    enum class Kind { Int, Bool, Enum };
    Kind kind_;
    long long value_;
    std::type_index enumType_ = typeid(void);
};

class NotificationData {
public:
    NotificationData() = default;
    NotificationData(std::initializer_list<std::pair<const std::string, NotificationValue>> items)
        : items_(items) {}

    void Set(std::string key, NotificationValue value) {
        items_.insert_or_assign(std::move(key), value);
    }
    bool Has(std::string_view key) const { return items_.find(key) != items_.end(); }
    int Count() const { return static_cast<int>(items_.size()); }

    const NotificationValue& At(std::string_view key) const;
    int GetInt(std::string_view key) const { return At(key).AsInt(); }
    bool GetBool(std::string_view key) const { return At(key).AsBool(); }
    template <class E>
    E GetEnum(std::string_view key) const {
        return At(key).AsEnum<E>();
    }

private:
    std::map<std::string, NotificationValue, std::less<>> items_;
};
