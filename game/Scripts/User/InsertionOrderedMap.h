#pragma once
// A small map that keeps its entries in insertion order (the order a save file lists them in).
// Lookups are linear: the profile's maps hold a handful of entries. Erasing keeps the order of
// the rest.
#include <algorithm>
#include <utility>
#include <vector>

template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        const auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Value* Find(const Key& key) const {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& entry) { return entry.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Adds at the end, or replaces the value in place when the key is there.
    Value& Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    bool Erase(const Key& key) {
        const auto it = Locate(key);
        if (it == entries_.end()) {
            return false;
        }
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const InsertionOrderedMap&) const = default;

private:
    auto Locate(const Key& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};
