/*
 * Dresses small template bikes from test sheets and checks which material name ends up in which
 * renderer slot. The fixture loads the sheets and registers the materials, Bike() builds a racer
 * with a dressed-up template, and the profile in UserInfo says what the player has chosen. Init,
 * ReloadRiderData or a post on the notification bus then changes the looks, and Skin and Gear read
 * them back. Further tests cover missing rows, gear for bots from the race seed, and the cached
 * visibility check.
 */
#include "game/Scripts/Core/VehicleCustomizeController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

using Core::VehicleCustomizeController;
using Data::Model::RiderType;

// Two bikes with three skins, four helmets and four suits (one without a material); every
// material is registered under its sheet path and named as the slots it fits.
game_test::TestSheets LooksSheets() {
    // Bike 1001 has two skins, so a selected skin (2012) can be told from its preview skin (2011).
    // Bike 1002 has only its preview skin, 2021.
    game_test::TestSheets sheets;
    sheets.Add("Rarity", {{"Id", "3001"}})
        .Add("Bike", {{"Id", "1001"}, {"PreviewBodyMaterial", "2011"}, {"Rarity", "3001"}})
        .Add("Bike", {{"Id", "1002"}, {"PreviewBodyMaterial", "2021"}, {"Rarity", "3001"}})
        .Add("BikeSkin", {{"Id", "2011"}, {"BikeId", 1001}, {"Material", "Mat/2011"}})
        .Add("BikeSkin", {{"Id", "2012"}, {"BikeId", 1001}, {"Material", "Mat/2012"}})
        .Add("BikeSkin", {{"Id", "2021"}, {"BikeId", 1002}, {"Material", "Mat/2021"}});
    for (int i = 1; i <= 4; ++i) {
        sheets.Add("RiderPart", {{"Id", std::to_string(4000 + i)},
                                 {"Type", 0},
                                 {"Material", "Mat/Helmet" + std::to_string(i)}});
        // Suit ids are 4101 to 4104, and 4104 is the one without a material, used to check that
        // such a row leaves the suit alone.
        sheets.Add("RiderPart", {{"Id", std::to_string(4100 + i)},
                                 {"Type", 1},
                                 {"Material", i == 4 ? "" : "Mat/Suit" + std::to_string(i)}});
    }
    return sheets.Constant("InitialBikeID", "1001")
        .Constant("InitialHelmetID", "4001")
        .Constant("InitialSuitID", "4101");
}

void RegisterMaterial(const std::string& path, const std::string& name) {
    // The loader captures name by value because it is kept by the resource registry and can run
    // after this function has returned.
    engine::Resources::Register<engine::Material>(
        path, [name] { return std::make_shared<engine::Material>("Lit", name); });
}

class VehicleCustomize : public ::testing::Test {
protected:
    VehicleCustomize() {
        data.LoadSheets(LooksSheets());
        // The names end in body_Skin like the template's own slots, for example
        // Skin_2012_body_Skin, so a slot can still be matched after it has been replaced once.
        for (const char* skin : {"2011", "2012", "2021"}) {
            RegisterMaterial(std::string("Mat/") + skin,
                             std::string("Skin_") + skin + "_body_Skin");
        }
        for (int i = 1; i <= 3; ++i) {
            RegisterMaterial("Mat/Helmet" + std::to_string(i),
                             "Helmet" + std::to_string(i) + "_Skin");
            RegisterMaterial("Mat/Suit" + std::to_string(i), "Suit" + std::to_string(i) + "_Skin");
        }
        // The fourth helmet is registered outside the loop because the loop also registers suits,
        // and there is no fourth suit material.
        RegisterMaterial("Mat/Helmet4", "Helmet4_Skin");
    }

