#pragma once
// Names the direct children of its object after a prefix, numbered from 1 in sibling order
// (Wheel1, Wheel2, ...) or all alike without the number.
#include <string>

#include "engine/core/Behaviour.h"

namespace VOXA {

class ChildRename : public engine::Behaviour {
public:
    std::string prefix;
    bool includeSiblingIndex = true;

    void Rename();
};

}  // namespace VOXA
