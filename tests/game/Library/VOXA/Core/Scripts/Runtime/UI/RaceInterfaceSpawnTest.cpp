// The race interface's part of spawning a race: with a minimap manager in the scene every racer
// gets a blip (the player's blip for the player), without one no blip and no manager; every
// racer gets a name plate from the UI settings' template, bound to it, following it and showing
// its name; a template without a plate component binds nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NameplateName.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::MinimapBlipFollower;
using VOXA::MinimapManager;
using VOXA::Nameplate;

// The fixture fills the settings hub, and the tests then differ in what they add before calling
// Spawn: a minimap manager, a plate template with a plate, or one without. Everything is checked
// on the objects found in the scene afterwards.
class RaceInterfaceSpawnTest : public ::testing::Test {
protected:
    RaceInterfaceSpawnTest() {
        auto minimap = std::make_shared<VOXA::MinimapSettings>();
        // The names "you" and "rival" are the keys that the two blip settings below refer to. They
        // come back in the spawned blips' object names, as in "Blip [you]".
        minimap->blips = {{"you", "ui/blips/arrow", engine::Color::green, 20, 3},
                          {"rival", "ui/blips/dot", engine::Color::red, 12, 1}};
        race.hub.generalSettings->minimapSettings = minimap;
        race.hub.uiSettings->playerMinimapBlip = "you";
        race.hub.uiSettings->opponentMinimapBlip = "rival";
        auto me = std::make_shared<VOXA::ProfileDefinition>();
        // The player has no last name, which covers the case where the shown name must not end in
        // a space.
        me->firstName = "Me";
        race.hub.generalSettings->playerProfile = me;
        auto ada = std::make_shared<VOXA::ProfileDefinition>();
        ada->firstName = "Ada";
        ada->lastName = "Lovelace";
        auto grace = std::make_shared<VOXA::ProfileDefinition>();
        grace->firstName = "Grace";
        grace->lastName = "Hopper";
        // Two profiles for the two bots that Spawn brings in, so each bot can have a name of its
        // own.
        race.hub.aiSettings->opponentProfiles = {ada, grace};
    }

    // A plate template: the plate on its root, the name label on a child.
    void UsePlateTemplate(bool withPlate) {
        // The plate and its label are made as templates, not as plain scene objects. The spawn
        // test counts exactly three plates in the scene, so the template itself must not turn up
        // in that search.
        engine::GameObject& plate = engine::GameObject::CreateTemplate("Plate");
        // Without the plate component the template keeps its label, so a test can still tell
        // whether something wrote a name into it.
        if (withPlate) {
            auto& nameplate = plate.AddComponent<Nameplate>();
            // Spawned plates never follow the camera, whatever the template says.
            nameplate.autoBindToFocusedEntity = true;
        }
        engine::GameObject& label = engine::GameObject::CreateTemplate("Label");
        label.transform().SetParent(&plate.transform(), false);
        label.AddComponent<engine::Text>();
        label.AddComponent<VOXA::NameplateName>();
        race.hub.uiSettings->nameplate = VOXA::PrefabReference(plate);
    }

    // Spawns three racers: Player, Bot_1 and Bot_2. The manager and the plate template must be set
    // up before this call, since blips and plates are made during it.
    void Spawn() { race.Initialize(race.Session(2, 3), race.Circuit()); }

    // The blip name of each racer's blip, by racer.
    static std::map<std::string, std::string> BlipsByRacer() {
        std::map<std::string, std::string> blips;
        // A blip without a target is filed under the empty name, so it shows up as an extra key in
        // the caller's comparison. A second blip for the same racer makes emplace fail and is
        // reported here with the racer's name.
        for (MinimapBlipFollower* follower : engine::FindObjectsOfType<MinimapBlipFollower>()) {
            const std::string racer = follower->target ? follower->target->gameObject().name() : "";
            EXPECT_TRUE(blips.emplace(racer, follower->gameObject().name()).second) << racer;
        }
        return blips;
    }

    // Joins the names with a space only if there is a last name: "Ada" and "Lovelace" give "Ada
    // Lovelace", while "Me" stays "Me".
    static std::string ProfileName(const VOXA::VOXAEntity& racer) {
        const VOXA::ProfileDefinition& profile = *racer.ProfileDefiner()->definition;
        return profile.firstName + (profile.lastName.empty() ? "" : " " + profile.lastName);
    }