    // A bike under the racer of grid slot `slot`, named as the spawner names it: body, forks
    // with a bolt slot before the skin slot, helmet and suit with a visor slot first.
    VehicleCustomizeController& Bike(int slot = 0) {
        auto& racer = engine::GameObject::Create("Bot_" + std::to_string(slot));
        racer.AddComponent<VOXA::Competitor>();
        auto& bike = engine::GameObject::CreateChild(racer, "Bike");
        // Builds one renderer whose slots follow the order of the given names. That order matters:
        // Skin and Gear read fixed slot numbers.
        auto part = [&](const char* name, std::vector<std::string> materials) {
            auto& object = engine::GameObject::CreateChild(bike, name);
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            std::vector<std::shared_ptr<engine::Material>> slots;
            for (const std::string& material : materials) {
                slots.push_back(std::make_shared<engine::Material>("Lit", material));
            }
            renderer.SetSharedMaterials(slots);
            return engine::Ref<engine::Renderer>(renderer);
        };
        auto& dressing = bike.AddComponent<VehicleCustomizeController>();
        dressing.bodyRenderer = part("Body", {"Template_body_Skin", "Chrome"});
        dressing.frontForkRenderer = part("FrontFork", {"Bolts", "Template_body_Skin"});
        dressing.rearForkRenderer = part("RearFork", {"Template_body_Skin"});
        dressing.riderHelmetRenderer = part("Helmet", {"Visor", "TemplateHelmet_Skin"});
        dressing.riderSuitRenderer = part("Suit", {"TemplateSuit_Skin"});
        return dressing;
    }

    // Uses at(), so a slot that doesn't exist throws and fails the test instead of reading past
    // the end.
    static std::string Slot(const engine::Ref<engine::Renderer>& renderer, int slot) {
        return renderer->sharedMaterials().at(static_cast<std::size_t>(slot))->name();
    }
    // Body, front fork, rear fork skin slots.
    static std::vector<std::string> Skin(const VehicleCustomizeController& c) {
        // The front fork is read at slot 1 because its slot 0 holds the bolts. The helmet below is
        // read at slot 1 for the same reason, behind the visor.
        return {Slot(c.bodyRenderer, 0), Slot(c.frontForkRenderer, 1), Slot(c.rearForkRenderer, 0)};
    }
    static std::vector<std::string> Gear(const VehicleCustomizeController& c) {
        return {Slot(c.riderHelmetRenderer, 1), Slot(c.riderSuitRenderer, 0)};
    }
    static std::vector<std::string> AllSkin(const std::string& name) { return {name, name, name}; }

    // Puts the bike into the profile as owned, with the given skin selected. Without this call a
    // bike counts as not owned and falls back to its preview skin.
    void Own(int bikeID, int selectedSkin) {
        UserBikeData owned(bikeID);
        owned.SelectedSkinID = selectedSkin;
        UserInfo::Instance().ownedBikeData.Set(bikeID, owned);
    }
    void SelectGear(int helmet, int suit) {
        UserInfo::Instance().riderPartInfo.selectedHelmetID = helmet;
        UserInfo::Instance().riderPartInfo.selectedSuitID = suit;
    }

    game_test::DataWorld data;
};

TEST_F(VehicleCustomize, ThePlayersBikeWearsItsSelectedSkinAndTheProfilesGear) {
    // Skin 2012 is deliberately not the preview skin of bike 1001, so the result can only come
    // from the ownership record.
    Own(1001, 2012);
    UserInfo::Instance().selectedBikeID = 1001;
    SelectGear(4002, 4103);
    VehicleCustomizeController& bike = Bike();
    bike.Init(false);
    ASSERT_TRUE(bike.currentBike);
    EXPECT_EQ(bike.currentBike->id(), 1001);
    EXPECT_EQ(Skin(bike), AllSkin("Skin_2012_body_Skin"));
    // Slots that don't match the name searched for keep their material, whether they come after
    // the skin slot, as here, or before it, as on the fork and helmet.
    EXPECT_EQ(Slot(bike.bodyRenderer, 1), "Chrome");
    EXPECT_EQ(Slot(bike.frontForkRenderer, 0), "Bolts");
    EXPECT_EQ(Gear(bike), (std::vector<std::string>{"Helmet2_Skin", "Suit3_Skin"}));
    EXPECT_EQ(Slot(bike.riderHelmetRenderer, 0), "Visor");
}

