/*
 * Picks a track from the scene when asked to, then hands it with a session to RaceManager. Start
 * must choose the track before it calls Initialize, which reads the stored reference.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
void RaceInitializer::Start() {
    if (autoFindTrack) {
        const std::vector<VOXA::Track*> tracks = engine::FindObjectsOfType<VOXA::Track>();
        if (tracks.empty()) {
            // With no track in the scene the automatic initialisation below is skipped too.
            return;
        }
        const TrackDefinition* selected = VOXACore::runtimeData.SelectedTrack.get();
        // The first track found stands in when nothing is selected or no track carries the
        // selected definition.
        track = tracks.front();
        for (VOXA::Track* candidate : tracks) {
            if (selected != nullptr && candidate->definition.get() == selected) {
                track = candidate;
                break;
            }
        }
    }
    if (autoInitialize) {
        Initialize();
    }
}

// The shared selection wins over the component's session. If both are empty, the manager refuses
// the null session with a warning.
void RaceInitializer::Initialize() {
    std::shared_ptr<RaceSession> chosen = VOXACore::runtimeData.SelectedSession;
    if (!chosen) {
        chosen = session;
    }
    if (RaceManager* manager = RaceManager::Instance()) {
        manager->InitializeRace(chosen, track.get());
    }
}

void RaceInitializer::RemapReferences(const engine::ObjectRemap& remap) {
    track = remap.Remap(track);
}

}  // namespace VOXA
