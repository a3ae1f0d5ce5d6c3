/*
 * Keeps a label above one racer and sets the opacity of its canvas group. Update works out the
 * alpha and LateUpdate the position, both from the entity reference inherited from the base class,
 * while the camera and the canvas group are looked up once in Awake. The entity-removed event ends
 * the plate when it names the plate's own racer.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void Nameplate::Awake() {
    if (const CameraManager* cameras = CameraManager::Instance()) {
        _camera = cameras->Camera();
    }
    _canvas = Extensions::ComponentExtensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
}

void Nameplate::OnEnable() {
    // This override replaces the base class's version, so the base has to be called explicitly;
    // OnDisable mirrors it.
    EntityUIController::OnEnable();
    VOXAEvents::OnEntityRemoved.AddListener(*this, &Nameplate::OnEntityRemoved);
}

void Nameplate::OnDisable() {
    EntityUIController::OnDisable();
    VOXAEvents::OnEntityRemoved.RemoveListener(*this, &Nameplate::OnEntityRemoved);
}

void Nameplate::BindElements(VOXAEntity* e) {
    // A plate that loses the focus stays over the racer it last showed.
    if (e == nullptr && entity) {
        return;
    }
    EntityUIController::BindElements(e);
    // Moves the plate at once, so it does not wait at its old place for the next late update.
    Follow();
}

void Nameplate::OnEntityRemoved(VOXAEntity& removed) {
    // The pending check keeps a repeated event from destroying the same object twice.
    if (&removed == entity.get() && !gameObject().IsDestroyPending()) {
        engine::Destroy(gameObject());
    }
}

float Nameplate::Alpha() const {
    const engine::CanvasGroup* canvas = _canvas.get();
    // A plate without a canvas group cannot fade and counts as fully visible, so IsShown is true
    // for it.
    return canvas ? canvas->alpha() : 1.0f;
}

void Nameplate::Update() {
    EntityUIController::Update();
    engine::CanvasGroup* canvas = _canvas.get();
    if (canvas == nullptr) {
        return;
    }
    const VOXAEntity* own = entity.get();
    const engine::CameraBrain* camera = _camera.get();
    // Without a racer there is nothing to label; without a race camera the template's alpha.
    float alpha = own ? 1.0f : 0.0f;
    if (own != nullptr && camera != nullptr) {
        const VOXACore* core = VOXACore::Instance();
        // The setting and the focus outrank the distance. Missing settings count as nameplates
        // shown.
        if ((core && !core->UISettings().showNameplates) ||
            own == Helpers::GeneralHelper::GetFocusedEntity()) {
            alpha = 0.0f;
        } else {
            // With the default curve, a plate 20 m away gets alpha 1 and one 40 m away, halfway
            // between the last two keys, gets 0.5. The plate's position is the one its last Follow
            // set.
            alpha = AlphaAt(
                engine::Vec3::Distance(camera->transform().position(), transform().position()));
        }
    }
    // Writes only on a change, so a plate with a steady alpha leaves its canvas group alone.
    if (canvas->alpha() != alpha) {
        Extensions::UIExtensions::SetAlpha(canvas, alpha);
    }
}

void Nameplate::LateUpdate() {
    Follow();
}

void Nameplate::Follow() {
    if (const VOXAEntity* own = entity.get()) {
        // A racer at height 1.5 with the default offset of 2 puts the plate at 3.5; without a
        // racer the plate stays where it is.
        transform().SetPosition(own->transform().position() +
                                engine::Vector3(0.0f, heightOffset, 0.0f));
    }
}

void Nameplate::RemapReferences(const engine::ObjectRemap& remap) {
    EntityUIController::RemapReferences(remap);
    _canvas = remap.Remap(_canvas);
    _camera = remap.Remap(_camera);
}

}  // namespace VOXA
