// Name plates: binding reaches every element of a plate (inactive ones too), the name shown for
// each kind of profile, a bound plate standing over its racer after each frame and going with
// its racer, hidden while it has none, a plate that follows the race camera's focus, and the
// fade by distance from the race camera with the focused racer's plate and the setting off.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NameplateName.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "support/FocusCamera.h"
#include "support/KitWorld.h"

namespace {

using VOXA::Nameplate;
using VOXA::NameplateName;
using VOXA::VOXAEntity;

class NameplateTest : public ::testing::Test {
protected:
    NameplateTest() { kit.UseCodeHub(); }

    // A racer object with a profile of that first and last name.
    VOXAEntity& Racer(const std::string& objectName, const std::string& first = "",
                      const std::string& last = "") {
        engine::GameObject& object = engine::GameObject::Create(objectName);
        auto& definer = object.AddComponent<VOXA::ProfileDefiner>();
        definer.definition = std::make_shared<VOXA::ProfileDefinition>();
        definer.definition->firstName = first;
        definer.definition->lastName = last;
        auto& entity = object.AddComponent<VOXAEntity>();
        // In the kit's entity set, as a spawned racer is, so the race camera can focus it.
        entity.Initialize(false);
        return entity;
    }

    // A plate with a name label on a child.
    Nameplate& Plate() {
        engine::GameObject& object = engine::GameObject::Create("Nameplate");
        auto& plate = object.AddComponent<Nameplate>();
        label = &AddLabel(object, "Name");
        return plate;
    }
    engine::Text& AddLabel(engine::GameObject& plate, const std::string& name) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.transform().SetParent(&plate.transform(), false);
        auto& text = child.AddComponent<engine::Text>();
        child.AddComponent<NameplateName>().text = engine::Ref<engine::Text>(text);
        return text;
    }

    static float Alpha(const Nameplate& plate) {
        const auto* group = plate.GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }

    void Step(int frames = 1) { kit.world.Step(frames); }

    testing_support::FocusCamera camera;
    testing_support::KitWorld kit;
    engine::Text* label = nullptr;
};

TEST_F(NameplateTest, BindingReachesEveryElementOfThePlate) {
    Nameplate& plate = Plate();
    engine::Text& hidden = AddLabel(plate.gameObject(), "Hidden");
    hidden.gameObject().SetActive(false);
    // An element that finds its label on its own object.
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    plain.transform().SetParent(&plate.transform(), false);
    engine::Text& own = plain.AddComponent<engine::Text>();
    plain.AddComponent<NameplateName>();

    VOXAEntity& racer = Racer("Bot_1", "Grace", "Hopper");
    plate.BindElements(&racer);
    EXPECT_EQ(plate.Entity(), &racer);
    EXPECT_EQ(label->text(), "Grace Hopper");
    EXPECT_EQ(hidden.text(), "Grace Hopper");
    EXPECT_EQ(own.text(), "Grace Hopper");
}

