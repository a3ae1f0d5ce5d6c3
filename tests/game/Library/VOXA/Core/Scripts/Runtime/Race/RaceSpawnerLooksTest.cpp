// The spawner's looks: each racer's colour or livery from its entrant, and the dressing of the
// bike and rider it asks of the racer's customisation component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicleCustomization.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshLivery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::ColorSelectionMode;
using VOXA::Helpers::GeneralHelper;

// Records how the spawner asked for the dressing.
class FakeCustomization final : public engine::Component, public VOXA::IVehicleCustomization {
public:
    // Appends instead of overwriting, so the vector holds the number of calls as well as their
    // arguments, and a second dressing of the same racer shows up as an extra element.
    void Init(bool isBot) override { calls.push_back(isBot); }
    std::vector<bool> calls;
};

// Holds a race world whose vehicle settings offer three colours, plus a separate list of two
// liveries. Each test builds its own template, sets the entrants' modes before the race is
// initialised, and then reads the look back from the spawned racers.
class RaceSpawnerLooks : public ::testing::Test {
protected:
    RaceSpawnerLooks() {
        auto colors = std::make_shared<VOXA::ColorList>();
        colors->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        // The list goes into the hub before a race is initialised, so a Random entrant has colours
        // to pick from while the grid is being filled.
        race.hub.vehicleSettings->vehicleColorList = colors;
        liveries->liveries = {{"Liveries/A", "", engine::Color::white},
                              {"Liveries/B", "", engine::Color::white}};
        // Each livery path gets a small texture registered under it, so a lookup by that path can
        // give a real object. The Random livery case depends on this when it expects a texture
        // that is not null.
        for (const auto& livery : liveries->liveries) {
            engine::Resources::Register<engine::Texture2D>(
                livery.texture, [] { return std::make_shared<engine::Texture2D>(2, 2, false); });
        }
    }
    // The registry is reached through static calls and outlives the fixture, so the two textures
    // are removed here to keep them from reaching later tests.
    ~RaceSpawnerLooks() override { engine::Resources::Clear(); }

    // The standing template with one painted or livery-carrying mesh.
    engine::GameObject& Template(bool paint) {
        engine::GameObject& bike = race.StandingTemplate();
        engine::GameObject& body = engine::GameObject::CreateChild(bike, "Body");
        body.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Lit", "Body"));
        // Just one of the two components goes on the body. The colour test needs a mesh that can
        // be painted, the livery test one that has no colorizer at all.
        if (paint) {
            body.AddComponent<VOXA::MeshColorizer>();
        } else {
            // The template points at the fixture's own list, so index 0 stands for "Liveries/A"
            // and index 1 for "Liveries/B" in the checks.
            body.AddComponent<VOXA::MeshLivery>().liveries = liveries;
        }
        // Sits on the bike's root and not on the body, because the dressing test looks for it with
        // GetComponent on the racer's own object.
        bike.AddComponent<FakeCustomization>();
        return bike;
    }

    // The entrant of the racer in its grid slot, from the race's own session.
    VOXA::RaceEntrant& EntrantOf(const VOXA::VOXAEntity& racer) {
        // StartingPosition counts from zero and serves directly as the index, so this lookup holds
        // only while the session's entrants stand in slot order. A competitor in slot 2 reads
        // entrants[2].
        const int slot = racer.Competitor()->StartingPosition;
        return race.manager.Session()->entrants[static_cast<std::size_t>(slot)];
    }

    game_test::RaceWorld race;
    std::shared_ptr<VOXA::LiveryList> liveries = std::make_shared<VOXA::LiveryList>();
};

