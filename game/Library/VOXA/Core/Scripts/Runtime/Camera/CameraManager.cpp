/*
 * Keeps a copy of each perspective's camera template and enables only the one to be shown. Awake
 * makes the copies; a frame after Start, ChangeTarget picks an entity and SetTarget ties the
 * copies to its marker points, which decides the perspectives on offer. ChangePerspective then
 * moves the index, and UpdatePerspective switches camera, rear mount and sound levels to match.
 * The copies are stored in the shared camera settings, so they are tied to this manager's life and
 * cleared in OnDestroy. Route cameras take the view by priority, while the perspective's own
 * camera stays enabled.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"

#include <algorithm>

#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {
namespace {

using Helpers::GeneralHelper;

int Wrap(int index, int count) {
    return GeneralHelper::ValidateIndex(index, 0, count, true);
}

// Returns a reference into the save data, so assigning to the result changes the stored choice
// itself.
int& SavedPerspectiveIndex() {
    return SaveData::Instance().gameSettingsData.cameraPerspectiveIndex;
}

EntityRuntimeSet* EntitySet() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().entitySet.get() : nullptr;
}

}  // namespace

engine::VirtualCamera* CameraManager::RuntimeCamera(const CameraPerspective& perspective) {
    engine::GameObject* copy = perspective.runtimeCamera.get();
    return copy ? copy->GetComponentInChildren<engine::VirtualCamera>(true) : nullptr;
}

CameraSettings* CameraManager::Settings() const {
    if (settings) {
        return settings.get();
    }
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().cameraSettings.get() : nullptr;
}

VOXAEntity* CameraManager::FocusedEntity() const {
    return _focusedEntity.get();
}

void CameraManager::Awake() {
    Singleton<CameraManager>::Awake();
    // A duplicate must stop before the loop below: runtimeCamera sits in shared settings, and a
    // second set of copies would replace the handles of the first.
    if (IsDuplicate()) {
        return;
    }
    CameraSettings* camera = Settings();
    if (camera == nullptr) {
        return;
    }
    // The saved index is taken unchecked, as the list it points into is still empty. SetTarget
    // fits it to the range later through ChangePerspective(0).
    _perspectiveIndex = SavedPerspectiveIndex();
    _reverseCamera = gameObject().GetComponentInChildren<ReverseCamera>(true);
    for (const auto& perspective : camera->perspectives) {
        if (!perspective) {
            continue;
        }
        const engine::GameObject* made = perspective->virtualCamera.Get();
        if (made == nullptr) {
            Logger::LogWarning("Camera perspective \"" + perspective->perspectiveName +
                               "\" has no virtual camera template (\"" +
                               perspective->virtualCamera.path + "\"); it is left out.");
            continue;
        }
        engine::GameObject& copy = engine::Instantiate(*made, &GeneralHelper::GetDynamicParent());
        perspective->runtimeCamera = copy;
        // Every copy starts off: only the shown perspective competes for the brain.
        if (engine::VirtualCamera* virtualCamera = RuntimeCamera(*perspective)) {
            virtualCamera->SetEnabled(false);
        }
    }
}

void CameraManager::Start() {
    StartCoroutine(FirstTarget());
}

// Objects that start in the same frame get the chance to enter the entity set first.
// ChangeTarget(0) gives up when the set holds no non-virtual entity, and this routine does not try
// again. A step of 0 keeps the static focused index if it still names a candidate.
engine::Routine CameraManager::FirstTarget() {
    co_await engine::NextFrame{};
    ChangeTarget(0);
}

void CameraManager::OnEnable() {
    InputManager::ChangeCameraPerspectiveEvent.AddListener(*this,
                                                           &CameraManager::ChangePerspective);
    InputManager::ChangeCameraTargetEvent.AddListener(*this, &CameraManager::ChangeTarget);
    VOXAEvents::OnEntityRemoved.AddListener(*this, &CameraManager::OnEntityRemoved);
    VOXAEvents::OnReplayStart.AddListener(*this, &CameraManager::OnReplayStart);
    VOXAEvents::OnReplayStop.AddListener(*this, &CameraManager::OnReplayStop);
}

void CameraManager::OnDisable() {
    InputManager::ChangeCameraPerspectiveEvent.RemoveListener(*this,
                                                              &CameraManager::ChangePerspective);
    InputManager::ChangeCameraTargetEvent.RemoveListener(*this, &CameraManager::ChangeTarget);
    VOXAEvents::OnEntityRemoved.RemoveListener(*this, &CameraManager::OnEntityRemoved);
    VOXAEvents::OnReplayStart.RemoveListener(*this, &CameraManager::OnReplayStart);
    VOXAEvents::OnReplayStop.RemoveListener(*this, &CameraManager::OnReplayStop);
}

void CameraManager::OnDestroy() {
    // A duplicate made no copies, so clearing here would take away those of the surviving manager.
    if (IsDuplicate()) {
        return;
    }
    if (CameraSettings* camera = Settings()) {
        for (const auto& perspective : camera->perspectives) {
            if (perspective && perspective->runtimeCamera) {
                engine::Destroy(*perspective->runtimeCamera);
                // The settings can outlive this manager, so the handle is emptied along with the
                // copy.
                perspective->runtimeCamera = nullptr;
            }
        }
    }
}

// Steps through the available perspectives, with the route cameras as an extra stop after the last
// one. With three perspectives and index 2, a step of 1 wraps to 0 and, if cycling to them is
// allowed or a replay runs, turns the route cameras on. The next call turns them off and shows
// perspective 0. A step of 0 only refits the index to the current list and refreshes the view.
void CameraManager::ChangePerspective(int direction) {
    if (_routeCamerasEnabled) {
        ToggleRouteCameras(false);
        _perspectiveIndex = 0;
        // The step is spent on leaving the route cameras; keeping it would skip perspective 0.
        direction = 0;
    }
    // A target without marker points (a bike not dressed yet, a spectator object) offers no
    // view; the player's chosen and saved perspective stays for the next target that does.
    if (_availablePerspectives.empty()) {
        return;
    }
    _perspectiveIndex =
        Wrap(_perspectiveIndex + direction, static_cast<int>(_availablePerspectives.size()));
    const CameraSettings* camera = Settings();
    if (direction > 0 && _perspectiveIndex == 0 &&
        ((camera && camera->cycleToRouteCameras) || _inReplay)) {
        ToggleRouteCameras(true);
    }
    UpdatePerspective();
    if (!_inReplay) {
        // During a replay the saved choice is left alone, since OnReplayStop reads it to bring
        // back the player's view.
        SavedPerspectiveIndex() = _perspectiveIndex;
    }
}

void CameraManager::UpdatePerspective() {
    if (Settings() == nullptr || _availablePerspectives.empty()) {
        return;
    }
    // Everything goes off first, so at most one perspective camera is enabled afterwards.
    DisableCameras();
    CameraPerspective* current = GetCurrentPerspective();
    if (current == nullptr) {
        return;
    }
    if (engine::VirtualCamera* shown = RuntimeCamera(*current)) {
        shown->SetEnabled(true);
        // SetTarget made the camera follow the marker point's transform, so the marker and its
        // offset can be read back from the followed object.
        engine::Transform* follow = shown->follow.get();
        auto* offset = shown->gameObject().GetComponent<engine::CameraOffset>();
        const auto* point =
            follow ? follow->gameObject().GetComponent<CameraPerspectiveTarget>() : nullptr;
        if (offset && point) {
            offset->offset = point->offset;
        }
    }
    if (!_reverseCameraTargets.empty()) {
        ReverseCameraTarget* mount = nullptr;
        for (const auto& candidate : _reverseCameraTargets) {
            if (candidate && candidate->perspective.get() == current) {
                mount = candidate.get();
                break;
            }
        }
        // No mount names this perspective, so the first one gathered serves instead.
        if (mount == nullptr) {
            mount = _reverseCameraTargets.front().get();
        }
        if (ReverseCamera* rear = _reverseCamera.get(); rear && mount) {
            rear->SetTarget(*mount);
        }
    }
    UpdateAudioMixerProperties(current->volume, current->lowPassFrequency);
    VOXAEvents::OnCameraPerspectiveChanged.Invoke(*current);
}

// Rebuilds all that depends on the followed object: marker points, rear mounts, the follow and
// look-at of each copy, and the perspectives on offer. Null, or no settings at all, leaves the old
// target in place.
void CameraManager::SetTarget(engine::Transform* target) {
    CameraSettings* camera = Settings();
    if (camera == nullptr || target == nullptr) {
        return;
    }
    _target = target;
    _perspectiveTargets.clear();
    _reverseCameraTargets.clear();
    for (CameraPerspectiveTarget* point :
         target->gameObject().GetComponentsInChildren<CameraPerspectiveTarget>()) {
        _perspectiveTargets.emplace_back(point);
    }
    for (ReverseCameraTarget* mount :
         target->gameObject().GetComponentsInChildren<ReverseCameraTarget>()) {
        _reverseCameraTargets.emplace_back(mount);
    }

    _availablePerspectives.clear();
    for (const auto& perspective : camera->perspectives) {
        engine::VirtualCamera* copy = perspective ? RuntimeCamera(*perspective) : nullptr;
        if (copy == nullptr) {
            continue;
        }
        // Cleared first, so that a perspective the new target does not list stops following the
        // old one. An empty follow is also what keeps it off the available list below.
        copy->follow = nullptr;
        copy->lookAt = nullptr;
        for (const auto& point : _perspectiveTargets) {
            // The first point listing the perspective wins; later ones are ignored.
            if (point && point->Lists(*perspective)) {
                copy->follow = point->transform();
                copy->lookAt = point->transform();
                break;
            }
        }
        if (copy->follow) {
            _availablePerspectives.push_back(perspective);
        }
    }

    // While the route cameras hold the view, the index is not refitted to the new list here;
    // ChangePerspective resets it to 0 when it leaves them.
    if (!_routeCamerasEnabled) {
        ChangePerspective(0);
    }
    // Comes before the event, so listeners that ask for the focused index or entity get those of
    // the new target.
    UpdateFocusedIndex();
    VOXAEvents::OnCameraTargetChanged.Invoke(_target.get());
}

// Moves the focus by a number of non-virtual entities, wrapping at the ends. In a set of five
// where 1 and 3 are virtual, the candidates are 0, 2 and 4; from index 2, a step of 1 goes from
// position 1 to 2, which is entity 4.
void CameraManager::ChangeTarget(int direction) {
    EntityRuntimeSet* set = EntitySet();
    if (set == nullptr) {
        return;
    }
    const auto& entities = set->Items();
    // Candidates by their index in the whole set, so that FocusedIndex keeps one meaning
    // whether or not virtual entities stand between them.
    std::vector<int> candidates;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i] && !entities[i]->IsVirtual()) {
            candidates.push_back(static_cast<int>(i));
        }
    }
    if (candidates.empty()) {
        return;
    }
    const int count = static_cast<int>(candidates.size());
    const auto at = std::find(candidates.begin(), candidates.end(), focusedIndex_);
    int position = 0;
    if (at != candidates.end()) {
        position = Wrap(static_cast<int>(at - candidates.begin()) + direction, count);
    } else {
        // Not focused on a candidate (no entity, or a virtual one): the first step lands on the
        // next candidate in set order going forward, the previous one going back.
        const auto after = std::upper_bound(candidates.begin(), candidates.end(), focusedIndex_);
        // The position of the first candidate beyond the focused index. With candidates 0, 2, 4
        // and focus 3 this is 2: a step of 1 stays at position 2, entity 4, because reaching it
        // already uses up the step, while -1 gives position 1, entity 2.
        const int next = static_cast<int>(after - candidates.begin());
        if (direction >= 0) {
            position = Wrap(next + std::max(0, direction - 1), count);
        } else {
            position = Wrap(next + direction, count);
        }
    }
    focusedIndex_ = candidates[static_cast<std::size_t>(position)];
    SetTarget(&entities[static_cast<std::size_t>(focusedIndex_)]->transform());
}

// Looks the target up again, because its place in the set can differ from the index last stored.
// Without a target the old index stays, and ChangeTarget can start from it.
void CameraManager::UpdateFocusedIndex() {
    engine::Transform* target = _target.get();
    if (target == nullptr) {
        return;
    }
    focusedIndex_ = GeneralHelper::GetEntityIndex(target->gameObject());
    // A negative index means the target is no entity; the focused entity is then cleared although
    // the target is kept.
    _focusedEntity = focusedIndex_ >= 0 ? GeneralHelper::GetEntity(focusedIndex_) : nullptr;
}

// A newly registered route starts switched off, with its cameras at priority 0, until
// ToggleRouteCameras(true) is called.
void CameraManager::SetRouteCameras(CameraRoute* camRoute) {
    _cameraRoute = camRoute;
    ToggleRouteCameras(false);
}

// Does nothing without a registered route, so the flag can turn true only when there is a route to
// show. Only switching on applies the route's sound levels; a perspective's levels come from
// UpdatePerspective.
void CameraManager::ToggleRouteCameras(bool toggle) {
    CameraRoute* route = _cameraRoute.get();
    if (route == nullptr) {
        return;
    }
    route->Toggle(toggle);
    _routeCamerasEnabled = toggle;
    if (toggle) {
        UpdateAudioMixerProperties(route->volume, route->lowPassFrequency);
    }
}

void CameraManager::SetUpdateMethod(engine::BrainUpdateMethod method) {
    if (engine::CameraBrain* brain = cameraBrain.get()) {
        brain->updateMethod = method;
    }
}

void CameraManager::UpdateAudioMixerProperties(float volume, float lowPassFrequency) {
    // The audio manager owns the vehicle-sound parameter: it combines this view level with the
    // player's own Vehicle volume, so a change of view never overwrites that setting.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetViewVehicleSound(volume, lowPassFrequency);
    }
}

// Goes through all configured perspectives, not just the available ones, so a camera left on for
// an earlier target that the new one does not offer is switched off too.
void CameraManager::DisableCameras() {
    const CameraSettings* camera = Settings();
    if (camera == nullptr) {
        return;
    }
    for (const auto& perspective : camera->perspectives) {
        if (engine::VirtualCamera* copy = perspective ? RuntimeCamera(*perspective) : nullptr) {
            copy->SetEnabled(false);
        }
    }
}

CameraPerspective* CameraManager::GetCurrentPerspective() const {
    // The index can lie outside the list, for example a saved 3 before any target has filled it.
    if (_perspectiveIndex < 0 ||
        _perspectiveIndex >= static_cast<int>(_availablePerspectives.size())) {
        return nullptr;
    }
    return _availablePerspectives[static_cast<std::size_t>(_perspectiveIndex)].get();
}

CameraPerspectiveTarget* CameraManager::GetCurrentPerspectiveTarget() const {
    const CameraPerspective* current = GetCurrentPerspective();
    if (current == nullptr) {
        return nullptr;
    }
    // Same order and same first match as in SetTarget, so this is the point the current camera
    // follows.
    for (const auto& point : _perspectiveTargets) {
        if (point && point->Lists(*current)) {
            return point.get();
        }
    }
    return nullptr;
}

void CameraManager::SetLookBack(bool lookBack) {
    if (ReverseCamera* rear = _reverseCamera.get()) {
        rear->OnLook({0.0f, lookBack ? 1.0f : 0.0f});
    }
}

// Removing any entity can shift the indices of others, so the focus is looked up again whichever
// one left.
void CameraManager::OnEntityRemoved(VOXAEntity& /*entity*/) {
    UpdateFocusedIndex();
}

void CameraManager::OnReplayStart() {
    _inReplay = true;
}

void CameraManager::OnReplayStop() {
    if (!_inReplay) {
        return;
    }
    _inReplay = false;
    // Drops whatever was chosen during the replay. The saved index is wrapped because the current
    // target may offer fewer perspectives than when it was stored.
    _perspectiveIndex =
        Wrap(SavedPerspectiveIndex(), static_cast<int>(_availablePerspectives.size()));
    UpdatePerspective();
}

// The marker and mount handles are not carried over; SetTarget gathers them afresh.
void CameraManager::RemapReferences(const engine::ObjectRemap& remap) {
    cameraBrain = remap.Remap(cameraBrain);
    _target = remap.Remap(_target);
    _reverseCamera = remap.Remap(_reverseCamera);
    _cameraRoute = remap.Remap(_cameraRoute);
}

}  // namespace VOXA
