/*
 * Holds the CPU side of textures: sizes, sampling modes and pixels, with an id and a version that
 * tell a back end what to upload and when. Filter, wrap and size changes bump the version at once,
 * while pixel writes wait for Apply, so many edits cost one upload. The destructor reports the id
 * to GpuResources, so that the GPU copy can be dropped as well.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    // Atomic, so textures made on several threads still get distinct ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextTextureId()) {}

Texture::~Texture() {
    GpuResources::ReleaseTexture(id_);
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode != filterMode_) {
        filterMode_ = mode;
        Touch();
    }
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (mode != wrapMode_) {
        wrapMode_ = mode;
        Touch();
    }
}

// Allocates from width_ and height_, which the base has already raised to at least 1; the raw
// arguments could be zero or negative.
Texture2D::Texture2D(int width, int height, bool mipChain)
    : Texture(width, height),
      pixels_(static_cast<std::size_t>(width_) * height_, Color32{255, 255, 255, 255}),
      mipChain_(mipChain) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D '" + name() + "': SetPixels32 was given " +
                   std::to_string(pixels.size()) + " pixels for a " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " texture");
        return false;
    }
    pixels_ = pixels;
    return true;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The old image is not kept or scaled: the whole texture turns white, and SetPixels32 then
    // expects the new count.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{255, 255, 255, 255});
    Touch();
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(1, 1, false);
        texture->SetName("white");
        return texture;
    }();
    return white;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(std::clamp(depthBits, 0, 32)) {
    SetWrapMode(TextureWrapMode::Clamp);
}

void RenderTexture::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    Touch();
}

}  // namespace engine
