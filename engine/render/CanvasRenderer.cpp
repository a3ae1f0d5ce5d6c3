/*
 * Turns the UI canvases into batches of textured, coloured triangles and hands them to the render
 * backend. Render picks and sorts the canvases, and DrawCanvas walks each one's object tree
 * through Visit. The draw methods there reduce images and text to convex polygons, which
 * AddPolygon clips and appends to batches_; Submit then copies the batches into reusable meshes.
 * World-space canvases go first, seen through a camera, then the screen ones in pixel coordinates.
 * Painting order is the order of the polygons, so the order of the calls decides what covers what.
 */
#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Radial fills follow their arc in steps no larger than this (degrees).
constexpr float kArcStep = 6.0f;
// Tiled images stop repeating past this many tiles a side.
constexpr int kMostTiles = 64;

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The axis-aligned box in draw space round a local rectangle of a transform.
Rect WorldBox(const Transform& transform, const Rect& local) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    // Starting from the infinities lets the first corner set both bounds. All four corners are
    // needed because of rotation: a 2x2 square turned by 45 degrees has a box about 2.83 wide.
    Vector2 low{Mathf::Infinity}, high{-Mathf::Infinity};
    for (const Vector2& corner : {local.min(), local.max(), Vector2{local.xMin(), local.yMax()},
                                  Vector2{local.xMax(), local.yMin()}}) {
        const Vector3 p = Mat4::MultiplyPoint3x4(m, Vector3{corner, 0.0f});
        low = glm::min(low, Vector2{p});
        high = glm::max(high, Vector2{p});
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

// Fractions of the rectangle from its bottom left, so the upper anchors have y 1. A value outside
// the enum falls back to upper left.
Vector2 AnchorOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
            return {0.0f, 1.0f};
        case TextAnchor::UpperCenter:
            return {0.5f, 1.0f};
        case TextAnchor::UpperRight:
            return {1.0f, 1.0f};
        case TextAnchor::MiddleLeft:
            return {0.0f, 0.5f};
        case TextAnchor::MiddleCenter:
            return {0.5f, 0.5f};
        case TextAnchor::MiddleRight:
            return {1.0f, 0.5f};
        case TextAnchor::LowerLeft:
            return {0.0f, 0.0f};
        case TextAnchor::LowerCenter:
            return {0.5f, 0.0f};
        case TextAnchor::LowerRight:
            return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// What a graphic's own colour does not carry: the transition tint and the groups' alpha.
Color Tint(const Graphic& graphic) {
    Color tint = graphic.crossFadeColor();
    tint.a *= CanvasGroup::Combined(graphic.gameObject()).alpha;
    return tint;
}

// A vertex while it is being cut. Colour is held as floats so that it can be interpolated at each
// edge without rounding back to Color32 in between.
struct ClipVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

// Sutherland-Hodgman against one edge of the clip rectangle (axis 0 x, 1 y; keep >= or <=).
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& in, int axis, float limit,
                                 bool keepAbove) {
    // Empty input gives empty output, so the four edge passes can be chained even after one has
    // removed everything.
    std::vector<ClipVertex> out;
    const auto inside = [&](const ClipVertex& v) {
        return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit;
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const ClipVertex& a = in[i];
        // The modulo joins the last vertex to the first, closing the polygon.
        const ClipVertex& b = in[(i + 1) % in.size()];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) {
            out.push_back(a);
        }
        if (aIn != bIn) {
            // Reached only when the ends lie on different sides, so the divisor is not zero. From
            // x -2 to x 6 with the limit at 0, t is 2 / 8 = 0.25, and position, uv and colour are
            // all taken a quarter of the way along.
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
                           a.color + (b.color - a.color) * t});
        }
    }
    return out;
}

}  // namespace

CanvasRenderer::CanvasRenderer()
    : defaultMaterial_(std::make_shared<Material>("UI", "Default-UI")) {}

CanvasRenderer::~CanvasRenderer() = default;

