// Minimap blips: what CreateBlip makes for each blip name (none without settings or for an
// unknown name, else the named blip's looks, case ignored), blips made from the blip template
// and put on the minimap layer, and how a blip keeps to its racer: position and heading after
// each frame, flat whatever the racer's lean, gone with the racer. One blip per target: a second
// request is refused, and a racer leaving the race (or a marked object going) takes its blip.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapMarker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "support/KitWorld.h"

namespace {

using VOXA::MinimapBlip;
using VOXA::MinimapManager;

// The two looks differ in each field, so a mixed-up blip shows. One name is capitalised and the
// other is not, which lets the lookup be tried against both spellings.
const MinimapBlip kPlayer{"Player", "ui/blips/arrow", engine::Color(1.0f, 0.2f, 0.1f, 1.0f), 24, 5};
const MinimapBlip kOpponent{"opponent", "ui/blips/dot", engine::Color(0.1f, 0.4f, 1.0f, 0.8f), 12,
                            2};

// Compares with a small tolerance, since positions and directions that pass through float
// rotations rarely come out exact.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MinimapManagerTest : public ::testing::Test {
protected:
    // The hub shares the settings object rather than holding a copy, so a test can still change
    // the blips or the template through the settings member after this.
    MinimapManagerTest() : hub(kit.UseCodeHub()) {
        settings->name = "Minimap";
        settings->blips = {kPlayer, kOpponent};
        hub.generalSettings->minimapSettings = settings;
        target.transform().SetPosition({40.0f, 3.0f, -12.0f});
    }

    // Always asks for the same target, so a second call within a test is a repeat request and
    // gives null while the first blip stands.
    engine::GameObject* Blip(const std::string& name) {
        return manager.CreateBlip(name, target.transform());
    }
    // Blips are direct children of the manager, so its child count is the number of blips. A
    // removed blip is counted out only after the world has stepped.
    int BlipCount() const { return manager.transform().childCount(); }
    void Step(int frames = 1) { kit.world.Step(frames); }

    // Members are initialised in the order they are declared. The kit must stay first, because the
    // hub reference is taken from it and the manager and target are created after it.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    std::shared_ptr<VOXA::MinimapSettings> settings = std::make_shared<VOXA::MinimapSettings>();
    MinimapManager& manager = engine::GameObject::Create("Minimap").AddComponent<MinimapManager>();
    engine::GameObject& target = engine::GameObject::Create("Rider");
};

TEST_F(MinimapManagerTest, ABlipIsMadeOnlyForANamedBlipOfTheSettings) {
    struct Case {
        const char* label;
        bool withSettings;
        std::string name;
        std::optional<MinimapBlip> look;  // none: no blip
    };
    const Case cases[] = {
        {"no settings", false, "player", std::nullopt},
        {"unknown name", true, "ghost", std::nullopt},
        {"player", true, "Player", kPlayer},
        {"case ignored", true, "PLAYER", kPlayer},
        {"opponent", true, "Opponent", kOpponent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        hub.generalSettings->minimapSettings = c.withSettings ? settings : nullptr;
        // Blips from earlier cases stay on the minimap, so each case compares with the count just
        // before it rather than with zero.
        const int before = BlipCount();
        // A racer of its own per case: a target keeps its first blip.
        engine::GameObject& rider = engine::GameObject::Create(c.label);
        rider.transform().SetPosition(target.transform().position());
        engine::GameObject* blip = manager.CreateBlip(c.name, rider.transform());
        if (!c.look) {
            EXPECT_EQ(blip, nullptr);
            EXPECT_EQ(BlipCount(), before);
            continue;
        }
        ASSERT_NE(blip, nullptr);
        EXPECT_EQ(BlipCount(), before + 1);
        // The object is named after the settings entry, not the request: asking for "PLAYER" gives
        // "Blip [Player]", and "Opponent" gives "Blip [opponent]".
        EXPECT_EQ(blip->name(), "Blip [" + c.look->name + "]");
        EXPECT_EQ(&blip->transform().parent()->gameObject(), &manager.gameObject());
        const auto* image = blip->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite(), c.look->sprite);
        EXPECT_EQ(image->color(), c.look->color);
        const auto size = static_cast<float>(c.look->scale);
        // The whole-number scale becomes both width and height, so the player's 24 makes a picture
        // of 24 by 24.
        EXPECT_EQ(image->rectTransform().sizeDelta(), engine::Vector2(size, size));
        const auto* canvas = blip->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->renderSortingOrder(), c.look->sortOrder);
        // This test sets no minimap layer, so the blip stays on layer 0.
        EXPECT_EQ(blip->layer(), 0);
        // On its racer from the start, not a frame late.
        ExpectNear(blip->transform().position(), rider.transform().position());
    }
    EXPECT_TRUE(kit.world.Logged("The blip \"ghost\" was not found!"));
}

