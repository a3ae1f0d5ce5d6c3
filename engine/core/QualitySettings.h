#pragma once
// The graphics quality levels and the current level's values as plain values: the renderer
// reads vSyncCount, lodBias and pixelLightCount; settings screens list the level names.
// Choosing a level applies that level's values; the single setters then adjust them until the
// next level change. Main thread only.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    int vSyncCount = 1;
    float lodBias = 1.0f;
    int pixelLightCount = 1;
};

class QualitySettings {
public:
    // Levels "Low", "Medium", "High"; "Medium" is current until set.
    static int GetQualityLevel();
    // Clamped into the levels. Every change here is cheap, so applyExpensiveChanges only
    // exists for callers that name it.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::vector<std::string> names();
    static int levelCount();
    // Replaces the level table (an empty table is refused with a warning) and re-applies
    // the current level, clamped into the new table.
    static void SetLevels(std::vector<QualityLevel> levels);

    // 0 (off) to 4 frames per buffer swap; clamped.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Scales the distances at which detail levels switch; kept above zero.
    static float lodBias();
    static void SetLodBias(float bias);
    // Lights drawn per pixel for an object; never negative.
    static int pixelLightCount();
    static void SetPixelLightCount(int count);

    static void ResetToDefaults();
};

}  // namespace engine
