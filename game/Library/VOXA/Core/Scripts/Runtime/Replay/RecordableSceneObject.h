#pragma once
// Marks a racer for the race replay: each time it is enabled its object is added to the replay
// recorder (once; enabling it again does not record it twice), and when it is destroyed it is
// removed. The spawner puts one on every racer. Nothing without a recorder manager.
#include "engine/core/Behaviour.h"

namespace VOXA {

class RecordableSceneObject : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace VOXA