TEST_F(MinimapManagerTest, ABlipFollowsItsRacersPositionAndHeadingLyingFlat) {
    engine::GameObject* blip = Blip("player");
    ASSERT_NE(blip, nullptr);
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 euler;  // pitch, heading, lean
        engine::Vector3 heading;
    };
    // Heading 0 points along +z, 90 along +x, 180 along -z and 270 along -x. The last two poses
    // add lean, and the last one pitch as well, while the expected heading stays level.
    const Pose poses[] = {
        {{10.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {{-3.0f, 8.0f, 70.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, -2.0f}, {0.0f, 180.0f, 25.0f}, {0.0f, 0.0f, -1.0f}},
        {{5.0f, 12.0f, 9.0f}, {-15.0f, 270.0f, -30.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.euler.y);
        target.transform().SetPositionAndRotation(pose.position, engine::Quat::Euler(pose.euler));
        // The blip catches up during the frame, so each pose needs one step before it is checked.
        Step();
        ExpectNear(blip->transform().position(), pose.position);
        // Face up to the minimap camera, the picture's top along the racer's heading.
        ExpectNear(blip->transform().forward(), {0.0f, -1.0f, 0.0f});
        // In the last pose the racer is pitched by -15 and leaning by -30. A blip that copied the
        // whole rotation would tip over, so only the heading may carry across.
        ExpectNear(blip->transform().up(), pose.heading);
    }
}

TEST_F(MinimapManagerTest, ABlipEndsWithItsRacer) {
    // A Ref turns false once its object is destroyed, which lets the test ask about the blip
    // afterwards without touching a dangling pointer.
    const engine::Ref<engine::GameObject> player(Blip("player"));
    engine::GameObject& other = engine::GameObject::Create("Other");
    const engine::Ref<engine::GameObject> opponent(
        manager.CreateBlip("opponent", other.transform()));
    ASSERT_TRUE(player && opponent);
    engine::Destroy(target);
    // The blip goes as a consequence of the racer's going, so two frames are allowed for both to
    // be cleared away.
    Step(2);
    EXPECT_FALSE(player);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(BlipCount(), 1);
    // The remaining blip must still follow its own racer after the other one has been dropped.
    other.transform().SetPosition({1.0f, 2.0f, 3.0f});
    Step();
    ExpectNear(opponent->transform().position(), {1.0f, 2.0f, 3.0f});
}

TEST_F(MinimapManagerTest, ABlipTemplateIsCopiedAndEveryPartGoesOnTheMinimapLayer) {
    engine::GameObject& prefab = engine::GameObject::CreateTemplate("BlipTemplate");
    engine::GameObject& icon = engine::GameObject::CreateTemplate("Icon");
    icon.transform().SetParent(&prefab.transform(), false);
    icon.AddComponent<engine::Image>().SetSprite("ui/blips/template");
    settings->blipPrefab = VOXA::PrefabReference(prefab);
    // The layer is set before the blip is requested, because the blip and its parts are expected
    // to be on it as soon as CreateBlip returns.
    hub.generalSettings->minimapLayerIndex.layerIndex = 9;

    engine::GameObject* blip = Blip("opponent");
    ASSERT_NE(blip, nullptr);
    EXPECT_FALSE(blip->isTemplate());
    // The template's own picture takes the blip's looks; no second one is added.
    EXPECT_EQ(blip->GetComponent<engine::Image>(), nullptr);
    // The picture sits on a child of the template, so the looks have to be applied to that child
    // and not to the root.
    engine::Transform* copied = blip->transform().Find("Icon");
    ASSERT_NE(copied, nullptr);
    const auto* image = copied->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), kOpponent.sprite);
    EXPECT_EQ(image->color(), kOpponent.color);
    EXPECT_EQ(image->rectTransform().sizeDelta(), engine::Vector2(12.0f, 12.0f));
    EXPECT_EQ(blip->layer(), 9);
    EXPECT_EQ(copied->gameObject().layer(), 9);
    // The template carries no follower, so CreateBlip has to add one to the copy's root for it to
    // track the racer.
    EXPECT_NE(blip->GetComponent<VOXA::MinimapBlipFollower>(), nullptr);
    // The template itself is left as it was.
    EXPECT_EQ(icon.GetComponent<engine::Image>()->sprite(), "ui/blips/template");
    // Sprite and layer are changed on the copy alone. Were the template altered, later blips would
    // start from this blip's looks.
    EXPECT_EQ(prefab.layer(), 0);
}

