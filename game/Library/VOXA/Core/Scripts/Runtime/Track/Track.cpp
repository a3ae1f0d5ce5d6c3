/*
 * Finds the parts of a level's race object by component search and passes them on to their users.
 * The two routes are kept in references once found, while AI routes and grids are searched for
 * afresh at each call. Setup goes through the kept lookups and skips whatever the level lacks.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"

namespace VOXA {

void Track::Setup() {
    if (VOXA::CheckpointRoute* route = CheckpointRoute()) {
        route->SetupCheckpoints();
    }
    // The track hands its trackside cameras to the race camera, which keeps them off until a
    // cinematic state.
    if (VOXA::CameraRoute* cameras = CameraRoute()) {
        if (CameraManager* manager = CameraManager::Instance()) {
            manager->SetRouteCameras(cameras);
        }
    }
}

VOXA::CheckpointRoute* Track::CheckpointRoute() {
    // Only a successful search is remembered: while the reference is empty, each call searches
    // again.
    if (!_checkpointRoute) {
        _checkpointRoute = gameObject().GetComponentInChildren<VOXA::CheckpointRoute>();
    }
    return _checkpointRoute.get();
}

VOXA::CameraRoute* Track::CameraRoute() {
    if (!_cameraRoute) {
        _cameraRoute = gameObject().GetComponentInChildren<VOXA::CameraRoute>();
    }
    return _cameraRoute.get();
}

AIRoute* Track::GetAIRoute(int index) const {
    std::vector<AIRoute*> routes = gameObject().GetComponentsInChildren<AIRoute>();
    // Priorities 1, 5, 5 in hierarchy order put the first 5 at index 0 and the 1 at index 2; an
    // unstable sort could swap the two fives.
    std::stable_sort(routes.begin(), routes.end(),
                     [](const AIRoute* a, const AIRoute* b) { return a->priority > b->priority; });
    if (index < 0 || index >= static_cast<int>(routes.size())) {
        return nullptr;
    }
    return routes[static_cast<std::size_t>(index)];
}

RaceGrid* Track::GetRaceGrid(RaceStartMode type) const {
    for (RaceGrid* grid : gameObject().GetComponentsInChildren<RaceGrid>()) {
        if (grid->gridType == type) {
            return grid;
        }
    }
    return nullptr;
}

// A track without a checkpoint route answers false, the same as a looping one.
bool Track::IsPointToPoint() {
    const VOXA::CheckpointRoute* route = CheckpointRoute();
    return route && !route->loop;
}

float Track::GetBestLap() const {
    return definition ? definition->LoadBestLap() : 0.0f;
}

void Track::RemapReferences(const engine::ObjectRemap& remap) {
    // The kept routes must be remapped as well, because a filled reference is not searched for
    // again.
    _checkpointRoute = remap.Remap(_checkpointRoute);
    _cameraRoute = remap.Remap(_cameraRoute);
}

}  // namespace VOXA