// Gives a plain pointer that owns nothing and is never null: an unnamed or unknown material falls
// back to the default one, which lives as long as the renderer.
const Material* CanvasRenderer::MaterialOf(const Graphic& graphic) {
    if (graphic.material().empty()) {
        return defaultMaterial_.get();
    }
    if (auto material = Resources::Load<Material>(graphic.material())) {
        // Resources keeps the instance alive for as long as the registration stands.
        return material.get();
    }
    // insert reports true only for a name not yet in the set, so a missing material does not log
    // on every frame. The prefix keeps material and sprite names apart in the shared set.
    if (missing_.insert("material:" + graphic.material()).second) {
        Log::Warning("UI: no material '" + graphic.material() + "'; drawing with the default one");
    }
    return defaultMaterial_.get();
}

// An empty name means no sprite was asked for, so it returns null without a warning. Callers take
// null as a cue to draw with the white texture.
std::shared_ptr<Sprite> CanvasRenderer::FindSprite(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    if (auto sprite = Resources::Load<Sprite>(name)) {
        return sprite;
    }
    if (missing_.insert("sprite:" + name).second) {
        Log::Warning("UI: no sprite '" + name + "'; drawing its colour only");
    }
    return nullptr;
}

// Takes a convex polygon already in draw space. It must be convex because the result, cut or not,
// is split into a fan from its first vertex.
void CanvasRenderer::AddPolygon(const Material* material, const std::shared_ptr<Texture>& texture,
                                std::vector<Vertex> polygon, const Clip& clip) {
    if (polygon.size() < 3) {
        return;
    }
    if (clip.active) {
        // The clip rectangle is convex, so a polygon with all its vertices inside lies wholly
        // inside and skips the cutting.
        bool allInside = true;
        for (const Vertex& v : polygon) {
            allInside = allInside && clip.rect.Contains(Vector2{v.position});
        }
        if (!allInside) {
            std::vector<ClipVertex> clipped;
            for (const Vertex& v : polygon) {
                const Color c(v.color);
                clipped.push_back({v.position, v.uv, Vector4{c.r, c.g, c.b, c.a}});
            }
            // Each pass cuts the result of the one before. A convex polygon gains at most one
            // vertex per edge, so a quad ends with no more than eight.
            clipped = ClipEdge(clipped, 0, clip.rect.xMin(), true);
            clipped = ClipEdge(clipped, 0, clip.rect.xMax(), false);
            clipped = ClipEdge(clipped, 1, clip.rect.yMin(), true);
            clipped = ClipEdge(clipped, 1, clip.rect.yMax(), false);
            polygon.clear();
            for (const ClipVertex& v : clipped) {
                polygon.push_back(
                    {v.position, v.uv, Color32(Color{v.color.x, v.color.y, v.color.z, v.color.w})});
            }
            // Cut away entirely, or down to a point or line.
            if (polygon.size() < 3) {
                return;
            }
        }
    }
    // Only the last batch can be extended; joining an earlier one would paint this polygon beneath
    // those added since. Textures in the order A, B, A therefore make three batches.
    if (batches_.empty() || batches_.back().material != material ||
        batches_.back().texture != texture) {
        batches_.push_back(Batch{material, texture, {}, {}});
    }
    Batch& batch = batches_.back();
    // Read before the insert, since the indices of this polygon count from the vertices already in
    // the batch.
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // A fan; the UI shader draws both faces, so winding does not matter.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        // A quad gives two triangles: with base 4 they are 4, 5, 6 and 4, 6, 7.
        batch.indices.insert(batch.indices.end(), {base, base + i, base + i + 1});
    }
}

// uv holds an origin and a size, not two corners. The quad's corners are transformed one by one,
// so a rotated or scaled rectangle keeps its shape.
void CanvasRenderer::AddQuad(const Material* material, const std::shared_ptr<Texture>& texture,
                             const Matrix4x4& toWorld, const Rect& local, const Vector4& uv,
                             const Color32& color, const Clip& clip) {
    if (local.width == 0.0f || local.height == 0.0f) {
        return;
    }
    auto at = [&](float x, float y) {
        return Mat4::MultiplyPoint3x4(toWorld, Vector3{x, y, 0.0f});
    };
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.z, v1 = uv.y + uv.w;
    AddPolygon(material, texture,
               {{at(local.xMin(), local.yMin()), {u0, v0}, color},
                {at(local.xMin(), local.yMax()), {u0, v1}, color},
                {at(local.xMax(), local.yMax()), {u1, v1}, color},
                {at(local.xMax(), local.yMin()), {u1, v0}, color}},
               clip);
}

