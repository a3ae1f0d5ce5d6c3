/*
 * Builds a vehicle in its own test world, sets liveries by resource path and checks the texture
 * drawn on its panel and the remembered list index.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshLivery.h"

#include <gtest/gtest.h>

#include "game/support/LooksWorld.h"

namespace {

TEST(MeshLivery, SetsTheTextureThroughABlockAndRemembersItsIndex) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    v.livery->SetLivery(looks_test::kLiveries[2]);
    EXPECT_EQ(looks_test::DrawnTexture(*v.panel, 0),
              engine::Resources::Load<engine::Texture2D>(looks_test::kLiveries[2]));
    EXPECT_EQ(v.livery->CurrentLiveryIndex, 2);
}

TEST(MeshLivery, ANullLiveryWarnsAndLeavesTheCurrentOneOn) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    v.livery->SetLivery(looks_test::kLiveries[1]);
    for (const std::string missing : {"", "Liveries/NotThere"}) {
        v.livery->SetLivery(missing);
        EXPECT_TRUE(w.kit.world.Logged("The livery you are trying to assign is null!")) << missing;
        EXPECT_EQ(looks_test::DrawnTexture(*v.panel, 0),
                  engine::Resources::Load<engine::Texture2D>(looks_test::kLiveries[1]));
        EXPECT_EQ(v.livery->CurrentLiveryIndex, 1);
    }
}

TEST(MeshLivery, ATextureOutsideTheListCountsAsTheFirstEntry) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    // Registering the texture makes this path load. Otherwise the call below would take the null
    // path and leave the index at 1.
    engine::Resources::Register<engine::Texture2D>(
        "Liveries/Other", [] { return std::make_shared<engine::Texture2D>(2, 2, false); });
    // Index 1 goes on first, so the 0 expected at the end is a real fallback and not a value left
    // from creation.
    v.livery->SetLivery(looks_test::kLiveries[1]);
    v.livery->SetLivery("Liveries/Other");
    EXPECT_EQ(v.livery->CurrentLiveryIndex, 0);
}

}  // namespace