TEST_F(NameplateTest, TheNameShownIsTheProfilesOrElseTheRacersObjectName) {
    struct Case {
        const char* first;
        const char* last;
        bool withProfile;
        const char* shown;
    };
    const Case cases[] = {
        {"Ada", "Lovelace", true, "Ada Lovelace"}, {"Ada", "", true, "Ada"},
        {"", "Lovelace", true, "Lovelace"},        {"", "", true, "Bot_3"},
        {"Ada", "Lovelace", false, "Bot_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        VOXAEntity& racer = Racer("Bot_3", c.first, c.last);
        if (!c.withProfile) {
            racer.GetComponent<VOXA::ProfileDefiner>()->definition = nullptr;
        }
        EXPECT_EQ(NameplateName::DisplayName(racer), c.shown);
        Nameplate& plate = Plate();
        plate.BindElements(&racer);
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(NameplateTest, ABoundPlateStandsOverItsRacerAndGoesWithIt) {
    Nameplate& plate = Plate();
    plate.heightOffset = 1.5f;
    VOXAEntity& racer = Racer("Player");
    racer.transform().SetPosition({4.0f, 1.0f, -8.0f});
    plate.BindElements(&racer);
    // Over the racer at once, not a frame late.
    EXPECT_EQ(plate.transform().position(), engine::Vector3(4.0f, 2.5f, -8.0f));

    racer.transform().SetPosition({30.0f, 6.0f, 2.0f});
    Step();
    EXPECT_EQ(plate.transform().position(), engine::Vector3(30.0f, 7.5f, 2.0f));
    EXPECT_TRUE(plate.IsShown());
    EXPECT_EQ(Alpha(plate), 1.0f);

    // A rival's plate stays with its own racer.
    VOXAEntity& rival = Racer("Bot_1");
    Nameplate& other = Plate();
    other.BindElements(&rival);
    const engine::Ref<Nameplate> gone(plate);
    const engine::Ref<Nameplate> kept(other);
    engine::Destroy(racer.gameObject());
    Step(2);
    EXPECT_EQ(gone.get(), nullptr);
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_EQ(kept->Entity(), &rival);
}

TEST_F(NameplateTest, APlateNeverBoundIsHidden) {
    Nameplate& plate = Plate();
    Step();
    EXPECT_FALSE(plate.IsShown());
    EXPECT_EQ(Alpha(plate), 0.0f);
}

TEST_F(NameplateTest, AnAutoBindingPlateFollowsTheCamerasFocus) {
    VOXAEntity& first = Racer("Player", "Me");
    VOXAEntity& second = Racer("Bot_1", "Ada");
    first.transform().SetPosition({1.0f, 0.0f, 0.0f});
    second.transform().SetPosition({9.0f, 0.0f, 0.0f});
    Nameplate& following = Plate();
    following.autoBindToFocusedEntity = true;
    engine::Text& followingLabel = *label;
    Nameplate& fixed = Plate();
    fixed.BindElements(&second);

    Step();
    EXPECT_FALSE(following.IsShown());  // nothing in focus yet

    camera.Focus(&first);
    Step();
    EXPECT_EQ(following.Entity(), &first);
    EXPECT_EQ(followingLabel.text(), "Me");
    EXPECT_TRUE(following.IsShown());
    EXPECT_EQ(following.transform().position(), engine::Vector3(1.0f, 2.0f, 0.0f));

    camera.Focus(&second);
    Step();
    EXPECT_EQ(following.Entity(), &second);
    EXPECT_EQ(followingLabel.text(), "Ada");
    EXPECT_EQ(following.transform().position(), engine::Vector3(9.0f, 2.0f, 0.0f));

    // Losing the focus keeps the last racer; a plate bound by hand never follows the focus.
    camera.Focus(nullptr);
    Step();
    EXPECT_EQ(following.Entity(), &second);
    camera.Focus(&first);
    Step();
    EXPECT_EQ(fixed.Entity(), &second);
    EXPECT_EQ(label->text(), "Ada");
}

TEST_F(NameplateTest, PlatesFadeWithTheCamerasDistanceAndTheFocusedRacersPlateIsHidden) {
    engine::GameObject& view = engine::GameObject::Create("Brain");
    camera.Manager().cameraBrain = view.AddComponent<engine::CameraBrain>();
    VOXAEntity& player = Racer("Player", "Me");
    VOXAEntity& near = Racer("Bot_1", "Ada");
    VOXAEntity& far = Racer("Bot_2", "Grace");
    player.transform().SetPosition({0.0f, 0.0f, 5.0f});
    near.transform().SetPosition({0.0f, -2.0f, 40.0f});  // the plate stands 2 m up: 40 m away
    far.transform().SetPosition({0.0f, -2.0f, 60.0f});
    Nameplate& own = Plate();
    own.BindElements(&player);
    Nameplate& nearPlate = Plate();
    nearPlate.BindElements(&near);
    Nameplate& farPlate = Plate();
    farPlate.BindElements(&far);
    camera.Focus(&player);
    Step();
    EXPECT_EQ(Alpha(own), 0.0f) << "the focused racer's own plate";
    EXPECT_NEAR(Alpha(nearPlate), 0.5f, 1e-3f);
    EXPECT_EQ(Alpha(farPlate), 0.0f);

    // Focus on the near rival: its plate goes, the player's shows.
    camera.Focus(&near);
    Step();
    EXPECT_EQ(Alpha(nearPlate), 0.0f);
    EXPECT_EQ(Alpha(own), 1.0f);

    // With nameplates off every plate is invisible, and still follows its racer.
    VOXA::VOXACore::Instance()->UISettings().showNameplates = false;
    player.transform().SetPosition({1.0f, 0.0f, 5.0f});
    Step();
    EXPECT_EQ(Alpha(own), 0.0f);
    EXPECT_EQ(own.transform().position(), engine::Vector3(1.0f, 2.0f, 5.0f));
}

}  // namespace
