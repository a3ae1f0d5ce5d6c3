#pragma once
// The keys of the constants sheet; each is read as an int.
#include <optional>
#include <string_view>

namespace Data::Model {

enum class GameConstant : int {
    InitialBikeID = 0,
    InitialCash = 1,
    InitialHelmetID = 2,
    InitialSuitID = 3,
    CashAdReward = 4,
    UnlockChallenge = 5,
    UnlockDailyReward = 6,
};

// The key of a constant row's key column text (its enumerator name); nullopt for other text.
std::optional<GameConstant> GameConstantFromName(std::string_view name);
std::string_view GameConstantName(GameConstant key);

}  // namespace Data::Model
