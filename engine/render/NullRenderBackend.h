#pragma once
// The back end of tests and the headless runner: draws nothing, counts what it would draw.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    std::string_view name() const override { return "null"; }
    void BeginFrame(int, int) override {}
    void Render(const RenderView& view, RenderStats& stats) override;
    void EndFrame() override {}
};

}  // namespace engine
