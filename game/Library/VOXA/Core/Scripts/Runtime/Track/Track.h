#pragma once
// The level's race object: it gathers the checkpoint route, the camera route, the AI routes and
// the starting grids below it. The race manager sets it up when a race is initialised; the
// spawner asks it for a grid and the AI riders' first route. Lookups answer none when the level
// has no such part.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"

namespace VOXA {

class Track : public engine::Behaviour {
public:
    // Once per race: the checkpoints are collected and their triggers sized.
    void Setup();

    // The first such component below the track (hierarchy order), found once and kept.
    VOXA::CheckpointRoute* CheckpointRoute();
    VOXA::CameraRoute* CameraRoute();

    // Active AI routes below the track by descending priority (equal priorities keep hierarchy
    // order); none when the index is out of range.
    AIRoute* GetAIRoute(int index) const;
    // The first active grid of that start mode, or none.
    RaceGrid* GetRaceGrid(RaceStartMode type) const;
    // A checkpoint route that does not loop.
    bool IsPointToPoint();
    // The definition's stored best lap in seconds; 0 without a definition or a record.
    float GetBestLap() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The track's content item; the game assigns it when it loads a level.
    std::shared_ptr<TrackDefinition> definition;
    float raceStartOffsetDuration = 10.0f;

private:
    engine::Ref<VOXA::CheckpointRoute> _checkpointRoute;
    engine::Ref<VOXA::CameraRoute> _cameraRoute;
};

}  // namespace VOXA
