/*
 * Turns the object a little each frame; speed 30 over 0.02 s gives 0.6 degrees.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace VOXA {

void Rotator::Update() {
    engine::Vector3 degrees{0.0f};
    // The Axis values double as vector indexes, so their numbers must stay 0 to 2.
    degrees[static_cast<int>(axis)] = speed * engine::Time::deltaTime();
    transform().Rotate(degrees, engine::Space::Self);
}

}  // namespace VOXA
