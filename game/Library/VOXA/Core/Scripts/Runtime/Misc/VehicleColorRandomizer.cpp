/*
 * On start, draws one colour from the helper and has it applied to this object's paint slot
 * `colorIndex`.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/VehicleColorRandomizer.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

namespace VOXA {

void VehicleColorRandomizer::Start() {
    Helpers::GeneralHelper::SetColor(gameObject(), Helpers::GeneralHelper::GetRandomVehicleColor(),
                                     colorIndex);
}

}  // namespace VOXA
