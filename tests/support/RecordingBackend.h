/*
 * Turns each rendered view into plain values that a test can read once the frame is over. Render()
 * passes the three draw lists through Record(), which reads names, sort data, overrides and
 * geometry out of the items, and appends one RecordedView to views. Views pile up over cameras and
 * frames until a test clears them, while BeginFrame() counts frames and keeps the latest screen
 * size.
 */
#pragma once
// A render back end for tests: keeps what each view asked to draw (names and order, not
// pointers), so that tests can check culling, sorting, lights and shadows without a GPU.
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"

namespace test {

struct RecordedDraw {
    std::string mesh;
    std::string material;
    int submesh = 0;
    int queue = 0;
    float distance = 0.0f;
    // Tells a draw without overrides from one whose overrides set no colour: overrideColor is
    // clear in both.
    bool hasOverrides = false;
    engine::Color overrideColor = engine::Color::clear;
    std::shared_ptr<engine::Texture> overrideTexture;
    std::vector<engine::Vector3> vertices;  // of the whole mesh
    std::vector<engine::Color32> colors;
    // Of the drawn submesh alone, unlike vertices and colors: 36 indices make 12.
    int triangles = 0;
};

struct RecordedView {
    engine::RenderView view;  // its draw lists emptied; pointers in it are not kept
    std::vector<RecordedDraw> opaque;
    std::vector<RecordedDraw> transparent;
    std::vector<RecordedDraw> casters;
    bool drawsSky = false;
};

class RecordingBackend final : public engine::RenderBackend {
public:
    std::string_view name() const override { return "recording"; }
    void BeginFrame(int width, int height) override {
        ++frames;
        screenWidth = width;
        screenHeight = height;
    }
    void Render(const engine::RenderView& view, engine::RenderStats& stats) override {
        RecordedView recorded;
        recorded.opaque = Record(view.opaque);
        recorded.transparent = Record(view.transparent);
        recorded.casters = Record(view.shadows.casters);
        // Kept as a flag because the skybox itself is dropped below; a view set to clear to the
        // sky but without a skybox counts as drawing none.
        recorded.drawsSky = view.clearFlags == engine::CameraClearFlags::Skybox && view.skybox;
        recorded.view = view;
        // The assignment above copied the draw items too; what tests need from them is already in
        // the recorded lists.
        recorded.view.opaque.clear();
        recorded.view.transparent.clear();
        recorded.view.shadows.casters.clear();
        recorded.view.skybox = nullptr;
        recorded.view.target = nullptr;
        // Added, not assigned, so several views sum up. Shadow casters count as well: 3 opaque, 1
        // transparent and 2 casters add 6.
        stats.drawCalls += static_cast<int>(recorded.opaque.size() + recorded.transparent.size() +
                                            recorded.casters.size());
        views.push_back(std::move(recorded));
    }
    void EndFrame() override {}

    std::vector<RecordedView> views;
    int frames = 0;
    int screenWidth = 0;
    int screenHeight = 0;

private:
    // Keeps the order of the items, so a sorting test can compare by index. Each item needs a mesh
    // and a material; overrides may be null.
    static std::vector<RecordedDraw> Record(const std::vector<engine::DrawItem>& items) {
        std::vector<RecordedDraw> out;
        for (const engine::DrawItem& item : items) {
            RecordedDraw draw;
            draw.mesh = item.mesh->name();
            draw.material = item.material->name();
            draw.submesh = item.submesh;
            draw.queue = item.queue;
            draw.distance = item.distance;
            draw.hasOverrides = item.overrides != nullptr;
            if (item.overrides) {
                draw.overrideColor = item.overrides->GetColor(engine::ShaderID::Color())
                                         .value_or(engine::Color::clear);
                draw.overrideTexture = item.overrides->GetTexture(engine::ShaderID::MainTex());
            }
            draw.vertices = item.mesh->vertices();
            draw.colors = item.mesh->colors32();
            draw.triangles = static_cast<int>(item.mesh->GetTriangles(item.submesh).size() / 3);
            out.push_back(draw);
        }
        return out;
    }
};

}  // namespace test