TEST_F(MinimapManagerTest, ATargetKeepsItsFirstBlipAndLosesItWhenItLeaves) {
    const engine::Ref<engine::GameObject> first(Blip("player"));
    ASSERT_TRUE(first);
    EXPECT_EQ(Blip("opponent"), nullptr) << "a second request for the same target";
    // The refused request must leave the first blip registered and add no child to the manager.
    EXPECT_EQ(manager.BlipOf(target.transform()), first.get());
    EXPECT_EQ(BlipCount(), 1);

    // A racer that leaves the race takes its blip; the others keep theirs.
    engine::GameObject& racer = engine::GameObject::Create("Racer");
    auto& entity = racer.AddComponent<VOXA::VOXAEntity>();
    const engine::Ref<engine::GameObject> racerBlip(
        manager.CreateBlip("opponent", racer.transform()));
    ASSERT_TRUE(racerBlip);
    // The racer's object stays alive here, so its blip can go only because of the event and not
    // through destruction.
    VOXA::VOXAEvents::OnEntityRemoved.Invoke(entity);
    // The target is forgotten at once, while the blip object itself is checked only after the next
    // frame.
    EXPECT_EQ(manager.BlipOf(racer.transform()), nullptr);
    Step();
    EXPECT_FALSE(racerBlip);
    EXPECT_TRUE(first);
    // Its place is free again.
    EXPECT_NE(manager.CreateBlip("opponent", racer.transform()), nullptr);

    // Removing twice shows that a target without a blip is accepted quietly. The one blip left at
    // the end is the racer's second.
    manager.RemoveBlip(target.transform());
    manager.RemoveBlip(target.transform());  // nothing left to remove
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(BlipCount(), 1);
}

TEST_F(MinimapManagerTest, AMarkedObjectShowsFromItsStartUntilItIsDestroyed) {
    engine::GameObject& pickup = engine::GameObject::Create("Pickup");
    // The blip name is filled in after the marker is added but before the first frame. That is
    // early enough, as the marker asks for its blip only when it starts.
    pickup.AddComponent<VOXA::MinimapMarker>().blipName = "opponent";
    EXPECT_EQ(BlipCount(), 0);
    Step();
    ASSERT_NE(manager.BlipOf(pickup.transform()), nullptr);
    EXPECT_EQ(manager.BlipOf(pickup.transform())->name(), "Blip [opponent]");
    engine::Destroy(pickup);
    // The marked object has no race entity, so its destruction alone must take the blip off the
    // map.
    Step(2);
    EXPECT_EQ(BlipCount(), 0);
}

TEST_F(MinimapManagerTest, ATemplateWithASpriteRendererDrawsTheBlipAsAFlatSprite) {
    // A sprite renderer holds a sprite object where the canvas picture holds a path. The path
    // therefore needs something to load, and a small texture made in memory serves without any
    // file.
    engine::Resources::Register<engine::Sprite>("ui/blips/arrow", [] {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8, false));
    });
    engine::GameObject& prefab = engine::GameObject::CreateTemplate("SpriteBlip");
    engine::GameObject& picture = engine::GameObject::CreateTemplate("Picture");
    picture.transform().SetParent(&prefab.transform(), false);
    picture.AddComponent<engine::SpriteRenderer>();
    settings->blipPrefab = VOXA::PrefabReference(prefab);
    hub.generalSettings->minimapLayerIndex.layerIndex = 9;

    engine::GameObject* blip = Blip("player");
    ASSERT_NE(blip, nullptr);
    const auto* renderer = blip->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    // Checked before the comparison below, since two failed loads would both be null and compare
    // equal.
    EXPECT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite(), engine::Resources::Load<engine::Sprite>("ui/blips/arrow"));
    EXPECT_EQ(renderer->color(), kPlayer.color);
    // The sort order goes straight to the renderer here, so the blip needs no canvas of its own to
    // carry it.
    EXPECT_EQ(renderer->sortingOrder(), kPlayer.sortOrder);
    // With no rect to size, the blip's scale of 24 becomes the local scale in x and y, and z is 0
    // to keep the sprite flat.
    EXPECT_EQ(renderer->transform().localScale(), engine::Vector3(24.0f, 24.0f, 0.0f));
    EXPECT_EQ(renderer->gameObject().layer(), 9);
    // No canvas picture besides it.
    EXPECT_EQ(blip->GetComponentInChildren<engine::Image>(true), nullptr);
    EXPECT_EQ(blip->GetComponent<engine::Canvas>(), nullptr);
    // Resources is reached through static calls and does not belong to the fixture, so the sprite
    // registered above is cleared to keep it out of later tests.
    engine::Resources::Clear();
}

}  // namespace
