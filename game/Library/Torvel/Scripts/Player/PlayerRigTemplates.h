#pragma once
// The package's built-in templates of the player rig and its camera: the rig root with its
// PlayerController, a camera part ("Camera": HorizontalRotation > VerticalRotation >
// CameraParent, with a chase, a far and a first-person preset) and an input part ("Input");
// the mobile rig adds the on-screen controls ("MobileUI"). The camera template is a plain
// perspective camera tagged "MainCamera" with the listener.
#include "engine/core/GameObject.h"

namespace Mek {

void BuildPlayerRig(engine::GameObject& root, bool forMobile);
void BuildMainCamera(engine::GameObject& root);

}  // namespace Mek
