/*
 * Reposition picks a pose, moves the racer there at rest and starts the Ghosted coroutine, which
 * runs until enough clear time has been gathered and then calls EndGhosted. _canReposition is the
 * gate: Initialize opens it, the ghosted phase closes it and EndGhosted opens it again. Update
 * makes its own request when the racer lies overturned. The renderer list is built once, while the
 * enabled states are recorded anew for each phase, so that blinking can be undone exactly.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/WrongwayTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// Null without a core or without reposition settings. It is looked up on each call, so a running
// phase has to cope with the settings going away.
const RepositionSettings* Settings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().repositionSettings.get() : nullptr;
}

}  // namespace

void Repositioner::Initialize(VOXAEntity& entity) {
    VOXAEntityComponent::Initialize(entity);
    if (BoundingBox* box = gameObject().GetComponentInChildren<BoundingBox>(true)) {
        _size = box->Size();
        _center = box->Center();
    }
    // Until this is set, both Reposition and the upside-down check do nothing.
    _canReposition = true;
}

void Repositioner::Reposition() {
    const RepositionSettings* settings = Settings();
    if (settings == nullptr || !_canReposition || ReplayPlaying()) {
        return;
    }
    CollectRenderers();
    engine::Transform& racer = transform();
    engine::Vector3 point = racer.position();
    const engine::Vector3 forward = racer.forward();
    // Only the horizontal part of the heading is kept, which sets an overturned racer upright. A
    // racer pointing straight up or down has no horizontal part to look along, so it falls back to
    // the world's forward.
    engine::Quaternion rotation = engine::Quat::LookRotation(
        engine::Vec3::SqrMagnitude(engine::Vector3{forward.x, 0.0f, forward.z}) > 1e-8f
            ? engine::Vector3{forward.x, 0.0f, forward.z}
            : engine::Vec3::Forward);

    if (const Competitor* competitor = gameObject().GetComponent<Competitor>()) {
        // Nothing has been moved yet at this point, so a racer waiting on the grid keeps its place
        // and does not become ghosted.
        if (competitor->RaceState() == RaceState::Countdown) {
            return;
        }
        const bool underway = competitor->IsRacing() || competitor->IsFinished();
        const CheckpointNode* previous = competitor->PreviousCheckpoint();
        // If this fails, for instance before the first checkpoint is passed, the racer is put
        // upright where it is, with only the settings' offset added.
        if (underway && competitor->TotalCheckpointsPassed > 0 && previous != nullptr) {
            const engine::Vector3 at = previous->transform().position();
            engine::RaycastHit hit;
            // Triggers (the checkpoints' own boxes among them) are no ground.
            point = engine::Physics::Raycast(at + engine::Vec3::Up * 2.0f, engine::Vec3::Down, hit,
                                             engine::Physics::MaxDistance,
                                             engine::Physics::DefaultRaycastLayers,
                                             engine::QueryTriggerInteraction::Ignore)
                        ? hit.point
                        : at;
            // Without a next checkpoint, or with one at the same spot, the racer's own flattened
            // heading stays in use.
            if (const CheckpointNode* next = competitor->NextCheckpoint()) {
                engine::Vector3 along = next->transform().position() - at;
                if (engine::Vec3::SqrMagnitude(along) > 1e-8f) {
                    rotation = engine::Quat::LookRotation(along);
                }
            }
            // A few metres aside, so that two racers put back at one checkpoint do not land on
            // each other: along the track's right, not the world's x axis.
            if (IGlobalFunction* random = GameServices::GlobalFunction()) {
                point +=
                    (rotation * engine::Vec3::Right) * static_cast<float>(random->RandomInt(2, 5));
            }
            // Put back behind where it had got to: not riding the wrong way.
            if (WrongwayTracker* wrongway = competitor->WrongwayTracker()) {
                // The racer may now be well short of its furthest point: with 500 reached and the
                // checkpoint at 420 it would count as 80 behind. Lowering the mark removes that
                // gap, and the call also pauses the tracker for a moment.
                wrongway->SetFurthestDistance(previous->distance);
            }
        }
    }

    racer.SetPositionAndRotation(point + settings->repositionOffset, rotation);
    // The physics body gets the same pose as the transform, so the two agree at once.
    if (engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetPosition(point + settings->repositionOffset);
        body->SetRotation(rotation);
    }
    const VOXAEntity* entity = Entity();
    if (IVehicle* vehicle = entity ? entity->Vehicle() : gameObject().GetComponent<IVehicle>()) {
        vehicle->OnReset();
    }
    // Speeds are cleared after the vehicle's own reset, so whatever that leaves in them, the racer
    // starts at rest. Racers without an engine rigid body are stopped through their IRigidbody
    // instead.
    if (engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    } else if (IRigidbody* rigid = entity ? entity->Rigid() : nullptr) {
        rigid->SetVelocity({});
        rigid->SetAngularVelocity({});
    }
    if (AIController* ai = gameObject().GetComponent<AIController>()) {
        ai->RejoinRoute();
    }
    ++_respawns;
    // At most one ghosted phase may run, since phases share the clear time and the recorded
    // renderer states.
    StopAllCoroutines();
    StartCoroutine(Ghosted());
}

void Repositioner::CollectRenderers() {
    // One collection serves every respawn. Renderers added to the racer later do not blink, and
    // destroyed ones are skipped through their null references.
    if (_renderersCollected) {
        return;
    }
    _renderersCollected = true;
    for (engine::Renderer* renderer :
         gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        // Particle effects keep their own life; they are not the racer's body.
        if (renderer->gameObject().GetComponent<engine::ParticleSystem>() == nullptr) {
            _renderers.emplace_back(renderer);
        }
    }
}

bool Repositioner::IsClear(const RepositionSettings& settings) const {
    const engine::Transform& racer = transform();
    const engine::Vector3 centre = racer.position() + racer.rotation() * _center;
    const engine::Rigidbody* own = gameObject().GetComponent<engine::Rigidbody>();
    // OverlapBox takes half extents: the default size of 2 by 1 by 4 is passed as 1, 0.5 and 2.
    for (const engine::Collider* collider :
         engine::Physics::OverlapBox(centre, _size * 0.5f, engine::Quat::Identity,
                                     static_cast<int>(settings.safeCheckLayers),
                                     engine::QueryTriggerInteraction::Ignore, own)) {
        const engine::Rigidbody* body = collider->attachedRigidbody();
        // The child test covers parts of the racer that carry a rigid body of their own, such as a
        // separately simulated part.
        if (body == nullptr || body == own || collider->transform().IsChildOf(racer)) {
            continue;
        }
        return false;
    }
    return true;
}

engine::Routine Repositioner::Ghosted() {
    _canReposition = false;
    _ghosted = true;
    _clearTime = 0.0f;
    engine::GameObject& racer = gameObject();
    const RepositionSettings* settings = Settings();
    Helpers::RaceHelper::ToggleGhostedMesh(racer, settings != nullptr && settings->ghostMesh);
    // The states must be recorded before the first blink, or a renderer caught in its hidden half
    // would be restored as hidden.
    _rendererActiveStates.clear();
    for (const engine::Ref<engine::Renderer>& entry : _renderers) {
        if (const engine::Renderer* renderer = entry.get()) {
            _rendererActiveStates[renderer] = renderer->enabled();
        }
    }
    // The first pass skips the time check, so even a ghosted duration of 0 gives one ghosted
    // frame.
    for (bool first = true;; first = false) {
        settings = Settings();
        if (settings == nullptr || (!first && _clearTime >= settings->ghostedDuration)) {
            break;
        }
        // Every frame: a part switched back on meanwhile goes to the ghost layer too.
        Helpers::RaceHelper::ToggleVehicleCollision(racer, false);
        // Clear time adds up and is not reset by an overlap. With a duration of 2 seconds, 1
        // second clear, half a second overlapping and 1 more second clear end the phase after 2.5
        // seconds.
        if (IsClear(*settings)) {
            _clearTime += engine::Time::deltaTime();
        }
        if (settings->flickerMesh) {
            // The value runs from 0 to 2 and the mesh shows during the lower half. At speed 10,
            // time 1.25 gives 12.5, which wraps to 0.5 and is shown; time 1.35 gives 13.5, which
            // wraps to 1.5 and is hidden.
            _flickerRate = std::fmod(engine::Time::time() * settings->flickerSpeed, 2.0f);
            const bool shown = _flickerRate < 1.0f;
            for (const engine::Ref<engine::Renderer>& entry : _renderers) {
                engine::Renderer* renderer = entry.get();
                if (renderer == nullptr) {
                    continue;
                }
                const auto recorded = _rendererActiveStates.find(renderer);
                // Only renderers that were enabled at the start blink, so parts that were hidden
                // then stay hidden.
                if (recorded != _rendererActiveStates.end() && recorded->second) {
                    renderer->SetEnabled(shown);
                }
            }
        }
        co_await engine::NextFrame{};
    }
    EndGhosted();
}

void Repositioner::EndGhosted() {
    // Makes a second call harmless, whether the phase ended by itself or through OnDisable.
    if (!_ghosted) {
        return;
    }
    _ghosted = false;
    engine::GameObject& racer = gameObject();
    const RepositionSettings* settings = Settings();
    // The phase may have stopped in a hidden half of the blink. Missing settings count as
    // blinking, because they may have vanished after it began.
    if (settings == nullptr || settings->flickerMesh) {
        for (const engine::Ref<engine::Renderer>& entry : _renderers) {
            engine::Renderer* renderer = entry.get();
            if (renderer == nullptr) {
                continue;
            }
            const auto recorded = _rendererActiveStates.find(renderer);
            if (recorded != _rendererActiveStates.end()) {
                renderer->SetEnabled(recorded->second);
            }
        }
    }
    const RaceManager* manager = RaceManager::Instance();
    const RaceSession* session = manager && manager->Initialized() ? manager->Session() : nullptr;
    // In a session with collisions disabled the racer stays non-colliding after the phase, and
    // only racers other than the player keep the ghosted mesh. Without an initialised session it
    // becomes solid and normal.
    if (session != nullptr) {
        const VOXAEntity* entity = Entity();
        const bool isPlayer = entity != nullptr && entity->IsPlayer();
        Helpers::RaceHelper::ToggleVehicleCollision(racer, !session->disableCollision);
        Helpers::RaceHelper::ToggleGhostedMesh(racer, !isPlayer && session->disableCollision);
    } else {
        Helpers::RaceHelper::ToggleVehicleCollision(racer, true);
        Helpers::RaceHelper::ToggleGhostedMesh(racer, false);
    }
    _canReposition = true;
}

void Repositioner::OnDisable() {
    if (_ghosted) {
        // The coroutine is stopped first, so it cannot resume later and ghost a racer that has
        // just been restored.
        StopAllCoroutines();
        EndGhosted();
    }
}

bool Repositioner::ReplayPlaying() {
    // A replayed racer stands still between recorded poses and looks stuck to whoever asks; its
    // pose belongs to the recording.
    RecorderManager* recorders = RecorderManager::Instance();
    return recorders != nullptr && recorders->ReplayRecorder().IsPlayback();
}

void Repositioner::Update() {
    const RepositionSettings* settings = Settings();
    if (settings == nullptr || !settings->repositionIfUpsideDown || !_canReposition ||
        ReplayPlaying()) {
        // Time spent ghosted or in a replay does not count towards the wait.
        _upsideDownTimer = 0.0f;
        return;
    }
    const float roll = transform().localEulerAngles().z;
    const VOXAEntity* entity = Entity();
    const float speed = entity ? entity->CurrentSpeed() : 0.0f;
    // The window is centred on 180 degrees, fully overturned. A roll of 170 counts, while 60 and
    // 300, the same lean to either side, do not.
    if (roll > 80.0f && roll < 280.0f && speed < settings->updsideDownMinSpeed) {
        _upsideDownTimer += engine::Time::deltaTime();
        if (_upsideDownTimer > settings->updsideDownWaitTime) {
            // Cleared before the request, so if Reposition declines, a full wait passes before the
            // next try.
            _upsideDownTimer = 0.0f;
            Reposition();
        }
        return;
    }
    _upsideDownTimer = 0.0f;
}

}  // namespace VOXA
