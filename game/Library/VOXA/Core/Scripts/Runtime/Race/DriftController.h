#pragma once
// A racer's drift scoring. The entity finds it on its object; the scoring rules come with the
// drift work.
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class DriftController : public VOXAEntityComponent {};

}  // namespace VOXA
