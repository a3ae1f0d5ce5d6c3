/*
 * Ghosting swaps the materials on a vehicle's renderers for transparent copies and later puts the
 * vehicle's own materials back. The tests call the static Toggle on the vehicle's root, which
 * leaves a controller there to remember the originals between calls. They compare material lists
 * before, during and after, and repeat calls, add parts, change skins and change the configured
 * ghost material in between.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/GhostMaterialController.h"

#include <gtest/gtest.h>

#include "game/support/LooksWorld.h"

namespace {

using Materials = VOXA::GhostMaterialController::Materials;

// A renderer without materials counts as not ghosted, so an empty list cannot pass a check by
// accident.
bool AllGhosts(const engine::Renderer& renderer) {
    for (const auto& material : renderer.sharedMaterials()) {
        if (material->shader().name() != "Ghost") {
            return false;
        }
    }
    return !renderer.sharedMaterials().empty();
}

TEST(GhostMaterialController, GhostingTwiceThenUnghostingRestoresTheVehiclesOwnMaterials) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    // These lists hold shared pointers, so comparing them later tests for the very same material
    // objects, not for lookalikes.
    const Materials body = v.body->sharedMaterials();
    const Materials sparks = v.sparks->sharedMaterials();

    VOXA::GhostMaterialController::Toggle(*v.root, true);
    auto* controller = v.root->GetComponent<VOXA::GhostMaterialController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsGhosted());
    EXPECT_TRUE(AllGhosts(*v.body));
    EXPECT_TRUE(AllGhosts(*v.fork));
    EXPECT_TRUE(AllGhosts(*v.panel));
    EXPECT_EQ(v.sparks->sharedMaterials(), sparks);  // particles keep their look
    // Each slot keeps its colour, at the ghost's transparency.
    EXPECT_EQ(v.body->sharedMaterials()[1]->color(), (engine::Color{1, 1, 1, 0.35f}));
    // The first slot starts at a red of 0.2 and the second is white, so a ghost that gave one
    // colour to the whole renderer would fail here.
    EXPECT_EQ(v.body->sharedMaterials()[0]->color().r, 0.2f);
    const Materials ghosted = v.body->sharedMaterials();

    // A second ghosting must not save the ghosts as if they were the originals, or the unghosting
    // below would bring back transparent materials.
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    EXPECT_EQ(v.body->sharedMaterials(), ghosted);  // the same copies, not new ones
    EXPECT_EQ(v.root->GetComponents<VOXA::GhostMaterialController>().size(), 1u);

    VOXA::GhostMaterialController::Toggle(*v.root, false);
    EXPECT_FALSE(controller->IsGhosted());
    EXPECT_EQ(v.body->sharedMaterials(), body);
    EXPECT_EQ(v.sparks->sharedMaterials(), sparks);
}

TEST(GhostMaterialController, PaintTakesTheGhostsTransparencyWhileGhosted) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    // The paint lies over the material and has its own alpha of 1, so swapping materials alone
    // would leave the bike opaque. The paint has to take the 0.35 as well and get its full alpha
    // back afterwards.
    v.bodyPaint->SetColor({1, 0, 0, 1}, 0);
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    EXPECT_EQ(looks_test::DrawnColor(*v.body, 0), (engine::Color{1, 0, 0, 0.35f}));
    VOXA::GhostMaterialController::Toggle(*v.root, false);
    EXPECT_EQ(looks_test::DrawnColor(*v.body, 0), (engine::Color{1, 0, 0, 1}));
}

TEST(GhostMaterialController, APartAddedLaterIsPickedUpOnTheNextToggle) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    auto& mirror = engine::GameObject::CreateChild(*v.root, "Mirror");
    auto& renderer = mirror.AddComponent<engine::MeshRenderer>(
        looks_test::LooksWorld::Paint("Mirror", {1, 1, 1, 1}));
    const Materials own = renderer.sharedMaterials();
    // Already ghosted, yet the call still has to look through the renderers again, because the
    // mirror was added after the first pass.
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    EXPECT_TRUE(AllGhosts(renderer));
    VOXA::GhostMaterialController::Toggle(*v.root, false);
    EXPECT_EQ(renderer.sharedMaterials(), own);
}

TEST(GhostMaterialController, ABikeReskinnedBetweenTwoGhostingsGetsItsNewSkinBack) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    VOXA::GhostMaterialController::Toggle(*v.root, false);
    const auto skin = looks_test::LooksWorld::Paint("NewSkin", {0, 0.5f, 0, 1});
    // The skin changes while the bike is not ghosted. The next ghosting must save the new
    // material, since the one remembered from the first round would undo the change.
    v.fork->SetSharedMaterials({skin});
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    EXPECT_TRUE(AllGhosts(*v.fork));
    EXPECT_EQ(v.fork->sharedMaterials()[0]->color(), (engine::Color{0, 0.5f, 0, 0.35f}));
    VOXA::GhostMaterialController::Toggle(*v.root, false);
    EXPECT_EQ(v.fork->sharedMaterials(), Materials{skin});
}

TEST(GhostMaterialController, WithoutAGhostMaterialNothingChanges) {
    for (const std::string path : {"", "Materials/Missing"}) {
        looks_test::LooksWorld w;
        // The setting is changed before the vehicle is made and toggled. The controller is still
        // added to the root in this case, but it reports that it is not ghosted.
        w.settings->ghostMaterial = path;
        const looks_test::Vehicle v = w.Make();
        const Materials body = v.body->sharedMaterials();
        VOXA::GhostMaterialController::Toggle(*v.root, true);
        EXPECT_EQ(v.body->sharedMaterials(), body) << path;
        EXPECT_FALSE(v.root->GetComponent<VOXA::GhostMaterialController>()->IsGhosted());
    }
}

TEST(GhostMaterialController, ARegisteredMaterialServesAsTheGhost) {
    looks_test::LooksWorld w;
    engine::Resources::Register<engine::Material>("Materials/BlueGhost", [] {
        auto ghost = std::make_shared<engine::Material>("Ghost", "BlueGhost");
        ghost->SetColor({0, 0, 1, 0.5f});
        return ghost;
    });
    w.settings->ghostMaterial = "Materials/BlueGhost";
    const looks_test::Vehicle v = w.Make();
    VOXA::GhostMaterialController::Toggle(*v.root, true);
    EXPECT_EQ(v.fork->sharedMaterials()[0]->name(), "BlueGhost");
    // The transparency comes from the configured material: 0.5 here, against 0.35 for the ghost
    // used in the other tests.
    EXPECT_EQ(v.fork->sharedMaterials()[0]->color().a, 0.5f);
}

}  // namespace
