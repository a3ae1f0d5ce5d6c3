#pragma once
// An 8-bit RGBA picture in memory, bottom row first (as OpenGL reads pixels), and its PNG
// file form: screenshots are written with it, tests read them back.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, bottom row first

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Written atomically (a temporary file renamed into place); false, with a log line, on failure.
bool WritePng(const std::filesystem::path& path, const PixelBuffer& image);
// Nullopt, with a log line, when the file is missing or not a PNG.
std::optional<PixelBuffer> ReadPng(const std::filesystem::path& path);

}  // namespace engine