TEST_F(VehicleCustomize, ABikeNotOwnedShowsItsPreviewSkin) {
    // The profile selects bike 1002 but has no record of owning it, so the skin comes from
    // PreviewBodyMaterial: 2021 gives Skin_2021_body_Skin.
    UserInfo::Instance().selectedBikeID = 1002;
    SelectGear(4001, 4101);
    VehicleCustomizeController& bike = Bike();
    bike.Init(false);
    EXPECT_EQ(Skin(bike), AllSkin("Skin_2021_body_Skin"));
}

TEST_F(VehicleCustomize, APreviewedSkinFromTheBusIsUndoneByUpdateSelectedBike) {
    Own(1001, 2011);
    UserInfo::Instance().selectedBikeID = 1001;
    VehicleCustomizeController& bike = Bike();
    bike.Init(false);
    // The bus delivers within Post, so the new skin is visible at once, with no world step
    // between.
    NotificationCenter::Instance().Post(NT::OnSelectSkin, NotificationData{{"skinID", 2012}});
    EXPECT_EQ(Skin(bike), AllSkin("Skin_2012_body_Skin"));
    // The preview changed only the renderers. The profile still says 2011, and this post makes the
    // bike read it again.
    NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
    EXPECT_EQ(Skin(bike), AllSkin("Skin_2011_body_Skin"));

    // A disabled bike no longer follows the bus.
    bike.SetEnabled(false);
    NotificationCenter::Instance().Post(NT::OnSelectSkin, NotificationData{{"skinID", 2012}});
    EXPECT_EQ(Skin(bike), AllSkin("Skin_2011_body_Skin"));
}

TEST_F(VehicleCustomize, ARiderPartFromTheBusDressesThatPartOnly) {
    SelectGear(4001, 4101);
    VehicleCustomizeController& bike = Bike();
    // Only the gear is loaded here and Init is never called, which shows that the bike listens to
    // the bus without it.
    bike.ReloadRiderData();
    NotificationCenter::Instance().Post(
        NT::OnSelectRiderPart, NotificationData{{"partID", 4103}, {"type", RiderType::Suit}});
    EXPECT_EQ(Gear(bike), (std::vector<std::string>{"Helmet1_Skin", "Suit3_Skin"}));
    // The type may come as a plain number too; a post lacking either key changes nothing.
    NotificationCenter::Instance().Post(NT::OnSelectRiderPart,
                                        NotificationData{{"partID", 4002}, {"type", 0}});
    EXPECT_EQ(Gear(bike), (std::vector<std::string>{"Helmet2_Skin", "Suit3_Skin"}));
    NotificationCenter::Instance().Post(NT::OnSelectRiderPart,
                                        NotificationData{{"type", RiderType::Helmet}});
    NotificationCenter::Instance().Post(NT::OnSelectRiderPart, NotificationData{{"partID", 4003}});
    EXPECT_EQ(Gear(bike), (std::vector<std::string>{"Helmet2_Skin", "Suit3_Skin"}));
}

