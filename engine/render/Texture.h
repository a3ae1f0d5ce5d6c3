#pragma once
// Images the renderer samples: Texture2D holds 8-bit RGBA pixels made or edited at run time,
// RenderTexture is a target a camera draws into (and a material can then sample). Textures are
// shared through std::shared_ptr; GPU copies are the back end's business, refreshed when the
// texture's version changes and dropped when the texture dies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);

    // Unique in the run; back ends key their copies on it.
    std::uint64_t id() const { return id_; }
    // Bumped by every change a back end must upload again.
    std::uint64_t version() const { return version_; }

protected:
    Texture(int width, int height);
    void Touch() { ++version_; }
    int width_;
    int height_;

private:
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

class Texture2D final : public Texture {
public:
    // Sizes below 1 are raised to 1. Starts opaque white.
    Texture2D(int width, int height, bool mipChain = true);

    bool mipChain() const { return mipChain_; }
    Color32 GetPixel(int x, int y) const;               // clamped to the edges
    void SetPixel(int x, int y, const Color32& color);  // outside is ignored
    // Row by row from the bottom; a wrong count is refused with an error.
    bool SetPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Pixel edits reach the GPU copy only after Apply.
    void Apply() { Touch(); }
    void Resize(int width, int height);

    // A shared 1x1 opaque white texture, what an unset texture slot samples.
    static const std::shared_ptr<Texture2D>& whiteTexture();

private:
    std::vector<Color32> pixels_;
    bool mipChain_;
};

class RenderTexture final : public Texture {
public:
    // depthBits 0 gives no depth buffer; 16, 24 or 32 give one.
    RenderTexture(int width, int height, int depthBits = 24);

    int depth() const { return depthBits_; }
    // Changing the size drops the back end's copy; the next render makes it anew.
    void SetSize(int width, int height);

private:
    int depthBits_;
};

}  // namespace engine
