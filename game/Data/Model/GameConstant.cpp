/*
 * Translates constant keys to and from their sheet text through one table, searched from the front
 * in both directions.
 */
#include "game/Data/Model/GameConstant.h"

#include <array>
#include <utility>

namespace Data::Model {
namespace {

// A new enumerator needs an entry here and a larger array size; without one its rows are not
// recognised by name and its name reads "?".
constexpr std::array<std::pair<GameConstant, std::string_view>, 7> kNames{{
    {GameConstant::InitialBikeID, "InitialBikeID"},
    {GameConstant::InitialCash, "InitialCash"},
    {GameConstant::InitialHelmetID, "InitialHelmetID"},
    {GameConstant::InitialSuitID, "InitialSuitID"},
    {GameConstant::CashAdReward, "CashAdReward"},
    {GameConstant::UnlockChallenge, "UnlockChallenge"},
    {GameConstant::UnlockDailyReward, "UnlockDailyReward"},
}};

}  // namespace

// The match is exact, so case and surrounding blanks count.
std::optional<GameConstant> GameConstantFromName(std::string_view name) {
    for (const auto& [key, text] : kNames) {
        if (text == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string_view GameConstantName(GameConstant key) {
    for (const auto& [candidate, text] : kNames) {
        if (candidate == key) {
            return text;
        }
    }
    return "?";
}

}  // namespace Data::Model
