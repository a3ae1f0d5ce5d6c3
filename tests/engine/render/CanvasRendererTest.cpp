// The UI drawn over the scene: what each canvas's images and texts turn into.
#include "engine/render/CanvasRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RenderWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The fixture sets up an 800x600 screen with one canvas and no camera, and helpers add graphics to
// it at known pixel positions. A test changes the components, runs a frame through the render
// world and reads back the draws that the recorder kept. Overlay picks the transparent draws of
// the last view, and Low and High give the corners of a draw's bounds. Draws show the state at the
// last frame, so each change needs another frame before it is checked.
class CanvasDrawing : public ::testing::Test {
protected:
    CanvasDrawing() {
        engine::Screen::SetResolution(800, 600, false);
        engine::GameObject& object = engine::GameObject::Create("Canvas");
        canvas_ = &object.AddComponent<engine::Canvas>();
    }
    // Resources are reached through static calls, so a sprite registered by one test is cleared
    // here and does not carry over to the next.
    ~CanvasDrawing() override { engine::Resources::Clear(); }

    // Anchors and pivot all sit at the lower left corner, so the position is the offset of the
    // rectangle's lower left corner from its parent's. Without a parent the object goes under the
    // canvas, where that offset is in screen pixels.
    engine::RectTransform& Rect(const char* name, const Vector2& position, const Vector2& size,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetParent(&(parent ? *parent : canvas_->gameObject()).transform(),
                                     false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    engine::Image& AddImage(const char* name, const Vector2& position, const Vector2& size) {
        return Rect(name, position, size).gameObject().AddComponent<engine::Image>();
    }
    // The screen overlay's draws of the last frame.
    const std::vector<test::RecordedDraw>& Overlay() {
        const auto& views = w_.recorder().views;
        // An empty list that outlives the call, so a reference can be returned even when no view
        // was recorded.
        static const std::vector<test::RecordedDraw> none;
        return views.empty() ? none : views.back().transparent;
    }
    // Starts far above any screen position so that the first vertex replaces it; z is dropped. A
    // draw without vertices would return the starting value.
    static Vector2 Low(const test::RecordedDraw& draw) {
        Vector2 low{1e9f};
        for (const Vector3& v : draw.vertices) {
            low = glm::min(low, Vector2{v});
        }
        return low;
    }
    // The mirror of Low, starting far below any screen position.
    static Vector2 High(const test::RecordedDraw& draw) {
        Vector2 high{-1e9f};
        for (const Vector3& v : draw.vertices) {
            high = glm::max(high, Vector2{v});
        }
        return high;
    }

    test::RenderWorld w_;
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(CanvasDrawing, AnImageIsAQuadInScreenPixelsOverEverything) {
    engine::Image& image = AddImage("Panel", {100, 50}, {200, 80});
    image.SetColor(engine::Color::red);
    w_.Frame();
    ASSERT_EQ(w_.recorder().views.size(), 1u) << "no camera: only the UI";
    const auto& view = w_.recorder().views.back();
    // Clearing depth alone leaves the colours already on the screen, so the UI lands on top of the
    // scene.
    EXPECT_EQ(view.view.clearFlags, engine::CameraClearFlags::Depth);
    ASSERT_EQ(view.transparent.size(), 1u);
    const auto& draw = view.transparent[0];
    EXPECT_EQ(draw.triangles, 2);
    EXPECT_EQ(Low(draw), Vector2(100, 50));
    // The upper corner is position plus size: 100 + 200 = 300 and 50 + 80 = 130.
    EXPECT_EQ(High(draw), Vector2(300, 130));
    EXPECT_EQ(draw.colors[0], (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(draw.overrideTexture, engine::Texture2D::whiteTexture()) << "no sprite: plain colour";
}

TEST_F(CanvasDrawing, ARawImageIsAQuadOverItsWholeRectangle) {
    auto& raw = Rect("Scroller", {20, 30}, {64, 32}).gameObject().AddComponent<engine::RawImage>();
    // The shifted UV rect concerns the texture's coordinates; the quad must still span 20 to 84
    // and 30 to 62.
    raw.SetUvRect({0.25f, 0.5f, 1.0f, 1.0f});
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    const auto& draw = Overlay()[0];
    EXPECT_EQ(draw.triangles, 2);
    EXPECT_EQ(Low(draw), Vector2(20, 30));
    EXPECT_EQ(High(draw), Vector2(84, 62));
    EXPECT_EQ(draw.overrideTexture, engine::Texture2D::whiteTexture()) << "no texture: plain";
}

TEST_F(CanvasDrawing, NeighboursWithOneTextureShareADrawAndOrderFollowsTheHierarchy) {
    AddImage("Back", {0, 0}, {100, 100});
    AddImage("Front", {10, 10}, {50, 50});
    engine::Text& text =
        Rect("Label", {0, 200}, {300, 40}).gameObject().AddComponent<engine::Text>();
    text.SetText("Hello");
    // It has the same white texture as the first two images, but the text lies between them in the
    // hierarchy. Joining the first draw would put it under the text, so it needs a draw of its
    // own.
    AddImage("Over", {0, 0}, {10, 10});
    w_.Frame();
    const auto& draws = Overlay();
    ASSERT_EQ(draws.size(), 3u) << "two images, the text's atlas, one more image";
    // Back and Front follow each other with one texture, so their two quads, four triangles, share
    // a draw.
    EXPECT_EQ(draws[0].triangles, 4);
    EXPECT_EQ(draws[1].triangles, 10) << "five glyphs";
    EXPECT_NE(draws[1].overrideTexture, engine::Texture2D::whiteTexture());
    EXPECT_EQ(w_.render().canvasRenderer().lastBatchCount(), 3);
}

TEST_F(CanvasDrawing, SlicedImagesKeepTheirBorders) {
    auto texture = std::make_shared<engine::Texture2D>(30, 30);
    // Borders of 10 on every side cut the 30 x 30 sprite into a grid of three by three cells.
    engine::Resources::Register<engine::Sprite>("UI/Frame", [texture] {
        return engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f,
                                      engine::Vector4{10.0f});
    });
    engine::Image& frame = AddImage("Frame", {0, 0}, {200, 100});
    frame.SetSprite("UI/Frame", {30, 30});
    frame.SetType(engine::Image::Type::Sliced);
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    EXPECT_EQ(Overlay()[0].triangles, 18) << "nine quads";
    EXPECT_EQ(Overlay()[0].overrideTexture, texture);
    // The corner quad is 10 x 10 whatever the size.
    EXPECT_EQ(Overlay()[0].vertices[2], Vector3(10, 10, 0));
    // Leaving out the middle cell removes one quad: 18 - 2 = 16 triangles.
    frame.SetFillCenter(false);
    w_.Frame();
    EXPECT_EQ(Overlay()[0].triangles, 16);
}

TEST_F(CanvasDrawing, FilledImagesShowTheirFillAmount) {
    engine::Image& bar = AddImage("Bar", {0, 0}, {200, 20});
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    // A quarter of the 200 pixel width, filled from the left, ends at x = 50.
    EXPECT_FLOAT_EQ(High(Overlay()[0]).x, 50.0f);
    // Origin 1 fills from the right, so the same quarter starts at 200 - 50 = 150.
    bar.SetFillOrigin(1);
    w_.Frame();
    EXPECT_FLOAT_EQ(Low(Overlay()[0]).x, 150.0f);

    bar.SetFillMethod(engine::Image::FillMethod::Radial360);
    bar.SetFillAmount(0.0f);
    w_.Frame();
    // A fill of zero yields no draw at all, not an empty one.
    EXPECT_TRUE(Overlay().empty());
    // A square makes the halves easy to name: the right half runs from x = 50 to x = 100.
    bar.rectTransform().SetSizeDelta({100, 100});
    bar.SetFillAmount(0.5f);
    bar.SetFillOrigin(2);  // from the top, clockwise: the right half
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    EXPECT_NEAR(Low(Overlay()[0]).x, 50.0f, 1e-3f);
    EXPECT_NEAR(High(Overlay()[0]).x, 100.0f, 1e-3f);
}

TEST_F(CanvasDrawing, RectMasksClipTheirChildren) {
    engine::RectTransform& viewport = Rect("Viewport", {100, 100}, {100, 100});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    // On screen the content runs from 100 - 50 = 50 to 350, past both sides of the viewport, which
    // covers 100 to 200.
    engine::RectTransform& content = Rect("Content", {-50, 20}, {300, 30}, &viewport.gameObject());
    content.gameObject().AddComponent<engine::Image>();
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    EXPECT_FLOAT_EQ(Low(Overlay()[0]).x, 100.0f);
    EXPECT_FLOAT_EQ(High(Overlay()[0]).x, 200.0f);
    // The content now starts at 100 + 400 = 500, well to the right of the viewport's edge at 200.
    content.SetAnchoredPosition({400, 20});
    w_.Frame();
    EXPECT_TRUE(Overlay().empty()) << "wholly outside: nothing left";
}

// Three ways to hide a graphic are tried together: an inactive object, a group with zero alpha and
// a disabled component. An empty overlay proves all three at once.
TEST_F(CanvasDrawing, HiddenFadedAndDisabledGraphicsDrawNothing) {
    engine::Image& hidden = AddImage("Hidden", {0, 0}, {10, 10});
    hidden.gameObject().SetActive(false);
    engine::Image& faded = AddImage("Faded", {0, 0}, {10, 10});
    faded.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    engine::Image& off = AddImage("Off", {0, 0}, {10, 10});
    off.SetEnabled(false);
    w_.Frame();
    EXPECT_TRUE(Overlay().empty());
    canvas_->SetEnabled(false);
    // The faded image is made visible again, so the disabled canvas is the one thing left that can
    // hide it.
    faded.gameObject().GetComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
    w_.Frame();
    EXPECT_TRUE(Overlay().empty()) << "a disabled canvas draws nothing";
}

TEST_F(CanvasDrawing, CanvasesDrawBySortingOrder) {
    AddImage("Low", {0, 0}, {10, 10}).SetColor(engine::Color::red);
    engine::GameObject& top = engine::GameObject::Create("Top Canvas");
    top.AddComponent<engine::Canvas>().SetSortingOrder(5);
    engine::GameObject& overObject = engine::GameObject::Create("Over");
    overObject.transform().SetParent(&top.transform(), false);
    overObject.AddComponent<engine::RectTransform>();
    overObject.AddComponent<engine::Image>().SetColor(engine::Color::blue);
    // The fixture's canvas was created first but gets the higher order, 9 against 5, so creation
    // order would give the wrong result.
    canvas_->SetSortingOrder(9);
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u) << "two white images: one draw";
    // Two quads of four vertices each: colours 0 to 3 belong to the first canvas drawn and 4 to 7
    // to the second.
    ASSERT_EQ(Overlay()[0].colors.size(), 8u);
    EXPECT_EQ(Overlay()[0].colors[0], (engine::Color32{0, 0, 255, 255})) << "order 5 first";
    EXPECT_EQ(Overlay()[0].colors[4], (engine::Color32{255, 0, 0, 255}));
}

TEST_F(CanvasDrawing, AMissingSpriteDrawsItsColourAndIsReportedOnce) {
    engine::Image& icon = AddImage("Icon", {0, 0}, {10, 10});
    icon.SetSprite("UI/Nowhere");
    w_.Frame();
    // The second frame looks for the missing sprite again, which would show up as a second report.
    w_.Frame();
    ASSERT_EQ(Overlay().size(), 1u);
    EXPECT_EQ(Overlay()[0].overrideTexture, engine::Texture2D::whiteTexture());
    int reports = 0;
    for (const auto& line : w_.world().logLines()) {
        // Counts matching log lines instead of stopping at the first, so a repeated report is
        // noticed.
        reports += line.find("no sprite 'UI/Nowhere'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
