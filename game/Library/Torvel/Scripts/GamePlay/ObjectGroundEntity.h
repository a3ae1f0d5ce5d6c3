#pragma once
// The surface of a plain object (a road, a verge): one fixed ground type wherever it is hit.
#include "game/Library/Torvel/Scripts/GamePlay/IGroundEntity.h"

namespace Mek {

class ObjectGroundEntity : public IGroundEntity {
public:
    ObjectGroundEntity() = default;
    explicit ObjectGroundEntity(Mek::GroundType type) : GroundType(type) {}

    Mek::GroundType GroundType = Mek::GroundType::Default;

    GroundConfig GetGroundConfig(const engine::Vector3& position) const override;
};

}  // namespace Mek
