/*
 * Picks materials for a bike and its rider and swaps them into the renderers' slots. A request
 * comes through Init or a bus message and carries an id; the id becomes a sheet row, the row a
 * loaded material, and ReplaceMaterial puts that into one slot. A bot skips the profile and draws
 * its helmet and suit from a seed of its own. A missing row or material ends the request and
 * leaves the old look. Init has to set currentBike before the profile's skin can be worn.
 */
#include "game/Scripts/Core/VehicleCustomizeController.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

namespace Core {

namespace {

using Data::Model::RiderType;
// Used in place of an id, it means the profile's own choice. Messages pass their ids on as they
// are, so a posted skinID or partID of -1 is read this way too.
constexpr int kFromProfile = -1;

std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::Material>(path);
}

// SplitMix64: spreads a few nearby inputs (grid slots) over the whole seed space.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

// Looks at the renderer only when the cached answer is older than the interval: after a look at
// 10.0, a call at 10.5 still gets the cache and one at 10.6 looks again. The last look starts at
// 0, so calls up to time 0.5 answer false without looking.
bool VehicleCustomizeController::VehicleIsVisible() {
    const float now = engine::Time::time();
    if (now - LastCheckVisibleTime > kVisibleCheckInterval) {
        const engine::Renderer* helmet = riderHelmetRenderer.get();
        _VehicleIsVisible = helmet != nullptr && helmet->isVisible();
        LastCheckVisibleTime = now;
    }
    return _VehicleIsVisible;
}

std::uint64_t VehicleCustomizeController::GearSeed() const {
    const engine::Random::State state = engine::Random::Shared().state();
    std::uint64_t seed = 0;
    // Mixing after each word makes the order of the words count, not just their values.
    for (const std::uint32_t word : state) {
        seed = Mix(seed ^ word);
    }
    // The racer's name ("Bot_<grid slot>") is given before the bike is dressed; its grid slot
    // number is not yet at that point.
    const auto* competitor = gameObject().GetComponentInParent<VOXA::Competitor>(true);
    const std::string& racer = competitor ? competitor->gameObject().name() : gameObject().name();
    std::uint64_t name = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : racer) {
        name = (name ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return Mix(seed ^ name);
}

void VehicleCustomizeController::Init(bool isBot) {
    if (gameObject().IsDestroyPending()) {
        return;
    }
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        return;
    }
    if (isBot) {
        engine::Random gear(GearSeed());
        // One generator serves both types, helmet first, so swapping them or adding a draw changes
        // the gear a given seed yields. A type without parts is skipped before its draw, and the
        // other is still dressed.
        for (const RiderType type : {RiderType::Helmet, RiderType::Suit}) {
            const auto parts = data->GetRiderPartsByType(type);
            if (parts.empty()) {
                engine::Log::Error("GetRandomRiderPart: no rider part of type " +
                                   std::string(Data::Model::RiderTypeName(type)));
                continue;
            }
            // The draw is used as an index, so it relies on Range leaving out its upper bound: 4
            // parts give 0 to 3.
            DressRiderPart(
                parts[static_cast<std::size_t>(gear.Range(0, static_cast<int>(parts.size())))],
                type);
        }
        return;
    }
    // Must come first, because ChangeBikeSkin reaches both the owned skin and the preview through
    // currentBike.
    currentBike = data->GetItemById<Data::Model::Bike>(UserInfo::Instance().selectedBikeID);
    ChangeBikeSkin(kFromProfile);
    UpdateRiderPart(kFromProfile, RiderType::Helmet);
    UpdateRiderPart(kFromProfile, RiderType::Suit);
}

void VehicleCustomizeController::UpdateVehicleCustomization(int skinID) {
    if (!gameObject().IsDestroyPending()) {
        ChangeBikeSkin(skinID);
    }
}

void VehicleCustomizeController::ReloadRiderData() {
    UpdateRiderPart(kFromProfile, RiderType::Helmet);
    UpdateRiderPart(kFromProfile, RiderType::Suit);
}

void VehicleCustomizeController::ChangeBikeSkin(int skinID) {
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        return;
    }
    std::shared_ptr<const Data::Model::BikeSkin> skin;
    if (skinID == kFromProfile) {
        if (!currentBike) {
            return;
        }
        // A bike with an entry in the profile wears the skin selected there; one without wears its
        // preview skin.
        if (const UserBikeData* owned = UserInfo::Instance().GetBikeById(currentBike->id())) {
            skin = data->GetItemById<Data::Model::BikeSkin>(owned->SelectedSkinID);
        } else {
            skin = currentBike->PreviewBodyMaterial.get();
        }
    } else {
        // An explicit id needs neither currentBike nor a profile entry, so a skin can be shown
        // without being selected.
        skin = data->GetItemById<Data::Model::BikeSkin>(skinID);
    }
    const std::shared_ptr<engine::Material> material =
        skin ? LoadMaterial(skin->Material) : nullptr;
    if (!material) {
        return;
    }
    for (const auto* part : {&bodyRenderer, &frontForkRenderer, &rearForkRenderer}) {
        ReplaceMaterial(part->get(), kBikeSkinSlot, material);
    }
}

void VehicleCustomizeController::UpdateRiderPart(int partID, RiderType type) {
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        return;
    }
    const int id =
        partID == kFromProfile ? UserInfo::Instance().GetSelectedRiderPart(type) : partID;
    DressRiderPart(data->GetItemById<Data::Model::RiderPart>(id), type);
}

