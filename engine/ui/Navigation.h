#pragma once
// How move input travels from one selectable to the next: not at all, along one axis or both
// to the nearest selectable in the direction of the move, or to the ones named explicitly.
#include "engine/core/Object.h"

namespace engine {

class Selectable;

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace engine