void CanvasRenderer::DrawRawImage(const RawImage& image, const Clip& clip) {
    const Color32 color(image.finalColor());
    // Tested after the conversion to Color32, so an alpha that rounds down to nothing is skipped
    // as well.
    if (color.a == 0) {
        return;
    }
    // The name is looked up as a sprite, but only its texture is used: uvRect applies to the whole
    // texture, not to the sprite's part of it.
    const std::shared_ptr<Sprite> sprite = FindSprite(image.texture());
    const std::shared_ptr<Texture> texture = sprite ? sprite->texture() : Texture2D::whiteTexture();
    const Rect& uv = image.uvRect();
    AddQuad(MaterialOf(image), texture, image.transform().localToWorldMatrix(),
            image.rectTransform().rect(), Vector4{uv.x, uv.y, uv.width, uv.height}, color, clip);
}

// Simple, sliced and tiled images are finished inside the switch. Filled ones leave it and
// continue below, with straight fills handled before the radial ones.
void CanvasRenderer::DrawImage(const Image& image, const Clip& clip) {
    const Rect rect = image.drawRect();
    const Matrix4x4 toWorld = image.transform().localToWorldMatrix();
    const Color32 color(image.finalColor());
    if (color.a == 0) {
        return;
    }
    const Material* material = MaterialOf(image);
    const std::shared_ptr<Sprite> sprite = FindSprite(image.activeSprite());
    const std::shared_ptr<Texture> texture = sprite ? sprite->texture() : Texture2D::whiteTexture();
    const Vector4 uv = sprite ? sprite->uvRect() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    // Border and tile sizes are divided by this, so it is kept above zero.
    const float multiplier = std::max(image.pixelsPerUnitMultiplier(), 1e-3f);

    switch (image.type()) {
        case Image::Type::Simple:
            AddQuad(material, texture, toWorld, rect, uv, color, clip);
            return;
        case Image::Type::Sliced: {
            // The border is ordered left, bottom, right, top. A missing sprite counts as
            // borderless and returns early, so the code after that can use sprite freely.
            const Vector4 border = sprite ? sprite->border() : Vector4{0.0f};
            if (border == Vector4{0.0f}) {
                AddQuad(material, texture, toWorld, rect, uv, color, clip);
                return;
            }
            // Borders keep their pixel size (shrunk together when the rectangle is smaller).
            float left = border.x / multiplier, bottom = border.y / multiplier;
            float right = border.z / multiplier, top = border.w / multiplier;
            // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each, and the middle
            // column closes up. Without this the columns would overlap.
            const float fitX =
                left + right > std::abs(rect.width) ? std::abs(rect.width) / (left + right) : 1.0f;
            const float fitY = bottom + top > std::abs(rect.height)
                                   ? std::abs(rect.height) / (bottom + top)
                                   : 1.0f;
            left *= fitX;
            right *= fitX;
            bottom *= fitY;
            top *= fitY;
            const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
            const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
            const ViewportRect& r = sprite->rect();
            const float tw = static_cast<float>(texture->width()),
                        th = static_cast<float>(texture->height());
            // Texture positions use the border's own pixels, not the shrunk sizes, so a squeezed
            // corner still shows its whole picture. Entry i here belongs to entry i of xs.
            const float us[4] = {r.x / tw, (r.x + border.x) / tw, (r.x + r.width - border.z) / tw,
                                 (r.x + r.width) / tw};
            const float vs[4] = {r.y / th, (r.y + border.y) / th, (r.y + r.height - border.w) / th,
                                 (r.y + r.height) / th};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // The middle cell alone is optional, which leaves a hollow frame.
                    if (i == 1 && j == 1 && !image.fillCenter()) {
                        continue;
                    }
                    AddQuad(material, texture, toWorld,
                            Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                            {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color, clip);
                }
            }
            return;
        }
        case Image::Type::Tiled: {
            // Without a sprite of some size there is no tile to repeat, and the counts below would
            // divide by zero.
            if (!sprite || sprite->rect().width <= 0.0f || sprite->rect().height <= 0.0f) {
                AddQuad(material, texture, toWorld, rect, uv, color, clip);
                return;
            }
            const float tileW = sprite->rect().width / multiplier;
            const float tileH = sprite->rect().height / multiplier;
            // A width of 250 with tiles of 100 rounds up to three columns. The cap keeps a tiny
            // tile in a large rectangle from producing a flood of quads; what lies past it stays
            // undrawn.
            const int across =
                std::min(kMostTiles, static_cast<int>(std::ceil(std::abs(rect.width) / tileW)));
            const int down =
                std::min(kMostTiles, static_cast<int>(std::ceil(std::abs(rect.height) / tileH)));
            for (int j = 0; j < down; ++j) {
                for (int i = 0; i < across; ++i) {
                    const float x0 = rect.xMin() + static_cast<float>(i) * tileW;
                    const float y0 = rect.yMin() + static_cast<float>(j) * tileH;
                    // The last column and row are cut to what is left, 50 of 100 in that example,
                    // and the uv size is cut by the same share so that the picture is cropped, not
                    // squeezed.
                    const float w = std::min(tileW, rect.xMax() - x0),
                                h = std::min(tileH, rect.yMax() - y0);
                    AddQuad(material, texture, toWorld, {x0, y0, w, h},
                            {uv.x, uv.y, uv.z * w / tileW, uv.w * h / tileH}, color, clip);
                }
            }
            return;
        }
        case Image::Type::Filled:
            break;
    }
    const float amount = image.fillAmount();
    if (amount <= 0.0f) {
        return;
    }
    if (image.fillMethod() == Image::FillMethod::Horizontal ||
        image.fillMethod() == Image::FillMethod::Vertical) {
        Rect part = rect;
        Vector4 partUv = uv;
        // Origin 1 fills from the right or the top. At an amount of 0.25 a width of 200 shows 50
        // units, starting 150 from the left edge, with the uv moved along to match.
        const bool fromEnd = image.fillOrigin() == 1;
        if (image.fillMethod() == Image::FillMethod::Horizontal) {
            part.width = rect.width * amount;
            partUv.z = uv.z * amount;
            if (fromEnd) {
                part.x = rect.xMax() - part.width;
                partUv.x = uv.x + uv.z - partUv.z;
            }
        } else {
            part.height = rect.height * amount;
            partUv.w = uv.w * amount;
            if (fromEnd) {
                part.y = rect.yMax() - part.height;
                partUv.y = uv.y + uv.w - partUv.w;
            }
        }
        AddQuad(material, texture, toWorld, part, partUv, color, clip);
        return;
    }
    // Radial: a fan from the centre (360), an edge's middle (180) or a corner (90), sweeping
    // clockwise or not from the origin side, cut by the rectangle.
    Vector2 centre = rect.center();
    float start = 0.0f;  // degrees, 0 pointing up, growing clockwise
    float sweep = 360.0f;
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
        // Origins 0 to 3 start at the bottom, right, top and left. The mask keeps the index within
        // the table whatever the stored value.
        case Image::FillMethod::Radial360:
            start = std::array<float, 4>{180.0f, 90.0f, 0.0f,
                                         270.0f}[static_cast<std::size_t>(origin & 3)];
            break;
        case Image::FillMethod::Radial180: {
            const std::array<Vector2, 4> edges{
                Vector2{rect.center().x, rect.yMin()}, Vector2{rect.xMin(), rect.center().y},
                Vector2{rect.center().x, rect.yMax()}, Vector2{rect.xMax(), rect.center().y}};
            centre = edges[static_cast<std::size_t>(origin & 3)];
            start = std::array<float, 4>{270.0f, 180.0f, 90.0f,
                                         0.0f}[static_cast<std::size_t>(origin & 3)];
            sweep = 180.0f;
            break;
        }
        // Quarter fills: the centre is a corner, counted clockwise from the bottom left, and each
        // start angle is chosen so that the 90 degree arc opens into the rectangle. From the
        // bottom left it runs from up (0) to right (90).
        default: {
            const std::array<Vector2, 4> corners{rect.min(), Vector2{rect.xMin(), rect.yMax()},
                                                 rect.max(), Vector2{rect.xMax(), rect.yMin()}};
            centre = corners[static_cast<std::size_t>(origin & 3)];
            start = std::array<float, 4>{0.0f, 90.0f, 180.0f,
                                         270.0f}[static_cast<std::size_t>(origin & 3)];
            sweep = 90.0f;
            break;
        }
    }
    const float direction = image.fillClockwise() ? 1.0f : -1.0f;
    // A half-filled quarter from the bottom left then runs from 90 back to 45 degrees instead of
    // from 0 to 45.
    if (!image.fillClockwise()) {
        start += sweep;  // counter-clockwise runs from the other end of the arc
    }
    // More than the rectangle's diagonal, so the edge tests below always find something nearer.
    const float reach = 2.0f * (std::abs(rect.width) + std::abs(rect.height));
    // Half of a full circle is 180 degrees, or 30 steps. A very small fill still gets one step and
    // so one triangle.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep * amount / kArcStep)));
    // Maps a point by its place in the full rectangle, so the fill uncovers a picture that stands
    // still. A side without length maps to the start of the uv range.
    auto uvAt = [&](const Vector2& p) {
        const float s = rect.width != 0.0f ? (p.x - rect.xMin()) / rect.width : 0.0f;
        const float t = rect.height != 0.0f ? (p.y - rect.yMin()) / rect.height : 0.0f;
        return Vector2{uv.x + uv.z * s, uv.y + uv.w * t};
    };
    std::vector<Vertex> fan;
    fan.push_back({Mat4::MultiplyPoint3x4(toWorld, Vector3{centre, 0.0f}), uvAt(centre), color});
    for (int i = 0; i <= steps; ++i) {
        const float angle = (start + direction * sweep * amount * static_cast<float>(i) /
                                         static_cast<float>(steps)) *
                            Mathf::Deg2Rad;
        // Sine for x and cosine for y make 0 degrees point up and angles grow clockwise.
        const Vector2 out{std::sin(angle), std::cos(angle)};
        // Where the ray from the centre leaves the rectangle.
        float t = reach;
        // The nearest edge ahead of the ray wins. The threshold matters for rays along an edge:
        // the cosine of 90 degrees comes out as a tiny negative number, and without it a ray along
        // the bottom from a corner would be stopped at distance 0.
        if (out.x > 1e-6f)
            t = std::min(t, (rect.xMax() - centre.x) / out.x);
        if (out.x < -1e-6f)
            t = std::min(t, (rect.xMin() - centre.x) / out.x);
        if (out.y > 1e-6f)
            t = std::min(t, (rect.yMax() - centre.y) / out.y);
        if (out.y < -1e-6f)
            t = std::min(t, (rect.yMin() - centre.y) / out.y);
        const Vector2 p = centre + out * std::max(t, 0.0f);
        fan.push_back({Mat4::MultiplyPoint3x4(toWorld, Vector3{p, 0.0f}), uvAt(p), color});
    }
    // Fans through the rectangle's corners stay inside it: split into triangles from the centre.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        // Passed on triangle by triangle because a fan wider than 180 degrees is not convex, which
        // AddPolygon requires.
        AddPolygon(material, texture, {fan[0], fan[i], fan[i + 1]}, clip);
    }
}

