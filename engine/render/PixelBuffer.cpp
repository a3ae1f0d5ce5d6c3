/*
 * Converts between pixel buffers that start at the bottom row and PNG files that start at the top,
 * flipping the rows in both directions. Encoding and decoding work on bytes in memory, and the
 * engine's file helpers do the disk access.
 */
#include "engine/render/PixelBuffer.h"

#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Adds to the string instead of replacing it, so output that arrives in several pieces stays whole
// and in order.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelBuffer& image) {
    // The encoder trusts the width and height it is given, so a short pixel array would be read
    // past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        Log::Error("WritePng: the image has no pixels or the wrong number of them");
        return false;
    }
    // Files store the top row first.
    const int stride = image.width * 4;
    const auto* bottomRow = reinterpret_cast<const unsigned char*>(image.pixels.data());
    std::string bytes;
    // Starting at the last row with a negative stride flips the image without a copy: for 2 by 3
    // pixels it begins at byte 16 and steps back 8 bytes a row.
    const int ok = stbi_write_png_to_func(
        Append, &bytes, image.width, image.height, 4,
        bottomRow + static_cast<std::size_t>(image.height - 1) * stride, -stride);
    if (!ok) {
        Log::Error("WritePng: could not encode " + path.string());
        return false;
    }
    return WriteFileAtomic(path, bytes);
}

std::optional<PixelBuffer> ReadPng(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        Log::Error("ReadPng: no file " + path.string());
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the four-byte steps below rely on.
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                              static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("ReadPng: " + path.string() + " is not a PNG image");
        return std::nullopt;
    }
    PixelBuffer image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // With a height of 3, y = 0 reads file row 2, the bottom one.
        const unsigned char* row = data + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + static_cast<std::size_t>(x) * 4;
            image.pixels[static_cast<std::size_t>(y) * width + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
    stbi_image_free(data);
    return image;
}

}  // namespace engine
