#pragma once
// The two calls the vehicle sound makes on the event layer: a fire-and-forget one-shot at a
// position, and a parameter write through an emitter's current instance.
#include <string>

#include "engine/audio/EventEmitter.h"
#include "engine/math/Vector.h"

namespace Mek {

class AudioEventExtentions {
public:
    // Nothing for an empty reference.
    static void PlayOneShot(const std::string& eventRef, float volume,
                            const engine::Vector3& position, const engine::Vector3& velocity);
    // Nothing without an emitter or a valid instance.
    static void SetParameterNonAlloc(engine::EventEmitter* emitter, engine::EventParameterId id,
                                     float value, bool ignoreSeekSpeed = false);
};

}  // namespace Mek