void CanvasRenderer::DrawText(const Text& text, const Clip& clip) {
    const RectTransform& rectTransform = text.rectTransform();
    const Rect rect = rectTransform.rect();
    const std::vector<TextRun>& source = text.runs();
    if (source.empty()) {
        return;
    }
    const bool wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    std::vector<TextRun> fitted;
    if (text.resizeTextForBestFit()) {
        // The largest size in the range at which the text fits its rectangle.
        const float base = static_cast<float>(std::max(text.fontSize(), 1));
        // Scales each run by the same factor, so runs with their own size keep their proportion:
        // with a font size of 20, trying 40 turns a run of 30 into 60.
        auto scaled = [&](float size) {
            std::vector<TextRun> out = source;
            for (TextRun& run : out) {
                run.style.size *= size / base;
            }
            return out;
        };
        // Stands when no size fits, so the text is then drawn at the minimum and may overflow.
        int best = text.resizeTextMinSize();
        // Goes down in whole sizes and stops at the first that fits. Each try measures the full
        // text, so a wide range costs more.
        for (int size = text.resizeTextMaxSize(); size >= text.resizeTextMinSize(); --size) {
            const Vector2 need = MeasureText(scaled(static_cast<float>(size)), text.font(),
                                             text.lineSpacing(), wrap ? rect.width : 0.0f);
            // The small allowance keeps rounding from rejecting a size that fits exactly.
            if (need.x <= rect.width + 1e-3f && need.y <= rect.height + 1e-3f) {
                best = size;
                break;
            }
        }
        fitted = scaled(static_cast<float>(best));
    }
    // Only a best-fit text lays out a scaled copy of its runs.
    const std::vector<TextRun>& runs = fitted.empty() ? source : fitted;
    TextLayoutSettings settings;
    settings.font = text.font();
    settings.lineSpacing = text.lineSpacing();
    settings.alignment = AnchorOf(text.alignment());
    settings.wrap = wrap;
    settings.truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
    // On screen canvases a draw unit is a pixel, so the world scale says how many pixels one local
    // unit covers; abs copes with mirrored text. World canvases have no such fixed relation and
    // use a constant.
    settings.pixelsPerUnit = screenSpace_ ? std::abs(text.transform().lossyScale().x) : 2.0f;
    const TextLayoutResult layout = LayOutText(runs, settings, rect);
    const Matrix4x4 toWorld = text.transform().localToWorldMatrix();
    // Colour comes from each glyph here, so the fade tint and group alpha are multiplied in
    // separately, where the image methods take finalColor.
    const Color tint = Tint(text);
    const Material* material = MaterialOf(text);
    for (const LaidOutGlyph& glyph : layout.glyphs) {
        const Color32 color(glyph.color * tint);
        // Italics lean forward a fifth of the height above the baseline.
        const float lean = glyph.italic ? 0.2f : 0.0f;
        // The shift grows with the distance from the baseline: 10 units above moves 2 to the
        // right, and parts below it move left. The baseline itself stays put, so spacing is
        // unchanged.
        auto at = [&](float x, float y) {
            return Mat4::MultiplyPoint3x4(toWorld,
                                          Vector3{x + (y - glyph.baseline) * lean, y, 0.0f});
        };
        AddPolygon(material, glyph.texture,
                   {{at(glyph.min.x, glyph.min.y), {glyph.uvMin.x, glyph.uvMin.y}, color},
                    {at(glyph.min.x, glyph.max.y), {glyph.uvMin.x, glyph.uvMax.y}, color},
                    {at(glyph.max.x, glyph.max.y), {glyph.uvMax.x, glyph.uvMax.y}, color},
                    {at(glyph.max.x, glyph.min.y), {glyph.uvMax.x, glyph.uvMin.y}, color}},
                   clip);
    }
    // Added after all the glyphs, so inline sprites paint over text they overlap. One that cannot
    // be found shows as a plain tinted box.
    for (const LaidOutSprite& inline_ : layout.sprites) {
        const std::shared_ptr<Sprite> sprite = FindSprite(inline_.sprite);
        const std::shared_ptr<Texture> texture =
            sprite ? sprite->texture() : Texture2D::whiteTexture();
        AddQuad(material, texture, toWorld,
                Rect::MinMax(inline_.min.x, inline_.min.y, inline_.max.x, inline_.max.y),
                sprite ? sprite->uvRect() : Vector4{0, 0, 1, 1}, Color32(inline_.color * tint),
                clip);
    }
}

