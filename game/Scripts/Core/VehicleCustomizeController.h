#pragma once
// Dresses the bike it sits on and its rider: the body and both forks wear the material of a bike
// skin, the rider's helmet and suit the material of a rider part, all from the sheet data and
// the player profile; an AI rider gets random gear. While enabled it follows the garage's skin
// and rider-part messages on the bus. It also tells the bike's effects whether the bike is on
// screen. Every dressing writes straight into the renderers' material arrays; the component
// keeps only the bike row and the visibility cache.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Data/Model/Bike.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Data/Model/RiderType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicleCustomization.h"

class NotificationData;

namespace Core {

class VehicleCustomizeController final : public engine::Behaviour,
                                         public VOXA::IVehicleCustomization {
public:
    // Name fragments of the dressable material slots.
    static constexpr std::string_view kBikeSkinSlot = "body_Skin";
    static constexpr std::string_view kRiderSkinSlot = "Skin";
    // Game time between two looks at whether the bike is on screen.
    static constexpr float kVisibleCheckInterval = 0.5f;

    engine::Ref<engine::Renderer> riderHelmetRenderer;
    engine::Ref<engine::Renderer> riderSuitRenderer;
    engine::Ref<engine::Renderer> bodyRenderer;
    engine::Ref<engine::Renderer> frontForkRenderer;
    engine::Ref<engine::Renderer> rearForkRenderer;
    // The bike this model shows (player bikes only).
    std::shared_ptr<const Data::Model::Bike> currentBike;
    float LastCheckVisibleTime = 0.0f;
    bool _VehicleIsVisible = false;

    // Whether the helmet was seen by a camera, looked at again at most every half second.
    bool VehicleIsVisible();

    // A bot gets random gear (reproducible from the race's random source, see GearSeed) and
    // keeps the template's bike materials; the player's bike takes the profile's selected bike,
    // its skin and the selected helmet and suit.
    void Init(bool isBot) override;
    void UpdateVehicleCustomization(int skinID);
    void ReloadRiderData();
    // Fills the five renderer fields from the children's tags (template authoring).
    void AutoGetParts();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The seed of a bot's gear: the race's random state (seeded from the race seed) mixed with
    // the racer's name, which tells the grid slots apart. Drawing from it leaves the race's own
    // sequence untouched, so the dressing never changes how a race is ridden.
    std::uint64_t GearSeed() const;

    // Puts `material` in the first slot whose material's name contains `fragment` and is not
    // already `material`'s name; nothing without a renderer or a material.
    static void ReplaceMaterial(engine::Renderer* renderer, std::string_view fragment,
                                const std::shared_ptr<engine::Material>& material);

private:
    void ChangeBikeSkin(int skinID);
    void UpdateRiderPart(int partID, Data::Model::RiderType type);
    void DressRiderPart(const std::shared_ptr<const Data::Model::RiderPart>& part,
                        Data::Model::RiderType type);

    void OnSelectSkin(const NotificationData& data);
    void OnSelectRiderPart(const NotificationData& data);
    void OnUpdateSelectedBike();
    void OnUnlockBike(const NotificationData& data);
};

}  // namespace Core
