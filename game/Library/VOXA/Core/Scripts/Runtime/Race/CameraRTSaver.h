#pragma once
// A marker component of camera authoring, with no fields and no behaviour.
#include "engine/core/Component.h"

namespace VOXA {

class CameraRTSaver : public engine::Component {};

}  // namespace VOXA