// Draws an object's own graphics, then its children in sibling order, so children cover parents
// and later siblings cover earlier ones. clip is passed by value, so what a mask narrows applies
// to its own subtree and not to its siblings. groupRoot marks the canvas the walk started from.
void CanvasRenderer::Visit(const Transform& transform, const Canvas& group, Clip clip,
                           bool groupRoot) {
    const GameObject& object = transform.gameObject();
    // Leaves out the whole subtree. activeSelf is enough because the starting canvas is active in
    // its hierarchy and each parent has been checked on the way down.
    if (!object.activeSelf()) {
        return;
    }
    if (!groupRoot) {
        // A nested canvas with its own sorting draws in its own turn.
        if (const auto* nested = object.GetComponent<Canvas>();
            nested && nested->enabled() && nested->overrideSorting()) {
            // Render has this canvas in its own list, so going on here would draw it twice. The
            // root of the walk is exempt, or such a canvas would never draw.
            return;
        }
    }
    const Mask* mask = object.GetComponent<Mask>();
    const bool maskActive = mask && mask->isActiveAndEnabled();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        // A mask may hide its own graphic and still clip its children below.
        if (!graphic->isActiveAndEnabled() || (maskActive && !mask->showMaskGraphic())) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(*image, clip);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawText(*text, clip);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            DrawRawImage(*raw, clip);
        }
    }
    const RectTransform* rect = RectTransform::Of(object);
    // Clip boxes are axis-aligned in draw space, which matches the pixels of a screen canvas;
    // world canvases are drawn without clipping. The own graphics above were drawn with the outer
    // clip, so a mask limits only its children.
    if (screenSpace_ && rect) {
        Clip inner = clip;
        if (const auto* rectMask = object.GetComponent<RectMask2D>();
            rectMask && rectMask->isActiveAndEnabled()) {
            const Rect box = WorldBox(transform, rectMask->clipRect());
            // Nested masks can only narrow the area. Both kinds clip to a box, so a rotated mask
            // cuts along its bounding box.
            inner.rect = inner.active ? Intersect(inner.rect, box) : box;
            inner.active = true;
        }
        if (maskActive) {
            const Rect box = WorldBox(transform, rect->rect());
            inner.rect = inner.active ? Intersect(inner.rect, box) : box;
            inner.active = true;
        }
        clip = inner;
    }
    for (int i = 0; i < transform.childCount(); ++i) {
        Visit(transform.GetChild(i), group, clip, false);
    }
}

