/*
 * Turns sheet text into typed rows and checks what comes out, from single values up to a whole
 * bake. Constants and item keys are tested on rows filled by hand, without a container. The
 * container tests wrap a small set of sheets in an asset, bake it and look at the returned task:
 * it either completes with rows in order and references resolved, or faults with a message that
 * names the place. Lookups that find nothing are expected to give an empty or zero value.
 */
#include "game/Data/SheetContainer.h"

#include <gtest/gtest.h>

#include "game/Data/SheetAsset.h"
#include "game/support/DataWorld.h"

namespace {

using Data::Model::ConstantSheet;

struct ConstantCase {
    const char* text;
    int valueInt;
    float valueFloat;
};

class ConstantPostLoad : public testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantPostLoad, ParsesBothWays) {
    ConstantSheet::Row row;
    row.SetValue(GetParam().text);
    // The text is parsed here, so the value has to be set first.
    row.OnPostLoad();
    EXPECT_EQ(row.ValueInt(), GetParam().valueInt);
    // Exact comparison works because 12.5 and the whole numbers used are represented exactly in a
    // float.
    EXPECT_EQ(row.ValueFloat(), GetParam().valueFloat);
}

// The two readings are independent and need the whole text to be a number of their kind: "12.5"
// gives int 0, not 12, and "1e3" gives int 0 but float 1000. Spaces around the number and a
// leading plus are accepted, while a thousands comma makes both readings 0.
INSTANTIATE_TEST_SUITE_P(
    Values, ConstantPostLoad,
    testing::Values(ConstantCase{"12.5", 0, 12.5f}, ConstantCase{"7", 7, 7.0f},
                    ConstantCase{"no number", 0, 0.0f}, ConstantCase{" -3 ", -3, -3.0f},
                    ConstantCase{"+8", 8, 8.0f}, ConstantCase{"1e3", 0, 1000.0f},
                    ConstantCase{"1,000", 0, 0.0f}, ConstantCase{"", 0, 0.0f}));

TEST(BaseItem, IdParsesTheKeyOnEveryRead) {
    Data::Model::Season season;
    season.Id = " 42";
    EXPECT_EQ(season.id(), 42);
    // The key is changed after a read to show that the first result is not kept.
    season.Id = "43";
    EXPECT_EQ(season.id(), 43);
    season.Id = "S1";
    EXPECT_THROW((void)season.id(), std::invalid_argument);
}

engine::Task<bool> Bake(Data::SheetContainer& container, const game_test::TestSheets& sheets) {
    return container.Bake(std::make_shared<Data::SheetAsset>(sheets.document()));
}

TEST(SheetContainer, BakesRowsInOrderAndResolvesReferences) {
    testing_support::TestWorld world;
    auto sheets = game_test::TestSheets::Small();
    sheets.Add("Bike", {{"Id", "1003"}, {"Rarity", "3999"}});
    Data::SheetContainer container;
    const auto bake = Bake(container, sheets);
    // The task is already complete when Bake returns; the world is not stepped in between.
    ASSERT_TRUE(bake.IsCompleted());
    EXPECT_TRUE(bake.Result());

    ASSERT_EQ(container.Bike.size(), 3u);
    const auto bikes = container.Bike.rows();
    EXPECT_EQ(bikes[0]->id(), 1001);
    EXPECT_EQ(bikes[1]->id(), 1002);
    ASSERT_TRUE(bikes[0]->Rarity);
    EXPECT_EQ(bikes[0]->Rarity.get()->id(), 3001);
    EXPECT_EQ(bikes[0]->DefaultBodyMaterial.get()->id(), 2001);
    EXPECT_FALSE(bikes[2]->Rarity) << "a key naming no row yields nothing";
    // The unresolved reference keeps its key text, so the bad value can still be reported.
    EXPECT_EQ(bikes[2]->Rarity.key(), "3999");
    EXPECT_EQ(container.Constant.GetInt(Data::Model::GameConstant::InitialCash), 500);
}

TEST(SheetContainer, FailsWithoutASourceOrWithAMalformedRow) {
    testing_support::TestWorld world;
    Data::SheetContainer empty;
    // A null source faults the task; the call itself does not throw.
    EXPECT_TRUE(empty.Bake(nullptr).IsFaulted());

    auto sheets = game_test::TestSheets::Small();
    sheets.Add("Bike", {{"Id", "1003"}, {"Price", "a lot"}});
    Data::SheetContainer container;
    const auto bake = Bake(container, sheets);
    ASSERT_TRUE(bake.IsFaulted());
    try {
        bake.Result();
    } catch (const std::exception& e) {
        // Rows are counted from 1 in the message: the small set already has two bikes, so the
        // added one is row 3.
        EXPECT_NE(std::string(e.what()).find("Sheet Bike, row 3: column Price"), std::string::npos)
            << e.what();
    }
}

TEST(ConstantSheet, KeyWithoutRowGivesZeroAndLogs) {
    testing_support::TestWorld world;
    ConstantSheet sheet;
    EXPECT_EQ(sheet.GetInt(Data::Model::GameConstant::UnlockChallenge), 0);
    EXPECT_EQ(sheet.GetString(Data::Model::GameConstant::UnlockChallenge), "");
    EXPECT_TRUE(world.Logged("Constant UnlockChallenge has no row"));
}

}  // namespace
