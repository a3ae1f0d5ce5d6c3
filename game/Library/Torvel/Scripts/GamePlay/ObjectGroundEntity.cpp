/*
 * Passes its fixed type to the scene registry, so the contact position plays no part.
 */
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"

#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"

namespace Mek {

GroundConfig ObjectGroundEntity::GetGroundConfig(const engine::Vector3& /*position*/) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

}  // namespace Mek
