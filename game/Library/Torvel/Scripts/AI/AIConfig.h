#pragma once
// The package AI's tuning records and the data assets that carry them. Speeds are m/s, distances
// metres, times seconds, angles degrees. An asset's kind tells a control which extra record it
// brings; a control given an asset of another kind drives with that record's defaults.
namespace Mek {

struct BaseAIConfig {
    float MaxSpeed = 80.0f;
    float MinSpeed = 6.0f;
    float SetSteerAngleMultiplayer = 2.0f;
    float OffsetToTargetPoint = 5.0f;
    float SpeedFactorToTargetPoint = 0.5f;
    float OffsetTurnPrediction = 11.0f;
    float SpeedFactorToTurnPrediction = 0.6f;
    // The bend angle at which the speed factor reaches 0.
    float LookAngleSppedFactor = 30.0f;
    float ReverseWaitTime = 2.0f;
    float ReverseTime = 2.0f;
    // Stuck again within this long of the last backing-out: the vehicle is reset instead.
    float BetweenReverseTimeForReset = 6.0f;
};

struct RaceAIConfig {
    // 0..1: how much of its own target speed the AI keeps close behind another vehicle.
    float Aggressiveness = 0.5f;
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    float ChangeHorizontalOffsetSpeed = 3.0f;
    float OffsetForMainHitPoints = 0.7f;
    float OffsetForMainHitDirections = 0.8f;
    float OffsetForAdditionalHitPoints = 1.2f;
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    float HitDellayTime = 0.5f;
};

struct PursuitAIConfig {
    // Layers 0, 8, 10, 11, 12, 13, 15 and 17.
    int ObstacleHitMask = 179457;
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150.0f;
    // Within this distance the target is noticed without a sight check.
    float VisibilityAreaIgnoreObstacle = 30.0f;
    float HitDellayTime = 5.0f;
};

class BaseAIConfigAsset {
public:
    virtual ~BaseAIConfigAsset() = default;
    BaseAIConfig AIConfig;
};

class RaceAIConfigAsset : public BaseAIConfigAsset {
public:
    Mek::RaceAIConfig RaceAIConfig;
};

class DriftAIConfigAsset : public BaseAIConfigAsset {
public:
    Mek::DriftAIConfig DriftAIConfig;
};

class PursuitAIConfigAsset : public BaseAIConfigAsset {
public:
    Mek::PursuitAIConfig PursuitAIConfig;
};

}  // namespace Mek
