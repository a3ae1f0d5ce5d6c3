#pragma once
// Markers that authoring tools put on objects and read back; they do nothing at run time.
// VOXASceneSetup: the scene was prepared by the kit's scene set-up. ChildCountDisplay: the
// editor shows the object's child count.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VOXASceneSetup : public engine::Behaviour {};

class ChildCountDisplay : public engine::Behaviour {};

}  // namespace VOXA
