/*
 * Reads and writes a track's best lap in the shared save record.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"

namespace VOXA {

float TrackDefinition::LoadBestLap() const {
    const auto& laps = SaveData::Instance().bestLaps;
    // Uses find because indexing would add an entry for a track that has none.
    const auto found = laps.find(ID());
    return found == laps.end() ? 0.0f : found->second;
}

void TrackDefinition::SaveBestLap(float seconds) const {
    SaveData::Instance().bestLaps[ID()] = seconds;
}

}  // namespace VOXA
