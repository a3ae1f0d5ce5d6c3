#pragma once
// Draws the UI's canvases over what the cameras drew: images (simple, nine-sliced, tiled and
// filled, radial fills included) and texts (through TextLayout), in hierarchy order under each
// canvas, canvases by sorting layer then order. World-space canvases are drawn through the
// main camera first; screen canvases last, over everything. Rectangular masks clip on the CPU.
// Sprite and material names resolve through Resources (an unknown sprite draws plain colour);
// the render system owns one and calls it at the end of every frame.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class RawImage;
class Material;
class Text;
class Texture;
class Transform;

class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();

    void Render(RenderBackend& backend, RenderStats& stats);

    // What the last Render built: draws (one per run of equal texture and material) and
    // triangles, over every canvas.
    int lastBatchCount() const { return lastBatches_; }
    int lastTriangleCount() const { return lastTriangles_; }

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color32 color;
    };
    struct Batch {
        const Material* material = nullptr;
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // Clipping in the draw space of the canvas being drawn (screen pixels for screen canvases).
    struct Clip {
        bool active = false;
        Rect rect;
    };

    void DrawCanvas(const Canvas& canvas, bool screenSpace);
    void Visit(const Transform& transform, const Canvas& group, Clip clip, bool groupRoot);
    void DrawImage(const Image& image, const Clip& clip);
    void DrawRawImage(const RawImage& image, const Clip& clip);
    void DrawText(const Text& text, const Clip& clip);
    void AddPolygon(const Material* material, const std::shared_ptr<Texture>& texture,
                    std::vector<Vertex> polygon, const Clip& clip);
    void AddQuad(const Material* material, const std::shared_ptr<Texture>& texture,
                 const Matrix4x4& toWorld, const Rect& local, const Vector4& uv,
                 const Color32& color, const Clip& clip);
    const Material* MaterialOf(const Graphic& graphic);
    std::shared_ptr<class Sprite> FindSprite(const std::string& name);
    void Submit(RenderBackend& backend, RenderStats& stats, RenderView& view,
                std::size_t firstBatch);

    std::shared_ptr<Material> defaultMaterial_;
    std::vector<Batch> batches_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<ShaderProperties>> textures_;
    bool screenSpace_ = true;
    std::set<std::string> missing_;
    int lastBatches_ = 0;
    int lastTriangles_ = 0;
};

}  // namespace engine
