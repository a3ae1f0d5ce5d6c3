#pragma once
// Stand-ins for two records of the kit's race data (start modes, recommend zones) until the kit's
// own types land; kept in their own namespace so they can never clash with them. Nothing else
// may be added here.
namespace VOXA::pending {

enum class RaceStartMode { StandingStart = 0, RollingStart = 1 };

// Bit i of RecommendZone::type stands for value i.
enum class RecommendZoneType {
    BrakeSuggestion = 0,
    TurnLeftSuggestion = 1,
    TurnRightSuggestion = 2
};

struct RecommendZone {
    float startDistance = 0.0f;  // metres along the lap
    float endDistance = 0.0f;
    int type = 0;  // bit set of RecommendZoneType
};

}  // namespace VOXA::pending
