/*
 * Voices a racer's engine from how far its object moves each frame. Start adds the emitter and
 * looks up its two parameters; Update smooths the measured speed, turns it into revs through RpmAt
 * and sends revs and load to the sound.
 */
#include "game/Art/RacerBikeSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"

namespace game {
namespace {

// Top speed of each gear in m/s; revs climb from 4000 to 11500 through each one (first gear
// from idle), as a sports bike's do.
constexpr float kGearTop[] = {14.0f, 22.0f, 30.0f, 38.0f, 46.0f, 90.0f};

}  // namespace

// Picks the lowest gear whose top speed is not exceeded: 26 m/s is halfway through third (22 to
// 30), so 4000 + 0.5 * 7500 = 7750. Beyond 90 m/s sixth stays at 11500. The gear pointer may be
// null.
float RacerBikeSound::RpmAt(float speed, int* gear) {
    float low = 0.0f;
    for (int g = 0; g < 6; ++g) {
        if (speed <= kGearTop[g] || g == 5) {
            const float t = std::clamp((speed - low) / (kGearTop[g] - low), 0.0f, 1.0f);
            const float from = g == 0 ? 1500.0f : 4000.0f;
            if (gear) {
                *gear = g + 1;
            }
            return from + t * (11500.0f - from);
        }
        low = kGearTop[g];
    }
    return 1500.0f;
}

void RacerBikeSound::Start() {
    if (gameObject().GetComponentInChildren<Mek::CarSFX>()) {
        // An object with a CarSFX gets no second engine sound.
        SetEnabled(false);
        return;
    }
    auto& emitter = gameObject().AddComponent<engine::EventEmitter>();
    emitter.EventReference = Mek::VehicleSoundBank::kEngine;
    engine_ = emitter;
    rpm_ = emitter.ParameterId("RPM");
    load_ = emitter.ParameterId("Load");
    emitter.Play();
    // Otherwise the first frame would measure a move from the field's initial value.
    lastPosition_ = transform().position();
}

void RacerBikeSound::Update() {
    engine::EventEmitter* emitter = engine_.get();
    const float dt = engine::Time::deltaTime();
    if (!emitter || dt <= 0.0f) {
        return;
    }
    const engine::Vector3 position = transform().position();
    const float measured = glm::length(position - lastPosition_) / dt;
    lastPosition_ = position;
    // A jump (a respawn or restart) is not a speed.
    const float speed =
        measured > 120.0f ? speed_ : speed_ + (measured - speed_) * std::min(1.0f, 8.0f * dt);
    const float accel = (speed - speed_) / dt;
    speed_ = speed;
    const float target = RpmAt(speed_);
    // The cap at 1 keeps a long frame from overshooting the target.
    rpmValue_ += (target - rpmValue_) * std::min(1.0f, 10.0f * dt);
    emitter->instance().setParameterByID(rpm_, rpmValue_);
    // Steady speed gives 0.3; load reaches 1 at 2.1 m/s² and -1 at -3.9.
    emitter->instance().setParameterByID(load_, std::clamp(accel / 3.0f + 0.3f, -1.0f, 1.0f));
}

}  // namespace game
