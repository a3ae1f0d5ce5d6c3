/*
 * Paints one material slot of a mesh through a property block, so the material shared with other
 * meshes is left unchanged. SetColor names a slot and takes effect if it is the component's own,
 * and the colour is remembered apart from what is drawn. ShowWithAlpha changes the drawn alpha for
 * a while without touching that remembered colour.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"

#include <gtest/gtest.h>

#include "game/support/LooksWorld.h"

namespace {

using looks_test::DrawnColor;

TEST(MeshColorizer, PaintsOnlyItsOwnSlotThroughABlockAndLeavesTheMaterialShared) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    const auto bodyMaterial = v.body->sharedMaterials()[0];
    EXPECT_EQ(v.bodyPaint->GetColor(), engine::Color::black);  // before any paint

    // A colour for another slot must leave no trace: no block on the renderer and no change to the
    // remembered colour, which is still the initial black.
    v.bodyPaint->SetColor({1, 0, 0, 1}, 1);  // the fork's slot: ignored here
    EXPECT_FALSE(v.body->HasPropertyBlock());
    EXPECT_EQ(v.bodyPaint->GetColor(), engine::Color::black);

    v.bodyPaint->SetColor({1, 0, 0, 1}, 0);
    EXPECT_EQ(DrawnColor(*v.body, 0), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(DrawnColor(*v.body, 1), (engine::Color{1, 1, 1, 1}));  // the trim slot
    EXPECT_EQ(v.body->sharedMaterials()[0], bodyMaterial);
    // The material keeps its grey of 0.2 while the mesh is drawn red, so other renderers using
    // this material are not repainted.
    EXPECT_EQ(bodyMaterial->color(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(v.bodyPaint->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST(MeshColorizer, WithoutAMeshRendererTheColourIsKeptButNothingIsDrawn) {
    looks_test::LooksWorld w;
    auto& bare = engine::GameObject::Create("Bare");
    auto& paint = bare.AddComponent<VOXA::MeshColorizer>();
    // There is no renderer to draw on here, so the call must simply store the colour for later
    // reading.
    paint.SetColor({0, 1, 0, 1}, 0);
    EXPECT_EQ(paint.GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST(MeshColorizer, ShowsTheGhostsAlphaAndThenItsOwnPaintAgain) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    v.bodyPaint->SetColor({1, 0, 0, 1}, 0);
    // Red is drawn at an alpha of 0.3 while GetColor still gives 1. That kept value is what
    // passing nullopt brings back.
    v.bodyPaint->ShowWithAlpha(0.3f);
    EXPECT_EQ(DrawnColor(*v.body, 0), (engine::Color{1, 0, 0, 0.3f}));
    EXPECT_EQ(v.bodyPaint->GetColor(), (engine::Color{1, 0, 0, 1}));
    v.bodyPaint->ShowWithAlpha(std::nullopt);
    EXPECT_EQ(DrawnColor(*v.body, 0), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
