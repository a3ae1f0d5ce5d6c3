#pragma once
// A map that can be stored where only lists can: before it is written it mirrors its pairs into
// two parallel lists (keys, values) and after it is read it rebuilds itself from them. Between a
// rebuild and the next write the map is authoritative; the lists are a storage snapshot only.
// Broken stored lists never throw: mismatched counts and repeated keys are logged and skipped.
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    SerializableDictionary() = default;
    explicit SerializableDictionary(const std::map<TKey, TValue>& dictionary)
        : std::map<TKey, TValue>(dictionary) {
        OnBeforeSerialize();
    }

    // The write step: the lists take the map's pairs in its order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // The rebuild from the stored lists.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            engine::Log::Error(
                "Tried to deserialize a SerializableDictionary, but the amount of keys (" +
                std::to_string(keys.size()) + ") does not match the number of values (" +
                std::to_string(values.size()) + ") which indicates that something went wrong");
        }
        // Pairs beyond the shorter list have nothing to pair with and are dropped.
        const std::size_t count = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                engine::Log::Error(
                    "Tried to deserialize a SerializableDictionary, but the key at index " +
                    std::to_string(i) +
                    " was already added; the first value is kept and this pair is skipped");
            }
        }
    }
};

// Stored as {"keys": [...], "values": [...]}; a member that is missing or not a list reads as
// an empty list.
template <class TKey, class TValue>
void to_json(nlohmann::json& json, const SerializableDictionary<TKey, TValue>& dictionary) {
    std::vector<TKey> keys;
    std::vector<TValue> values;
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
    json = nlohmann::json{{"keys", keys}, {"values", values}};
}

template <class TKey, class TValue>
void from_json(const nlohmann::json& json, SerializableDictionary<TKey, TValue>& dictionary) {
    dictionary.keys.clear();
    dictionary.values.clear();
    if (json.is_object()) {
        try {
            if (const auto k = json.find("keys"); k != json.end() && k->is_array()) {
                dictionary.keys = k->template get<std::vector<TKey>>();
            }
            if (const auto v = json.find("values"); v != json.end() && v->is_array()) {
                dictionary.values = v->template get<std::vector<TValue>>();
            }
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error(std::string("Tried to deserialize a SerializableDictionary, but ") +
                               "its lists could not be read: " + error.what());
            dictionary.keys.clear();
            dictionary.values.clear();
        }
    }
    dictionary.OnAfterDeserialize();
}
