/*
 * On start, hands its own object to the helper that picks the livery.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/VehicleLiveryRandomizer.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

namespace VOXA {

void VehicleLiveryRandomizer::Start() {
    Helpers::GeneralHelper::SetRandomLivery(gameObject());
}

}  // namespace VOXA
