#pragma once
// Names of the upgradable stats as the log lines and captions write them.
#include <string>

#include "game/Data/Model/UpgradeBikeType.h"

inline std::string UpgradeBikeTypeName(UpgradeBikeType type) {
    switch (type) {
        case UpgradeBikeType::MaxSpeed:
            return "MaxSpeed";
        case UpgradeBikeType::Acceleration:
            return "Acceleration";
        case UpgradeBikeType::Handling:
            return "Handling";
        case UpgradeBikeType::Brake:
            return "Brake";
    }
    return "Unknown";
}

inline constexpr int kMaxUpgradeLevel = 5;