void CanvasRenderer::DrawCanvas(const Canvas& canvas, bool screenSpace) {
    // Must be set before the walk: Visit reads it for clipping and DrawText for its resolution.
    screenSpace_ = screenSpace;
    Visit(canvas.transform(), canvas, Clip{}, true);
}

// Draws the batches from firstBatch to the end with one view. Meshes and texture overrides are
// matched to batches by index and reused on later frames, so only a new highest batch count
// creates more.
void CanvasRenderer::Submit(RenderBackend& backend, RenderStats& stats, RenderView& view,
                            std::size_t firstBatch) {
    for (std::size_t b = firstBatch; b < batches_.size(); ++b) {
        const Batch& batch = batches_[b];
        if (batch.indices.empty()) {
            continue;
        }
        // One new entry is enough because the indices rise without gaps: AddPolygon opens a batch
        // only when it has a triangle to put in it, and the second call in a frame starts where
        // the first ended.
        if (meshes_.size() <= b) {
            meshes_.push_back(std::make_unique<Mesh>("UI Batch"));
            meshes_.back()->MarkDynamic();
            textures_.push_back(std::make_unique<ShaderProperties>());
        }
        Mesh& mesh = *meshes_[b];
        std::vector<Vector3> positions;
        std::vector<Vector2> uv;
        std::vector<Color32> colors;
        positions.reserve(batch.vertices.size());
        uv.reserve(batch.vertices.size());
        colors.reserve(batch.vertices.size());
        for (const Vertex& v : batch.vertices) {
            positions.push_back(v.position);
            uv.push_back(v.uv);
            colors.push_back(v.color);
        }
        // Emptied first, so that triangles left from the last use cannot refer to vertices the new
        // batch does not have.
        mesh.Clear();
        mesh.SetVertices(std::move(positions));
        mesh.SetUVs(std::move(uv));
        mesh.SetColors(std::move(colors));
        mesh.SetTriangles(batch.indices, 0, false);
        ShaderProperties& overrides = *textures_[b];
        overrides.Clear();
        overrides.SetTexture(ShaderID::MainTex(), batch.texture);
        DrawItem item;
        // The item only points at the mesh and the overrides, so both belong to the renderer and
        // not to this loop. Each sits in its own allocation, so its address holds when the vectors
        // grow.
        item.mesh = &mesh;
        item.material = batch.material;
        item.overrides = &overrides;
        item.queue = RenderQueue::Overlay;
        item.receiveShadows = false;
        // All items share one queue, so the batch index is what carries the painting order to the
        // backend.
        item.sortKey = b;
        view.transparent.push_back(item);
        lastTriangles_ += static_cast<int>(batch.indices.size() / 3);
        ++lastBatches_;
    }
    // With no batches the backend is not called, so the view's clear does not happen either and
    // the camera count stays as it was.
    if (!view.transparent.empty()) {
        ++stats.cameras;
        backend.Render(view, stats);
    }
}

