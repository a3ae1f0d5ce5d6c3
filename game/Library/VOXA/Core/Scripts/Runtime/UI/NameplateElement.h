#pragma once
// One widget of a racer's name plate (a name, a position, a flag): the plate binds each of its
// elements to the racer it floats over, and again whenever it changes racer.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VOXAEntity;

class NameplateElement : public engine::Behaviour {
public:
    virtual void Bind(VOXAEntity& entity) = 0;

protected:
    NameplateElement() = default;
    NameplateElement(const NameplateElement& other) = default;
};

}  // namespace VOXA