TEST_F(VehicleCustomize, MissingRowsAndMaterialsLeaveTheLooksAsTheyAre) {
    // In the second case suit 4104 has a row but no material, while the bike and the helmet have
    // no row at all. Each case gets a new bike, so the template names expected below are not left
    // over from the case before.
    struct Case {
        const char* what;
        int bike;
        int helmet;
        int suit;
    } const cases[] = {
        {"no such bike or parts", 1999, 4999, 4998},
        {"a suit without a material", 1999, 4999, 4104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::Instance().selectedBikeID = c.bike;
        SelectGear(c.helmet, c.suit);
        VehicleCustomizeController& bike = Bike();
        bike.Init(false);
        EXPECT_EQ(Skin(bike), AllSkin("Template_body_Skin"));
        EXPECT_EQ(Gear(bike),
                  (std::vector<std::string>{"TemplateHelmet_Skin", "TemplateSuit_Skin"}));
    }
    EXPECT_TRUE(data.world.Logged("Cannot Find item ID 1999"));
}

TEST_F(VehicleCustomize, ReplacingSkipsSlotsThatAlreadyWearTheMaterial) {
    VehicleCustomizeController& bike = Bike();
    auto& renderer = *bike.bodyRenderer;
    // The pointer is kept so that the slot can later be compared by identity and not just by name.
    const auto skin = std::make_shared<engine::Material>("Lit", "New_body_Skin");
    renderer.SetSharedMaterials({skin, std::make_shared<engine::Material>("Lit", "Old_body_Skin")});
    // This is a different object with the same name as slot 0. Slot 0 must keep its original
    // pointer, as the name already matches, while slot 1 goes from Old_body_Skin to New_body_Skin.
    VehicleCustomizeController::ReplaceMaterial(
        &renderer, "body_Skin", std::make_shared<engine::Material>("Lit", "New_body_Skin"));
    EXPECT_EQ(renderer.sharedMaterials()[0], skin);
    EXPECT_EQ(renderer.sharedMaterials()[1]->name(), "New_body_Skin");
    // Neither a null material nor a null renderer may crash. There is nothing to expect here
    // beyond returning.
    VehicleCustomizeController::ReplaceMaterial(&renderer, "body_Skin", nullptr);
    VehicleCustomizeController::ReplaceMaterial(nullptr, "body_Skin", skin);
}

TEST_F(VehicleCustomize, BotsGetGearFromTheRaceSeedAndKeepTheTemplatesBike) {
    // Ten riders on a seeded race, twice: the same gear for the same seed and slot.
    auto dress = [&](std::uint64_t seed) {
        engine::Random::Shared().InitState(seed);
        std::vector<std::vector<std::string>> gear;
        for (int slot = 0; slot < 10; ++slot) {
            VehicleCustomizeController& bike = Bike(slot);
            bike.Init(true);
            EXPECT_EQ(Skin(bike), AllSkin("Template_body_Skin"));
            gear.push_back(Gear(bike));
        }
        return gear;
    };
    const auto first = dress(7);
    // Taken after ten bots were dressed. Seeding again without dressing anyone must give the same
    // state, which it would not if Init had drawn even one number from the shared source.
    const engine::Random::State after = engine::Random::Shared().state();
    EXPECT_EQ(dress(7), first);
    // Dressing draws nothing from the race's own source.
    engine::Random::Shared().InitState(7);
    EXPECT_EQ(engine::Random::Shared().state(), after);

    // The set drops duplicates, so more than one entry means that at least two riders differ.
    std::set<std::vector<std::string>> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 1u);  // not every rider alike
    for (const auto& rider : first) {
        // Searching backwards from position 0 finds only a prefix. TemplateHelmet_Skin would fail,
        // so this proves that each rider really got a helmet from the sheet.
        EXPECT_EQ(rider[0].rfind("Helmet", 0), 0u);
    }
    EXPECT_NE(dress(8), first);
}

TEST_F(VehicleCustomize, VisibilityIsLookedAtAtMostEveryHalfSecond) {
    VehicleCustomizeController& bike = Bike();
    // Repeats the check until one is recorded at a time above zero, since a look in the very first
    // frame could leave the stamp at 0 and be mistaken for no look.
    ASSERT_TRUE(data.world.StepUntil([&] {
        bike.VehicleIsVisible();
        return bike.LastCheckVisibleTime > 0.0f;
    }));
    const float looked = bike.LastCheckVisibleTime;
    EXPECT_FALSE(bike.VehicleIsVisible());  // no camera saw the helmet
    data.world.Step(29);                    // under half a second: the answer is cached
    bike.VehicleIsVisible();
    EXPECT_EQ(bike.LastCheckVisibleTime, looked);
    // Together with the 29 frames before, this makes 31, just past the half second, so the next
    // call looks again and moves the stamp.
    data.world.Step(2);
    bike.VehicleIsVisible();
    EXPECT_GT(bike.LastCheckVisibleTime, looked + 0.5f);
}

}  // namespace
