/*
 * Walks a view's shadow casters, opaque items, sky and transparent items, adding to the draw and
 * triangle counts without drawing.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Mesh.h"

namespace engine {

void NullRenderBackend::Render(const RenderView& view, RenderStats& stats) {
    auto count = [&stats](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(item.mesh->GetTriangles(item.submesh).size() / 3);
        }
    };
    if (view.shadows.enabled) {
        count(view.shadows.casters);
        // The lambda has already put these in drawCalls: 3 casters and 5 opaque items give 8
        // draws, 3 of them shadows.
        stats.shadowDrawCalls += static_cast<int>(view.shadows.casters.size());
    }
    count(view.opaque);
    if (view.clearFlags == CameraClearFlags::Skybox && view.skybox) {
        ++stats.drawCalls;
    }
    count(view.transparent);
}

}  // namespace engine
