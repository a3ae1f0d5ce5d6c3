/*
 * Creates four audio sources under the vehicle's root and then steers them from the engine state
 * and the speed. Initialize must come first, as Update does nothing without a vehicle and each
 * source is checked before use. Engine and wind are adjusted in every Update, the starter is fired
 * once per start, and the horn answers only to Horn.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

namespace VOXA {

void VehicleSounds::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    using Helpers::AudioHelper;
    engine::Transform* root = &vc.transform();
    engine::AudioSource& engineSource = AudioHelper::CreateAudioSource(
        engineSound, false, true, true, 1.0f, 1.0f, "Vehicle", root, "engine");
    if (engine::Transform* place = enginePosition.get()) {
        // Moves only the engine source to the given place; without one it stays where it was
        // created.
        engineSource.transform().SetPosition(place->position());
    }
    _engineAudiosource = engineSource;
    _startAudiosource = AudioHelper::CreateAudioSource(engineStartSound, false, false, false, 1.0f,
                                                       1.0f, "Vehicle", root, "engine start");
    // The clip stays null when there are no core settings or the path is empty; the wind source is
    // created all the same.
    std::shared_ptr<engine::AudioClip> wind;
    if (const VOXACore* core = VOXACore::Instance()) {
        const std::string& path = core->VehicleSettings().windSound;
        if (!path.empty()) {
            wind = engine::Resources::Load<engine::AudioClip>(path);
        }
    }
    _windAudioSource = AudioHelper::CreateAudioSource(wind, false, true, true, 1.0f, 1.0f,
                                                      "Vehicle", root, "wind");
    _hornAudioSource = AudioHelper::CreateAudioSource(hornSound, false, true, false, 1.0f,
                                                      hornSoundPitch, "Vehicle", root, "horn");
}

// The curve's result t is held to 0..1 and adds to a floor of 0.75 while running. With t = 0.5 a
// running engine gets volume 0.75 + 0.5 * 0.25 = 0.875 and pitch 1.5; one that is not running gets
// volume 0.5. A zero or negative maxRpm counts as no revs, which avoids the division.
VehicleSounds::EngineLevel VehicleSounds::EngineLevelAt(float rpm, float maxRpm,
                                                        bool running) const {
    const float fraction = maxRpm > 0.0f ? rpm / maxRpm : 0.0f;
    const float t = engine::Mathf::Clamp(enginePitchCurve.Evaluate(fraction), 0.0f, 1.0f);
    const float base = running ? 0.75f : 0.0f;
    return EngineLevel{base + t * (1.0f - base), 1.0f + t};
}

// Rises in a straight line: 125 km/h gives 75 / 150 = 0.5.
float VehicleSounds::WindVolume(float speedKmh) {
    return engine::Mathf::Clamp((speedKmh - 50.0f) / 150.0f, 0.0f, 1.0f);
}

void VehicleSounds::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    const VehicleController& vc = *Vehicle;
    const EngineLevel level = EngineLevelAt(vc.engine.Rpm, vc.engine.maxRpm, vc.engine.Running);
    if (engine::AudioSource* source = _engineAudiosource.get()) {
        source->SetVolume(level.volume);
        source->SetPitch(level.pitch);
    }
    if (engine::AudioSource* source = _windAudioSource.get()) {
        source->SetVolume(vc.Entity() ? WindVolume(vc.SpeedKmh()) : 0.0f);
    }
    // Starting can last many frames, so the flag keeps the sound from restarting in each one. It
    // is released once the engine runs, which readies the sound for the next start.
    if (vc.engine.Starting && !_playedStartSound) {
        _playedStartSound = true;
        if (engine::AudioSource* source = _startAudiosource.get()) {
            source->Play();
        }
    }
    if (vc.engine.Running) {
        _playedStartSound = false;
    }
}

void VehicleSounds::Horn(bool play) {
    engine::AudioSource* source = _hornAudioSource.get();
    if (source == nullptr) {
        return;
    }
    // Acts only on a change, so holding the horn down does not restart the clip on every call.
    if (play && !source->isPlaying()) {
        source->Play();
    } else if (!play && source->isPlaying()) {
        source->Stop();
    }
}

}  // namespace VOXA
