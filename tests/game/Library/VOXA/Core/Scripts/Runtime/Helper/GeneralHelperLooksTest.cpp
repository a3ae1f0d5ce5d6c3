/*
 * Paints vehicles and puts liveries on them through GeneralHelper, then checks the result both
 * through its getters and on the renderers themselves. Each test builds its own LooksWorld, which
 * supplies the settings, the colour and livery lists and the vehicles. Choices by index are
 * clamped to the list, and a missing or empty list leaves the vehicle's look as it was. The last
 * test replaces materials directly through SceneObjectExtensions.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/SceneObjectExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/support/LooksWorld.h"

namespace {

using looks_test::DrawnColor;
using looks_test::kColors;
using VOXA::Helpers::GeneralHelper;

TEST(GeneralHelperLooks, PaintSlotsByColourAndByListIndex) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    // Paint slot 1 shows up in the fork's first material slot, and the body, which does not use
    // that slot, must not even get a property block.
    GeneralHelper::SetColor(*v.root, engine::Color{0, 1, 0, 1}, 1);
    EXPECT_EQ(DrawnColor(*v.fork, 0), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(v.body->HasPropertyBlock());

    // A list index always paints slot 0 and is clamped to the list.
    struct Case {
        int index;
        int slot;
        // An index into kColors, not a colour: 99 is clamped to 7, the last entry, and -4 to 0.
        int expected;
    } const cases[] = {{2, 0, 2}, {3, 1, 3}, {-4, 0, 0}, {99, 1, 7}};
    for (const Case& c : cases) {
        GeneralHelper::SetColor(*v.root, c.index, c.slot);
        EXPECT_EQ(GeneralHelper::GetColor(*v.root, 0), kColors[c.expected]) << c.index;
        // Slot 1 keeps the green from above through every case, even those that pass slot 1 along
        // with a list index.
        EXPECT_EQ(GeneralHelper::GetColor(*v.root, 1), (engine::Color{0, 1, 0, 1})) << c.index;
        EXPECT_EQ(GeneralHelper::GetVehicleColorIndex(*v.root, 0), c.expected) << c.index;
    }
}

TEST(GeneralHelperLooks, ColourQueriesWithoutColourisersOrWithoutAList) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle bare = w.Make(false, false);
    EXPECT_FALSE(GeneralHelper::CanApplyColor(*bare.root));
    EXPECT_FALSE(GeneralHelper::CanApplyLivery(*bare.root));
    EXPECT_EQ(GeneralHelper::GetColor(*bare.root, 0), engine::Color::black);
    // Unpainted reads as opaque black, which is the list's last entry.
    EXPECT_EQ(GeneralHelper::GetVehicleColorIndex(*bare.root, 0), 7);
    EXPECT_EQ(GeneralHelper::GetVehicleLiveries(*bare.root), nullptr);
    // Index 0 is also the answer when there are no liveries, so callers can't tell it from the
    // first livery.
    EXPECT_EQ(GeneralHelper::GetLiveryIndex(*bare.root), 0);

    const looks_test::Vehicle v = w.Make();
    EXPECT_TRUE(GeneralHelper::CanApplyColor(*v.root));
    EXPECT_TRUE(GeneralHelper::CanApplyLivery(*v.root));
    EXPECT_EQ(GeneralHelper::GetColor(*v.root, 5), engine::Color::black);  // no such slot
    // This grey matches no list entry, so the index falls back to 0 although the paint itself is
    // applied.
    GeneralHelper::SetColor(*v.root, engine::Color{0.3f, 0.3f, 0.3f, 1}, 0);
    EXPECT_EQ(GeneralHelper::GetVehicleColorIndex(*v.root, 0), 0);  // not in the list

    w.settings->vehicleColorList = nullptr;
    EXPECT_EQ(GeneralHelper::GetRandomVehicleColor(), engine::Color::white);
    // The grey set above has to survive this call, which is what the next check reads back.
    GeneralHelper::SetColor(*v.root, 3, 0);  // nothing to pick from
    EXPECT_EQ(GeneralHelper::GetColor(*v.root, 0), (engine::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(GeneralHelper::GetVehicleColorIndex(*v.root, 0), 0);
}

TEST(GeneralHelperLooks, ARandomVehicleColourIsAnEntryOfTheList) {
    looks_test::LooksWorld w;
    // The draw is random, so only membership of the list can be checked; twenty draws make a stray
    // colour more likely to show.
    for (int i = 0; i < 20; ++i) {
        const engine::Color drawn = GeneralHelper::GetRandomVehicleColor();
        EXPECT_NE(std::find(kColors.begin(), kColors.end(), drawn), kColors.end());
    }
}

TEST(GeneralHelperLooks, LiveriesByTextureByIndexAndAtRandom) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    EXPECT_EQ(GeneralHelper::GetVehicleLiveries(*v.root), w.liveries);
    GeneralHelper::SetLivery(*v.root, looks_test::kLiveries[1]);
    EXPECT_EQ(GeneralHelper::GetLiveryIndex(*v.root), 1);
    struct Case {
        int index;
        // The list holds three liveries, so 10 is clamped to 2 and -1 to 0.
        int expected;
    } const cases[] = {{2, 2}, {-1, 0}, {10, 2}};
    for (const Case& c : cases) {
        GeneralHelper::SetLivery(*v.root, c.index);
        EXPECT_EQ(GeneralHelper::GetLiveryIndex(*v.root), c.expected) << c.index;
    }
    for (int i = 0; i < 10; ++i) {
        GeneralHelper::SetRandomLivery(*v.root);
        EXPECT_NE(looks_test::DrawnTexture(*v.panel, 0), nullptr);
    }

    // An empty list, or none: nothing changes.
    GeneralHelper::SetLivery(*v.root, 1);
    // This is the same list object the vehicle refers to, so emptying it here empties it for the
    // vehicle too. The reported index stays 1 all the same.
    w.liveries->liveries.clear();
    GeneralHelper::SetLivery(*v.root, 0);
    GeneralHelper::SetRandomLivery(*v.root);
    EXPECT_EQ(GeneralHelper::GetLiveryIndex(*v.root), 1);
    v.livery->liveries = nullptr;
    GeneralHelper::SetLivery(*v.root, 0);
    EXPECT_EQ(GeneralHelper::GetLiveryIndex(*v.root), 1);
}

TEST(GeneralHelperLooks, SetMaterialsPutsOneMaterialInEveryRenderersFirstSlot) {
    looks_test::LooksWorld w;
    const looks_test::Vehicle v = w.Make();
    // Kept before the change, since the final check compares the second slot with what was there
    // at the start.
    const auto trim = v.body->sharedMaterials()[1];
    const auto locked = looks_test::LooksWorld::Paint("Locked", {0.5f, 0.5f, 0.5f, 1});
    VOXA::Extensions::SceneObjectExtensions::SetMaterials(*v.root, locked);
    for (const engine::Renderer* renderer :
         {static_cast<engine::Renderer*>(v.body), static_cast<engine::Renderer*>(v.fork),
          static_cast<engine::Renderer*>(v.panel)}) {
        EXPECT_EQ(renderer->sharedMaterials()[0], locked);
    }
    EXPECT_EQ(v.body->sharedMaterials()[1], trim);
}

}  // namespace
