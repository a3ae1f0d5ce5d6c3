/*
 * Sets up a racer and ties its lifetime to the shared entity set. Initialize caches the parts on
 * its own object, initialises the components in its hierarchy, prepares the bodies, then registers
 * the racer and announces it. Start does this for a racer nobody has initialised yet, and
 * OnDestroy undoes the registration. The _initialized flag links the three, so removal is
 * announced only for a racer that completed setup.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void VOXAEntity::SetVehicle(IVehicle* vehicle) {
    vehicle_ = engine::Ref<IVehicle>(vehicle);
}
void VOXAEntity::SetProfileDefiner(VOXA::ProfileDefiner* definer) {
    profileDefiner_ = engine::Ref<VOXA::ProfileDefiner>(definer);
}
void VOXAEntity::SetCompetitor(VOXA::Competitor* competitor) {
    competitor_ = engine::Ref<VOXA::Competitor>(competitor);
}
void VOXAEntity::SetDriftController(VOXA::DriftController* controller) {
    driftController_ = engine::Ref<VOXA::DriftController>(controller);
}
void VOXAEntity::SetRigid(IRigidbody* body) {
    rigid_ = engine::Ref<IRigidbody>(body);
}
void VOXAEntity::SetRepositioner(VOXA::Repositioner* repositioner) {
    repositioner_ = engine::Ref<VOXA::Repositioner>(repositioner);
}

float VOXAEntity::CurrentSpeed() const {
    const IRigidbody* body = rigid_.get();
    return body ? Extensions::BodyExtensions::SpeedInKPH(*body) : 0.0f;
}

void VOXAEntity::Initialize(bool isVirtual) {
    engine::GameObject& object = gameObject();
    id_ = object.GetInstanceID();
    isVirtual_ = isVirtual;

    // The parts are cached before the components below are initialised, so a component can reach
    // its siblings through the entity it receives. A part that is absent is stored as null.
    SetProfileDefiner(object.GetComponent<VOXA::ProfileDefiner>());
    SetCompetitor(object.GetComponent<VOXA::Competitor>());
    SetDriftController(object.GetComponent<VOXA::DriftController>());
    SetVehicle(object.GetComponent<IVehicle>());
    SetRigid(object.GetComponent<IRigidbody>());
    SetRepositioner(object.GetComponent<VOXA::Repositioner>());

    for (VOXAEntityComponent* part : object.GetComponentsInChildren<VOXAEntityComponent>(false)) {
        part->Initialize(*this);
    }
    // Covers bodies on child objects too, whereas Rigid() gives only the one found on the racer's
    // own object.
    for (IRigidbody* body : object.GetComponentsInChildren<IRigidbody>(false)) {
        body->SetInterpolation(false);
        body->SetAutomaticCenterOfMass(false);
    }

    // Registration precedes the event, so OnEntityAdded listeners can already find the racer in
    // the set.
    if (VOXACore* core = VOXACore::Instance()) {
        if (EntityRuntimeSet* set = core->GeneralSettings().entitySet.get()) {
            set->AddItem(*this);
        }
    }
    VOXAEvents::OnEntityAdded.Invoke(*this);
    // Set last: during component setup and OnEntityAdded, IsInitialized() still reads false.
    _initialized = true;
}

void VOXAEntity::Start() {
    if (!_initialized) {
        // A racer that initialises itself counts as non-virtual; a virtual one needs an explicit
        // Initialize(true) before its Start.
        Initialize(false);
    }
}

void VOXAEntity::OnDestroy() {
    // A racer that never finished setup leaves without an OnEntityRemoved.
    if (!_initialized) {
        return;
    }
    if (VOXACore* core = VOXACore::Instance()) {
        if (EntityRuntimeSet* set = core->GeneralSettings().entitySet.get()) {
            set->RemoveItem(*this);
        }
    }
    VOXAEvents::OnEntityRemoved.Invoke(*this);
}

}  // namespace VOXA
