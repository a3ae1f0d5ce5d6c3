/*
 * Keeps two laps apart so that one can be shown while the next is recorded: recordableObjects
 * holds the player's running lap, _recordableObject the ghost's. CreateGhost registers the player
 * at once and finishes the copy a frame later; until then the playback methods do nothing but
 * clear the playback flag. At the end of a lap CacheReplayData has to come before StartPlayback,
 * because StartPlayback deletes the recorded lap. Playback then steps through the ghost's frames
 * until they run out and hides the copy.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EventEmitter.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableSceneObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"

namespace VOXA {

// The routine adds the player to recordableObjects, so a later call returns here and no second
// ghost is made. The player is passed as a reference that can turn null, since the routine looks
// at it again after its wait.
void GhostRecorder::CreateGhost(engine::GameObject& reference,
                                const engine::GameObject& ghostTemplate) {
    if (!recordableObjects.empty()) {
        return;
    }
    StartCoroutine(CreateGhostRoutine(engine::Ref<engine::GameObject>(reference), &ghostTemplate));
}

// Runs twice on the same copy, so each step has to bear repeating; the components destroyed at the
// end are simply not found the second time.
void GhostRecorder::MakeInert(engine::GameObject& ghost) {
    for (engine::Rigidbody* body : ghost.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetIsKinematic(true);
    }
    // RecordableObject::PlayFrame asks this interface whether the body is kinematic and then
    // writes no velocities, so it is set here as well as on the engine bodies.
    for (IRigidbody* body : ghost.GetComponentsInChildren<IRigidbody>(true)) {
        body->SetIsKinematic(true);
    }
    // Played frames place the copy, so it needs no collider: with none it can neither touch a
    // racer, nor be hit by a racer's wheels or sensors, nor pass a checkpoint, whichever layer
    // its colliders would sit on.
    for (engine::Collider* collider : ghost.GetComponentsInChildren<engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
    for (engine::WheelCollider* wheel :
         ghost.GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheel->SetEnabled(false);
    }
    for (engine::AudioSource* source : ghost.GetComponentsInChildren<engine::AudioSource>(true)) {
        source->SetVolume(0.0f);
        source->Stop();
    }
    for (engine::EventEmitter* emitter :
         ghost.GetComponentsInChildren<engine::EventEmitter>(true)) {
        emitter->Stop();
        emitter->SetEnabled(false);
    }
    for (engine::ParticleSystem* particles :
         ghost.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->gameObject().SetActive(false);
    }
    // Playback passes the recorded headlight state on to the copy's vehicle. With the object off,
    // the component off and the range at zero, undoing one of them still gives no light.
    for (engine::Light* light : ghost.GetComponentsInChildren<engine::Light>(true)) {
        light->gameObject().SetActive(false);
        light->SetEnabled(false);
        light->SetRange(0.0f);
    }
    // The ghost is no racer: it rides no line of its own and counts no distance.
    if (AIController* ai = ghost.GetComponent<AIController>()) {
        ai->SetEnabled(false);
    }
    if (Odometer* odometer = ghost.GetComponent<Odometer>()) {
        odometer->SetEnabled(false);
    }
    // Not recorded for the replay and not in the race.
    if (RecordableSceneObject* recorded = ghost.GetComponent<RecordableSceneObject>()) {
        engine::DestroyImmediate(*recorded);
    }
    if (VOXAEntity* entity = ghost.GetComponent<VOXAEntity>()) {
        engine::DestroyImmediate(*entity);
    }
}

engine::Routine GhostRecorder::CreateGhostRoutine(engine::Ref<engine::GameObject> reference,
                                                  const engine::GameObject* source) {
    engine::GameObject* player = reference.get();
    if (player == nullptr || source == nullptr) {
        co_return;
    }
    AddRecordableObject(*player);
    engine::GameObject& ghost = engine::Instantiate(*source, hidePosition, engine::Quat::Identity,
                                                    &Helpers::GeneralHelper::GetDynamicParent());
    ghost.SetName(kGhostPrefix + player->name());
    _ghost = ghost;
    // At once rather than after the frame the looks need: the copy must not ride, sound or
    // shine as a live vehicle in between.
    MakeInert(ghost);

    // The copy can be destroyed during the wait, so it is fetched again through _ghost instead of
    // using the reference from before.
    co_await engine::NextFrame{};
    engine::GameObject* made = _ghost.get();
    if (made == nullptr) {
        co_return;
    }
    // The copy's own start put its colliders on the vehicle layer.
    Helpers::RaceHelper::ToggleVehicleCollision(*made, false);
    // The player's paint, or livery, on the copy, before it turns see-through.
    if (const engine::GameObject* looks = reference.get()) {
        if (Helpers::GeneralHelper::CanApplyColor(*looks)) {
            Helpers::GeneralHelper::SetColor(*made, Helpers::GeneralHelper::GetColor(*looks, 0), 0);
        } else if (Helpers::GeneralHelper::CanApplyLivery(*looks)) {
            Helpers::GeneralHelper::SetLivery(*made,
                                              Helpers::GeneralHelper::GetLiveryIndex(*looks));
        }
    }
    Helpers::RaceHelper::ToggleGhostedMesh(*made, true);
    // The copy's components have had a frame to start and may have switched parts back on, so
    // everything is turned off again.
    MakeInert(*made);
    // AllocateFrames makes the list that copying and playing use, so it follows directly. From
    // here on the null checks on _recordableObject let the other methods through.
    _recordableObject = std::make_unique<RecordableObject>(*made);
    _recordableObject->AllocateFrames(kReservedMinutes, kGrowthMinutes);
    HideGhost();
}

// Overwrites the ghost's lap with a copy, leaving the recorded one in place. An empty recording
// returns before the Clear, so the ghost keeps the lap it had.
void GhostRecorder::CacheReplayData() {
    if (recordableObjects.empty() || !_recordableObject) {
        return;
    }
    const RecordableObject::FrameList& lap = recordableObjects.front()->FrameData();
    if (lap.Count() == 0) {
        return;
    }
    RecordableObject::FrameList& ghostLap = _recordableObject->FrameData();
    ghostLap.Clear();
    for (const FrameData& frame : lap) {
        ghostLap.Add(frame);
    }
}

// The frame number moves on before the frame is played. If the total and the list's count are both
// 300 and the speed is 1, the call that finds 299 moves to 300, which PlayFrame ignores, and the
// next call stops playback. A ghost without frames stops at the first call.
void GhostRecorder::Playback() {
    if (!_recordableObject) {
        return;
    }
    if (CurrentFrame >= GetTotalFrames(*_recordableObject)) {
        StopPlayback();
        return;
    }
    CurrentFrame += PlaybackSpeed;
    _recordableObject->PlayFrame(CurrentFrame);
}

// Without a ghost this returns early and the recorded data stays. Otherwise the old run is ended
// and the recorded lap deleted before the base class starts playback.
void GhostRecorder::StartPlayback() {
    if (!_recordableObject) {
        return;
    }
    StopPlayback();
    DeleteRecordedData();
    Recorder::StartPlayback();
}

void GhostRecorder::StopPlayback() {
    _playback = false;
    HideGhost();
}

// Playing frames moves the copy but does not change its kinematic state; setting it here makes
// sure the copy stays at the hiding place instead of falling.
void GhostRecorder::HideGhost() {
    engine::GameObject* ghost = _ghost.get();
    if (!_recordableObject || ghost == nullptr) {
        return;
    }
    ghost->transform().SetPositionAndRotation(hidePosition, engine::Quat::Identity);
    if (IRigidbody* body = _recordableObject->body.get()) {
        body->SetIsKinematic(true);
    }
}

// Lets go of the copy without destroying it. The record itself remains with null references and no
// frames, so a later playback passes the null check, finds nothing to play and stops.
void GhostRecorder::DeleteGhostData() {
    if (!_recordableObject) {
        return;
    }
    _ghost = nullptr;
    _recordableObject->gameObject = nullptr;
    _recordableObject->body = nullptr;
    _recordableObject->vehicle = nullptr;
    _recordableObject->DeleteFrameData();
}

void GhostRecorder::OnDestroy() {
    DeleteGhostData();
}

}  // namespace VOXA