// The painted colour is compared with the entrant's colour after spawning. For a Random entrant
// that also shows that the pick was written back to the session, since the test gave it no colour
// itself.
TEST_F(RaceSpawnerLooks, ColourModesPaintSlotZeroAndARandomColourIsKeptInTheEntrant) {
    auto session = race.Session(2, 1, &Template(true));
    session->entrants[0].colorSelectMode = ColorSelectionMode::Color;
    // This colour is not in the hub's list, so finding it on the bike means it came from the
    // entrant and not from a pick.
    session->entrants[0].color = {0.25f, 0.5f, 0.75f, 1};
    session->entrants[1].colorSelectMode = ColorSelectionMode::Random;
    session->entrants[2].colorSelectMode = ColorSelectionMode::Livery;  // a colour still wins
    session->entrants[2].color = {0, 0, 1, 1};
    race.Initialize(session, race.Circuit());
    ASSERT_EQ(race.RacerCount(), 3);
    const auto& colors = race.hub.vehicleSettings->vehicleColorList->colors;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const VOXA::RaceEntrant& entrant = EntrantOf(*racer);
        SCOPED_TRACE(racer->gameObject().name());
        EXPECT_EQ(GeneralHelper::GetColor(racer->gameObject(), 0), entrant.color);
        if (entrant.colorSelectMode == ColorSelectionMode::Random) {
            // Matching the entrant alone would also pass for a colour from elsewhere, so the pick
            // must also be one of the three listed.
            EXPECT_NE(std::find(colors.begin(), colors.end(), entrant.color), colors.end());
        }
    }
}

// Each of the three modes is given to one entrant on a bike that has a livery mesh but no
// colorizer. Colour mode then has nothing to act on and must leave the panel as it was.
TEST_F(RaceSpawnerLooks, WithoutPaintTheLiveryFollowsTheEntrantsMode) {
    auto session = race.Session(2, 1, &Template(false));
    session->entrants[0].colorSelectMode = ColorSelectionMode::Livery;
    session->entrants[0].livery = "Liveries/B";
    session->entrants[1].colorSelectMode = ColorSelectionMode::Random;
    session->entrants[2].colorSelectMode = ColorSelectionMode::Color;  // nothing to paint
    race.Initialize(session, race.Circuit());
    ASSERT_EQ(race.RacerCount(), 3);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const VOXA::RaceEntrant& entrant = EntrantOf(*racer);
        SCOPED_TRACE(racer->gameObject().name());
        // The template's own body mesh carries no livery: read the panel that does.
        const auto* livery = racer->gameObject().GetComponentInChildren<VOXA::MeshLivery>();
        // Stops the test here, since the next statement dereferences the pointer.
        ASSERT_NE(livery, nullptr);
        const auto* panel = livery->gameObject().GetComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock block;
        // Reads the overrides set for material 0 of the panel. A block that stays empty means that
        // nothing was applied to it.
        panel->GetPropertyBlock(block, 0);
        switch (entrant.colorSelectMode) {
            case ColorSelectionMode::Livery:
                // "Liveries/B" is the second entry of the list, hence index 1.
                EXPECT_EQ(GeneralHelper::GetLiveryIndex(racer->gameObject()), 1);
                break;
            case ColorSelectionMode::Random:
                // The pick may be either livery, so only the presence of a texture can be checked,
                // not which one it is.
                EXPECT_NE(block.GetTexture("_MainTex"), nullptr);
                break;
            case ColorSelectionMode::Color:
                EXPECT_TRUE(block.isEmpty());
                break;
        }
    }
}

TEST_F(RaceSpawnerLooks, ThePlayerIsDressedAsThePlayerAndEveryOtherRiderAsABot) {
    race.Initialize(race.Session(2, 1, &Template(true)), race.Circuit());
    ASSERT_EQ(race.RacerCount(), 3);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const auto* dressing = racer->gameObject().GetComponent<FakeCustomization>();
        ASSERT_NE(dressing, nullptr);
        // The expected vector has exactly one element, so this checks a single call and its
        // argument together: {false} for the player and {true} for each of the two opponents.
        EXPECT_EQ(dressing->calls, std::vector<bool>{!racer->IsPlayer()})
            << racer->gameObject().name();
    }
}

}  // namespace
