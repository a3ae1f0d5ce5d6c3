#pragma once
// What a screenshot run draws into: a hidden, fixed-size window for the GL context and an
// offscreen back end of the asked size.
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderBackend.h"

namespace app {

struct OffscreenTarget {
    // The window outlives the engine, whose renderer uses its context.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RenderBackend> backend;
};

// None, with the reason on stderr, without a display or a usable OpenGL.
std::optional<OffscreenTarget> OpenOffscreenTarget(const CommandLine& options);

}  // namespace app
