/*
 * Keeps one process-wide state: the level table, the index of the current level and working copies
 * of its three values. Choosing a level or replacing the table runs Apply, which overwrites the
 * working copies. The single setters leave the table alone, so choosing the same level again
 * undoes them.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kSmallestLodBias = 0.01f;

// The values below the table repeat the "Medium" row, index 1, because Apply is not run for a
// fresh state.
struct QualityState {
    std::vector<QualityLevel> levels{
        {"Low", 0, 0.5f, 0},
        {"Medium", 1, 1.0f, 1},
        {"High", 1, 1.5f, 2},
    };
    int level = 1;
    int vSyncCount = 1;
    float lodBias = 1.0f;
    int pixelLightCount = 1;
};

QualityState& State() {
    static QualityState state;
    return state;
}

void Apply(QualityState& state, int index) {
    // Needs a non-empty table, which SetLevels ensures: with no levels the upper bound would be
    // -1, below the lower one. With three levels, index 7 gives 2 and -1 gives 0.
    state.level = std::clamp(index, 0, static_cast<int>(state.levels.size()) - 1);
    const QualityLevel& level = state.levels[static_cast<std::size_t>(state.level)];
    state.vSyncCount = std::clamp(level.vSyncCount, 0, 4);
    state.lodBias = std::max(level.lodBias, kSmallestLodBias);
    state.pixelLightCount = std::max(level.pixelLightCount, 0);
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    Apply(State(), index);
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> result;
    for (const QualityLevel& level : State().levels) {
        result.push_back(level.name);
    }
    return result;
}

int QualitySettings::levelCount() {
    return static_cast<int>(State().levels.size());
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    if (levels.empty()) {
        Log::Warning("QualitySettings: ignoring an empty list of quality levels");
        return;
    }
    auto& state = State();
    state.levels = std::move(levels);
    // Runs after the move so that the old index meets the new size: level 2 becomes 1 in a table
    // of two.
    Apply(state, state.level);
}

int QualitySettings::vSyncCount() {
    return State().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    State().vSyncCount = std::clamp(count, 0, 4);
}

float QualitySettings::lodBias() {
    return State().lodBias;
}
void QualitySettings::SetLodBias(float bias) {
    // NaN fails the comparison and falls back to the smallest bias too.
    State().lodBias = bias > kSmallestLodBias ? bias : kSmallestLodBias;
}

int QualitySettings::pixelLightCount() {
    return State().pixelLightCount;
}
void QualitySettings::SetPixelLightCount(int count) {
    State().pixelLightCount = std::max(count, 0);
}

void QualitySettings::ResetToDefaults() {
    // Brings back the built-in table too, not just the current values.
    State() = QualityState{};
}

}  // namespace engine