void CanvasRenderer::Render(RenderBackend& backend, RenderStats& stats) {
    // Reset before the early return, so a frame without UI reports zero. Both Submit calls then
    // add to the same counters.
    lastBatches_ = 0;
    lastTriangles_ = 0;
    UISystem* ui = UISystem::Find();
    if (!ui) {
        return;
    }
    // Brings the canvases up to date before their rectangles and orders are read.
    Canvas::ForceUpdateCanvases();
    // Canvases that draw on their own: roots, and nested ones with their own sorting.
    struct Entry {
        // registered is the position in the UI system's list and settles ties between canvases of
        // equal layer and order.
        const Canvas* canvas;
        int layer;
        int order;
        std::size_t registered;
    };
    std::vector<Entry> world, screen;
    const auto registered = ui->Registered(UISystem::Kind::Canvas);
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const auto* canvas = dynamic_cast<const Canvas*>(registered[i]);
        if (!canvas || !canvas->isActiveAndEnabled() ||
            !(canvas->isRootCanvas() || canvas->overrideSorting())) {
            continue;
        }
        // The root's mode decides the group, so a nested canvas with its own sorting stays in the
        // same pass as its root.
        const Canvas& root = canvas->rootCanvas();
        const Entry entry{canvas, SortingLayer::GetLayerValueFromName(canvas->sortingLayerName()),
                          canvas->renderSortingOrder(), i};
        (root.renderMode() == RenderMode::WorldSpace ? world : screen).push_back(entry);
    }
    // The layer outweighs the order: layer 0 with order 5 is drawn before layer 1 with order 0 and
    // ends up beneath it.
    const auto byOrder = [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.registered < b.registered;
    };
    std::stable_sort(world.begin(), world.end(), byOrder);
    std::stable_sort(screen.begin(), screen.end(), byOrder);
    batches_.clear();

    if (!world.empty()) {
        // World canvases are drawn for one camera only: the main one, or the first enabled one if
        // none is tagged. Without any camera they are skipped, while screen canvases still draw.
        const auto cameras = Camera::allCameras();
        if (const Camera* camera =
                Camera::main() ? Camera::main() : (cameras.empty() ? nullptr : cameras.front())) {
            for (const Entry& entry : world) {
                DrawCanvas(*entry.canvas, false);
            }
            RenderView view;
            view.worldToCamera = camera->worldToCameraMatrix();
            view.projection = camera->projectionMatrix();
            view.cameraPosition = camera->transform().position();
            const ViewportRect pixels = camera->pixelRect();
            view.viewportX = static_cast<int>(pixels.x);
            view.viewportY = static_cast<int>(pixels.y);
            // At least one pixel, so a camera with an empty rectangle does not produce a viewport
            // without size.
            view.viewportWidth = std::max(1, static_cast<int>(pixels.width));
            view.viewportHeight = std::max(1, static_cast<int>(pixels.height));
            view.targetWidth = std::max(1, Screen::width());
            view.targetHeight = std::max(1, Screen::height());
            // Clearing here would wipe what the target already holds.
            view.clearFlags = CameraClearFlags::Nothing;
            Submit(backend, stats, view, 0);
        }
    }
    const std::size_t firstScreen = batches_.size();
    for (const Entry& entry : screen) {
        DrawCanvas(*entry.canvas, true);
    }
    RenderView view;
    // Never below 1, because a zero width or height would make the projection divide by zero.
    const float w = static_cast<float>(std::max(1, Screen::width()));
    const float h = static_cast<float>(std::max(1, Screen::height()));
    // One unit is one pixel with the origin at the bottom left, the same layout as Camera's screen
    // points. The deep z range keeps elements that are moved or turned out of the plane from being
    // cut off.
    view.projection = glm::ortho(0.0f, w, 0.0f, h, -10000.0f, 10000.0f);
    view.viewportWidth = view.targetWidth = static_cast<int>(w);
    view.viewportHeight = view.targetHeight = static_cast<int>(h);
    // Over everything the cameras drew, whatever its depth.
    view.clearFlags = CameraClearFlags::Depth;
    Submit(backend, stats, view, firstScreen);
}

}  // namespace engine