// The type argument alone picks the renderer and is not compared with the part, so callers must
// pass a matching pair. Types other than suit and helmet dress nothing.
void VehicleCustomizeController::DressRiderPart(
    const std::shared_ptr<const Data::Model::RiderPart>& part, RiderType type) {
    const std::shared_ptr<engine::Material> material =
        part ? LoadMaterial(part->Material) : nullptr;
    if (!material) {
        return;
    }
    if (type == RiderType::Suit) {
        ReplaceMaterial(riderSuitRenderer.get(), kRiderSkinSlot, material);
    } else if (type == RiderType::Helmet) {
        ReplaceMaterial(riderHelmetRenderer.get(), kRiderSkinSlot, material);
    }
}

// The slot is found by the name of the material it wears now, so a new material must contain the
// fragment as well, or the next swap will not find the slot: "body_Skin_A" can give way to
// "body_Skin_B", and that to a third. The array is a copy, written back only when a slot changes.
void VehicleCustomizeController::ReplaceMaterial(
    engine::Renderer* renderer, std::string_view fragment,
    const std::shared_ptr<engine::Material>& material) {
    if (renderer == nullptr || !material) {
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials();
    for (auto& slot : slots) {
        if (slot && slot->name().find(fragment) != std::string::npos &&
            slot->name() != material->name()) {
            slot = material;
            // The loop runs over the array that is moved away here, so the return must follow at
            // once.
            renderer->SetSharedMaterials(std::move(slots));
            return;
        }
    }
}

void VehicleCustomizeController::AutoGetParts() {
    struct Wanted {
        const char* tag;
        engine::Ref<engine::Renderer>* field;
    };
    const std::array<Wanted, 5> wanted{{{"RiderHelmet", &riderHelmetRenderer},
                                        {"RiderSuit", &riderSuitRenderer},
                                        {"VehicleBody", &bodyRenderer},
                                        {"VehicleFrontFork", &frontForkRenderer},
                                        {"VehicleRearFork", &rearForkRenderer}}};
    std::array<bool, 5> found{};
    int remaining = static_cast<int>(wanted.size());
    // The first renderer met with a tag wins. A tag that no child carries leaves its field as it
    // was.
    for (engine::Renderer* renderer :
         gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        for (std::size_t i = 0; i < wanted.size() && remaining > 0; ++i) {
            if (!found[i] && renderer->gameObject().tag() == wanted[i].tag) {
                *wanted[i].field = *renderer;
                found[i] = true;
                --remaining;
                engine::Log::Info(std::string("Found game object with tag ") + wanted[i].tag +
                                  ": " + renderer->gameObject().name());
            }
        }
        if (remaining == 0) {
            break;
        }
    }
}

namespace {

// The handlers are private, but access is checked where their pointers are written, inside
// OnEnable and OnDisable, so a free function can take them.
NotificationCenter::Delegator SkinSubscriber(
    VehicleCustomizeController& target,
    void (VehicleCustomizeController::*method)(const NotificationData&)) {
    return NotificationCenter::Delegator::Of(target, method);
}

}  // namespace

void VehicleCustomizeController::OnEnable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::OnSelectSkin, SkinSubscriber(*this, &VehicleCustomizeController::OnSelectSkin));
    bus.Add(NT::OnSelectRiderPart,
            SkinSubscriber(*this, &VehicleCustomizeController::OnSelectRiderPart));
    bus.Add(NT::UpdateSelectedBike, NotificationCenter::UpdateDelegator::Of(
                                        *this, &VehicleCustomizeController::OnUpdateSelectedBike));
    bus.Add(NT::OnUnlockBike, SkinSubscriber(*this, &VehicleCustomizeController::OnUnlockBike));
}

// Mirrors OnEnable message by message; a subscription added there needs its removal here with the
// same target and method.
void VehicleCustomizeController::OnDisable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::OnSelectSkin, SkinSubscriber(*this, &VehicleCustomizeController::OnSelectSkin));
    bus.Remove(NT::OnSelectRiderPart,
               SkinSubscriber(*this, &VehicleCustomizeController::OnSelectRiderPart));
    bus.Remove(NT::UpdateSelectedBike,
               NotificationCenter::UpdateDelegator::Of(
                   *this, &VehicleCustomizeController::OnUpdateSelectedBike));
    bus.Remove(NT::OnUnlockBike, SkinSubscriber(*this, &VehicleCustomizeController::OnUnlockBike));
}

void VehicleCustomizeController::OnSelectSkin(const NotificationData& data) {
    if (data.Has("skinID")) {
        UpdateVehicleCustomization(data.GetInt("skinID"));
    }
}

void VehicleCustomizeController::OnSelectRiderPart(const NotificationData& data) {
    // Without a type there is no telling which part to dress: the post is ignored rather than
    // read as a helmet.
    if (!data.Has("partID") || !data.Has("type") || gameObject().IsDestroyPending()) {
        return;
    }
    const NotificationValue& type = data.At("type");
    // The type may be posted as the enum or as its number.
    const RiderType riderType =
        type.IsEnum<RiderType>() ? type.AsEnum<RiderType>() : static_cast<RiderType>(type.AsInt());
    UpdateRiderPart(data.GetInt("partID"), riderType);
}

void VehicleCustomizeController::OnUpdateSelectedBike() {
    Init(false);
}

// The id is only tested for presence. Everything is dressed again, because a bike that has just
// entered the profile changes from its preview skin to its selected one.
void VehicleCustomizeController::OnUnlockBike(const NotificationData& data) {
    if (data.Has("bikeID")) {
        Init(false);
    }
}

// currentBike is left out because it points to a data row, not to an object reference.
void VehicleCustomizeController::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto* field : {&riderHelmetRenderer, &riderSuitRenderer, &bodyRenderer, &frontForkRenderer,
                        &rearForkRenderer}) {
        *field = remap.Remap(*field);
    }
}

}  // namespace Core
