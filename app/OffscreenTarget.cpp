/*
 * Opens a hidden window first and then a back end on its GL context, handing both over together or
 * printing to stderr which of the two failed.
 */
#include "app/OffscreenTarget.h"

#include <cstdio>
#include <string>

#include "engine/render/GlRenderBackend.h"

namespace app {

std::optional<OffscreenTarget> OpenOffscreenTarget(const CommandLine& options) {
    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.gles = options.gles;
    settings.visible = false;
    settings.resizable = false;
    std::string why;
    OffscreenTarget target;
    target.window = engine::Window::Open(settings, &why);
    if (!target.window) {
        std::fprintf(stderr, "bikerace: --screenshot needs a display (try xvfb-run): %s\n",
                     why.c_str());
        return std::nullopt;
    }
    engine::GlBackendOptions backendOptions;
    backendOptions.offscreen = true;
    // Must follow the window's opening, whose GL context it needs; `why` is reused, since a failed
    // opening has already returned.
    target.backend = engine::CreateGlRenderBackend(backendOptions, &why);
    if (!target.backend) {
        std::fprintf(stderr, "bikerace: --screenshot needs OpenGL %s: %s\n",
                     options.gles ? "ES 3.0" : "3.3", why.c_str());
        // Leaving here destroys `target`, which closes the window already opened.
        return std::nullopt;
    }
    // Moved into the optional, as the unique_ptr members cannot be copied; the caller then owns
    // both.
    return target;
}

}  // namespace app
