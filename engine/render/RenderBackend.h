#pragma once
// What draws a render system's views: the null back end (tests, headless) counts draws and
// keeps nothing else; the OpenGL back end draws them. The render system calls BeginFrame,
// Render once per camera, then EndFrame. A back end never calls back into game code.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderView.h"

namespace engine {

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // every draw the back end issued: scene, shadows, sky
    int shadowDrawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view name() const = 0;
    // The screen (window) size in pixels for this frame.
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void Render(const RenderView& view, RenderStats& stats) = 0;
    virtual void EndFrame() = 0;
    // Waits until the GPU has drawn everything asked for (benchmarks, screenshots).
    virtual void Finish() {}
    // The screen's pixels, bottom row first; false when the back end keeps none.
    virtual bool ReadScreenPixels(std::vector<Color32>& pixels, int& width, int& height) {
        (void)pixels;
        (void)width;
        (void)height;
        return false;
    }
};

}  // namespace engine
