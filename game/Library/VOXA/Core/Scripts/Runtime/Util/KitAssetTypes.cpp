// The concrete asset types a kit file may name in its "type" member, so that a reference to a
// base type (a reward's item) loads the right record.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {
namespace {

template <class T>
void Register(const char* name) {
    KitAssets::RegisterType(name, [](const engine::Json& json) {
        auto made = std::make_shared<T>();
        ReadFrom(json, *made);
        return std::shared_ptr<DataAsset>(std::move(made));
    });
}

}  // namespace

void RegisterKitAssetTypes() {
    Register<ItemDefinition>("ItemDefinition");
    Register<RaceSession>("RaceSession");
    Register<TrackDefinition>("TrackDefinition");
    Register<VehicleDefinition>("VehicleDefinition");
}

}  // namespace VOXA