    game_test::RaceWorld race;
};

TEST_F(RaceInterfaceSpawnTest, WithoutAMinimapManagerRacersSpawnWithoutBlips) {
    Spawn();
    EXPECT_EQ(race.RacerCount(), 3);
    EXPECT_EQ(MinimapManager::Instance(), nullptr);
    // The scene is searched as well as the instance, so a manager made during the spawn without
    // registering itself would be noticed too.
    EXPECT_TRUE(engine::FindObjectsOfType<MinimapManager>(true).empty());
    EXPECT_TRUE(BlipsByRacer().empty());
}

TEST_F(RaceInterfaceSpawnTest, EveryRacerGetsABlipAndABoundPlateThatFollowIt) {
    // The manager has to be in the scene before the racers spawn, as spawning does not create one.
    const MinimapManager& manager =
        engine::GameObject::Create("Minimap").AddComponent<MinimapManager>();
    UsePlateTemplate(true);
    Spawn();
    ASSERT_EQ(race.RacerCount(), 3);

    // Comparing whole maps also proves that there is no blip beyond these three and none without a
    // target.
    EXPECT_EQ(BlipsByRacer(),
              (std::map<std::string, std::string>{
                  {"Player", "Blip [you]"}, {"Bot_1", "Blip [rival]"}, {"Bot_2", "Blip [rival]"}}));
    // The blips are made as children of the manager, one for each of the three racers.
    EXPECT_EQ(manager.transform().childCount(), 3);

    const auto plates = engine::FindObjectsOfType<Nameplate>();
    ASSERT_EQ(plates.size(), 3u);
    std::map<std::string, const Nameplate*> plateOf;
    for (const Nameplate* plate : plates) {
        ASSERT_NE(plate->Entity(), nullptr);
        // The template has this flag set, so a false value here shows that spawning cleared it on
        // the copy.
        EXPECT_FALSE(plate->autoBindToFocusedEntity);
        // Three plates with three different racers means one plate each; two plates on one racer
        // would fail here.
        EXPECT_TRUE(plateOf.emplace(plate->Entity()->gameObject().name(), plate).second);
    }

    // The grid positions are kept so that the test can prove movement later. A plate placed once
    // at the spawn and never moved would otherwise pass.
    std::map<std::string, engine::Vector3> onGrid;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        onGrid[racer->gameObject().name()] = racer->transform().position();
    }
    race.Start();
    race.Step(100);
    std::multiset<std::string> shown;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const std::string name = racer->gameObject().name();
        SCOPED_TRACE(name);
        // Checked before the lookup, because operator[] would insert a null pointer for an unknown
        // name and the next line would dereference it.
        ASSERT_TRUE(plateOf.contains(name));
        const Nameplate& plate = *plateOf[name];
        const engine::Vector3 at = racer->transform().position();
        ASSERT_NE(at, onGrid[name]);  // the racer rode off, so the plate had to follow
        // The comparison is exact, so the plate must have taken the racer's position of this very
        // step, raised by heightOffset on the y axis alone.
        EXPECT_EQ(plate.transform().position(),
                  at + engine::Vector3(0.0f, plate.heightOffset, 0.0f));
        EXPECT_TRUE(plate.IsShown());
        const auto* label = plate.GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), ProfileName(*racer));
        shown.insert(label->text());
    }
    EXPECT_EQ(plateOf["Player"]->GetComponentInChildren<engine::Text>()->text(), "Me");
    // Which bot gets which profile is left open, so the names are compared as a multiset. It still
    // fails if both bots were given the same profile.
    EXPECT_EQ(shown, (std::multiset<std::string>{"Me", "Ada Lovelace", "Grace Hopper"}));
    for (MinimapBlipFollower* follower : engine::FindObjectsOfType<MinimapBlipFollower>()) {
        EXPECT_EQ(follower->transform().position(), follower->target->position());
    }
}

TEST_F(RaceInterfaceSpawnTest, APlateTemplateWithoutAPlateBindsNothing) {
    UsePlateTemplate(false);
    Spawn();
    EXPECT_EQ(race.RacerCount(), 3);
    EXPECT_TRUE(engine::FindObjectsOfType<Nameplate>(true).empty());
    // The label exists but no plate writes to it, so its text stays empty.
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>(true)) {
        EXPECT_EQ(label->text(), "");
    }
}

}  // namespace
