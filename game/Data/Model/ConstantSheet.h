#pragma once
// The constants sheet: text values keyed by GameConstant, each also read as an int and a float
// once after baking. It is not an item sheet: its rows are never in the id registry.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Data/Model/GameConstant.h"

namespace Data::Model {

class ConstantSheet {
public:
    class Row {
    public:
        const std::string& Value() const { return value_; }
        void SetValue(std::string value) { value_ = std::move(value); }
        const std::string& Description() const { return description_; }
        void SetDescription(std::string description) { description_ = std::move(description); }
        int ValueInt() const { return valueInt_; }
        float ValueFloat() const { return valueFloat_; }

        // Parses Value both ways; a text that does not parse gives 0.
        void OnPostLoad();

    private:
        std::string value_;
        std::string description_;
        int valueInt_ = 0;
        float valueFloat_ = 0.0f;
    };

    // The first row of a key stays.
    void Add(GameConstant key, Row row) { rows_.emplace(key, std::move(row)); }
    const Row* Find(GameConstant key) const;
    std::size_t size() const { return rows_.size(); }

    // A key without a row gives "" or 0 and logs the error: the data must set every key.
    const std::string& GetString(GameConstant key) const;
    int GetInt(GameConstant key) const;
    float GetFloat(GameConstant key) const;

private:
    const Row* FindOrLog(GameConstant key) const;

    std::map<GameConstant, Row> rows_;
};

// Integer style: blanks around, a leading sign; nullopt otherwise.
std::optional<int> ParseConstantInt(std::string_view text);
// Float style with the point as decimal separator: blanks around, sign, point, exponent; no
// thousands separators; nullopt otherwise.
std::optional<float> ParseConstantFloat(std::string_view text);

}  // namespace Data::Model
