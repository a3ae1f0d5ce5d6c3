#pragma once
// Reads circuit files. Every member is checked (kind, range, waypoint spacing, branch ends); a
// faulty file gives no circuit and a message naming the file and each fault. Nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/JsonChecker.h"

// Limits a circuit must keep to.
namespace CircuitLimits {
inline constexpr int kMaxLevel = 999;
inline constexpr float kMinWidth = 6.0f;
inline constexpr float kMaxWidth = 30.0f;
// A collectible's place along the lap and its worth (seconds, points or nitrous).
inline constexpr float kMaxLapDistance = 100000.0f;
inline constexpr float kMaxCollectibleValue = 100000.0f;
inline constexpr float kMaxBank = 25.0f;
inline constexpr float kMaxCoordinate = 20000.0f;
inline constexpr float kMinWaypointGap = 2.0f;
inline constexpr float kMaxWaypointGap = 500.0f;
inline constexpr std::size_t kMinWaypoints = 4;
}  // namespace CircuitLimits

std::optional<Circuit> ReadCircuit(const engine::Json& root, JsonChecker& check);
// `source` names the text in the message ("content/circuits/harbour.json").
std::optional<Circuit> ParseCircuit(std::string_view text, std::string_view source,
                                    std::string& error);
std::optional<Circuit> LoadCircuitFile(const std::filesystem::path& path, std::string& error);
