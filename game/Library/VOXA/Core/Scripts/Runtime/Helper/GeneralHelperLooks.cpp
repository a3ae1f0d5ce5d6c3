// GeneralHelper's paint and livery operations, kept apart from the race queries: they reach the
// vehicle looks components and the vehicle settings' colour list only.
#include <algorithm>

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshLivery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"

namespace VOXA::Helpers {
namespace {

// Null without a core or without a list assigned. The pointer is borrowed from the settings, so
// callers use it at once and do not store it.
const ColorList* VehicleColors() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->VehicleSettings().vehicleColorList.get() : nullptr;
}

// Hidden parts are painted too, so that a part shown later matches the rest.
constexpr bool kIncludeInactive = true;

}  // namespace

// No slot is filtered here: every colouriser gets both the colour and the slot number.
void GeneralHelper::SetColor(engine::GameObject& object, const engine::Color& col, int colIndex) {
    for (MeshColorizer* colorizer :
         object.GetComponentsInChildren<MeshColorizer>(kIncludeInactive)) {
        colorizer->SetColor(col, colIndex);
    }
}

void GeneralHelper::SetColor(engine::GameObject& object, int col, int /*colIndex*/) {
    const ColorList* list = VehicleColors();
    if (list == nullptr || list->colors.empty()) {
        return;
    }
    // The empty list was turned away above, so last is at least 0 and the clamp has a proper
    // range. With 5 colours, col 9 picks entry 4 and col -2 picks entry 0.
    const int last = static_cast<int>(list->colors.size()) - 1;
    // A colour picked from the list always paints the vehicle's main paint slot.
    SetColor(object, list->colors[static_cast<std::size_t>(std::clamp(col, 0, last))], 0);
}

// White stands in only for a missing list; what an empty one yields is up to ColorList::GetRandom.
engine::Color GeneralHelper::GetRandomVehicleColor() {
    const ColorList* list = VehicleColors();
    return list ? list->GetRandom() : engine::Color::white;
}

// One colouriser answers for the whole slot, and hidden ones are searched too, so the paint
// returned may come from a part that is not on show.
engine::Color GeneralHelper::GetColor(const engine::GameObject& object, int colIndex) {
    for (const MeshColorizer* colorizer :
         object.GetComponentsInChildren<MeshColorizer>(kIncludeInactive)) {
        if (colorizer->colorIndex == colIndex) {
            return colorizer->GetColor();
        }
    }
    return engine::Color::black;
}

// A result of 0 can mean the first entry or no match at all, and callers cannot tell the two
// apart. An object without a colouriser for the slot is looked up as black.
int GeneralHelper::GetVehicleColorIndex(const engine::GameObject& object, int colIndex) {
    const ColorList* list = VehicleColors();
    if (list == nullptr) {
        return 0;
    }
    // Compared as 8-bit hex text, so a colour that went through a property block still matches.
    const std::string painted = engine::ToHtmlStringRGBA(GetColor(object, colIndex));
    for (std::size_t i = 0; i < list->colors.size(); ++i) {
        if (engine::ToHtmlStringRGBA(list->colors[i]) == painted) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index and random versions both end here, so every livery mesh of the object gets the same
// texture path.
void GeneralHelper::SetLivery(engine::GameObject& object, const std::string& texture) {
    for (MeshLivery* livery : object.GetComponentsInChildren<MeshLivery>(kIncludeInactive)) {
        livery->SetLivery(texture);
    }
}

void GeneralHelper::SetLivery(engine::GameObject& object, int index) {
    // The list comes from the first livery mesh alone, yet the chosen texture goes to all of them.
    // With 3 liveries, index 7 picks entry 2 and index -1 picks entry 0.
    const std::shared_ptr<const LiveryList> list = GetVehicleLiveries(object);
    if (!list || list->liveries.empty()) {
        return;
    }
    const int last = static_cast<int>(list->liveries.size()) - 1;
    SetLivery(object, list->liveries[static_cast<std::size_t>(std::clamp(index, 0, last))].texture);
}

void GeneralHelper::SetRandomLivery(engine::GameObject& object) {
    // The local shared pointer keeps the list alive while the livery pointer taken from it below
    // is in use. A missing list and a null pick both leave the object unchanged.
    const std::shared_ptr<const LiveryList> list = GetVehicleLiveries(object);
    if (const LiveryData* livery = list ? list->GetRandom() : nullptr) {
        SetLivery(object, livery->texture);
    }
}

// Hands out shared ownership, so the list stays valid for the caller even if the mesh goes away.
std::shared_ptr<const LiveryList> GeneralHelper::GetVehicleLiveries(
    const engine::GameObject& object) {
    const MeshLivery* livery = object.GetComponentInChildren<MeshLivery>(kIncludeInactive);
    return livery ? livery->liveries : nullptr;
}

// 0 is also the index of a first livery, so CanApplyLivery is the call that tells whether there is
// a livery mesh at all.
int GeneralHelper::GetLiveryIndex(const engine::GameObject& object) {
    const MeshLivery* livery = object.GetComponentInChildren<MeshLivery>(kIncludeInactive);
    return livery ? livery->CurrentLiveryIndex : 0;
}

// Searches hidden parts just as SetColor does, so both see the same colourisers. It does not look
// at their paint slots.
bool GeneralHelper::CanApplyColor(const engine::GameObject& object) {
    return object.GetComponentInChildren<MeshColorizer>(kIncludeInactive) != nullptr;
}

// Tests for a livery mesh only; its list can still be missing or empty, and choosing a livery by
// index then does nothing.
bool GeneralHelper::CanApplyLivery(const engine::GameObject& object) {
    return object.GetComponentInChildren<MeshLivery>(kIncludeInactive) != nullptr;
}

}  // namespace VOXA::Helpers
