#pragma once
// The level builder's preview window: the levels asked for, from a folder of templates, each
// dressed as the game dresses it under its sky, shown one at a time by the Test component
// (Left and Right change the level), with a CameraFollow camera behind a stand-in rider that
// runs round the racing line. When no window can open it says so and fails, as the game does;
// `headless` runs the same scene on the null renderer (for checks without a display).
#include <filesystem>
#include <iosfwd>
#include <vector>

struct LevelPreviewOptions {
    std::filesystem::path folder;
    std::vector<int> levels;
    int frames = 0;  // 0: until the window closes (a headless run takes 60)
    bool headless = false;
};

// 0 shown; 1 a level is not in the folder or no window could open.
int RunLevelPreview(const LevelPreviewOptions& options, std::ostream& out, std::ostream& err);
