#pragma once
// One racer: the player's bike, an AI rider or a body-less virtual competitor that stands for a
// target score. The component sits on the racer's root object, finds and caches the racer's
// race parts, initialises every entity component below it and registers the racer in the kit's
// entity set; destroyed after initialising, it leaves the set and says so with OnEntityRemoved.
// The spawner initialises spawned racers; any other initialises itself when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class IVehicle;
class IRigidbody;
class ProfileDefiner;
class Competitor;
class DriftController;
class Repositioner;

class VOXAEntity : public engine::Behaviour {
public:
    VOXAEntity() = default;
    // A copy (Instantiate) is a new, uninitialised racer: the cached parts, the id and the flags
    // are run-time state of the source and would point into the wrong object tree.
    VOXAEntity(const VOXAEntity& other) : engine::Behaviour(other) {}
    VOXAEntity& operator=(const VOXAEntity&) = delete;

    // The racer's parts, each possibly absent (a virtual competitor has no vehicle or body).
    IVehicle* Vehicle() const { return vehicle_.get(); }
    void SetVehicle(IVehicle* vehicle);
    VOXA::ProfileDefiner* ProfileDefiner() const { return profileDefiner_.get(); }
    void SetProfileDefiner(VOXA::ProfileDefiner* definer);
    VOXA::Competitor* Competitor() const { return competitor_.get(); }
    void SetCompetitor(VOXA::Competitor* competitor);
    VOXA::DriftController* DriftController() const { return driftController_.get(); }
    void SetDriftController(VOXA::DriftController* controller);
    IRigidbody* Rigid() const { return rigid_.get(); }
    void SetRigid(IRigidbody* body);
    VOXA::Repositioner* Repositioner() const { return repositioner_.get(); }
    void SetRepositioner(VOXA::Repositioner* repositioner);

    // The engine's instance id of the racer's object; keys per-competitor timers.
    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    bool IsVirtual() const { return isVirtual_; }
    void SetIsVirtual(bool isVirtual) { isVirtual_ = isVirtual; }
    // Set by the spawner right after Initialize: OnEntityAdded listeners still see false.
    bool IsPlayer() const { return isPlayer_; }
    void SetIsPlayer(bool isPlayer) { isPlayer_ = isPlayer; }
    bool IsInitialized() const { return _initialized; }

    // The rigid body's speed in km/h; 0 without a body.
    float CurrentSpeed() const;

    void Initialize(bool isVirtual);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<IVehicle> vehicle_;
    engine::Ref<VOXA::ProfileDefiner> profileDefiner_;
    engine::Ref<VOXA::Competitor> competitor_;
    engine::Ref<VOXA::DriftController> driftController_;
    engine::Ref<IRigidbody> rigid_;
    engine::Ref<VOXA::Repositioner> repositioner_;
    int id_ = 0;
    bool isVirtual_ = false;
    bool isPlayer_ = false;
    bool _initialized = false;
};

}  // namespace VOXA
