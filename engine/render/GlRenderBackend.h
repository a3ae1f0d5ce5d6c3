#pragma once
// The OpenGL back end: draws the render system's views with OpenGL 3.3 core or OpenGL ES 3.0,
// whichever the current context is (the shaders keep to what both offer), entry points loaded
// through libepoxy. It needs a current
// context when made and for its whole life (the platform window makes one) and must be
// destroyed before that context. Offscreen, the "screen" is a framebuffer of the size the
// frame asks for (screenshots), whatever the window's size.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

struct GlBackendOptions {
    bool offscreen = false;
};

// Null, with the reason in error, when the current context cannot run the back end.
std::unique_ptr<RenderBackend> CreateGlRenderBackend(const GlBackendOptions& options,
                                                     std::string* error = nullptr);

}  // namespace engine
