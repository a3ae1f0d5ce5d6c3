/*
 * Ties a racer's object to the replay recorder's list through the recorder manager: enabling
 * enters it, destruction takes it out.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableSceneObject.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

namespace VOXA {

void RecordableSceneObject::OnEnable() {
    if (RecorderManager* manager = RecorderManager::Instance()) {
        manager->ReplayRecorder().AddRecordableObject(gameObject());
    }
}

// Disabling leaves the record in place, so the frames captured so far are kept.
void RecordableSceneObject::OnDestroy() {
    if (RecorderManager* manager = RecorderManager::Instance()) {
        manager->ReplayRecorder().RemoveRecordableObject(gameObject());
    }
}

}  // namespace VOXA
