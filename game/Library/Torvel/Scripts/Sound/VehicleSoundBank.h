#pragma once
// The vehicles' sound project: the events the vehicle sound plays and the parameters it writes
// ("RPM", "Load", "Turbo", "TurboBlowOff", "AdditionalSounds", "Boost" on the engine; "Slip" and
// "Speed" on the tyres; "Speed" and "Time" on scrapes; "SuspensionForce" and "SuspensionPos"
// on the suspension; "Speed" on the wind). The engine blends loops recorded (synthesised) at
// several engine speeds, each pitched to the revs and weighted by its nearness, under load and
// coasting. Clips are asked for by name; a missing clip leaves its layer silent.
#include <functional>
#include <memory>
#include <string>

#include "game/Library/Torvel/Scripts/GamePlay/GroundType.h"

namespace engine {
class AudioClip;
class AudioEvents;
}  // namespace engine

namespace Mek {

class VehicleSoundBank {
public:
    using ClipSource = std::function<std::shared_ptr<engine::AudioClip>(const std::string&)>;

    static constexpr const char* kEngine = "event:/Vehicle/Engine";
    static constexpr const char* kWind = "event:/Vehicle/Wind";
    static constexpr const char* kFriction = "event:/Vehicle/Friction";
    static constexpr const char* kSuspension = "event:/Vehicle/Suspension";
    static constexpr const char* kImpactLight = "event:/Vehicle/Impact/Light";
    static constexpr const char* kImpactHeavy = "event:/Vehicle/Impact/Heavy";
    static constexpr const char* kGlassEasy = "event:/Vehicle/Glass/Easy";
    static constexpr const char* kGlassMedium = "event:/Vehicle/Glass/Medium";
    static constexpr const char* kGlassHard = "event:/Vehicle/Glass/Hard";
    // "event:/Vehicle/Wheel/<ground>".
    static std::string WheelEvent(GroundType ground);

    // The engine loops' speeds, low to high (the clips "engine_on_<rpm>", "engine_off_<rpm>").
    static constexpr int kLoopRpms[] = {1500, 4000, 7000, 11000};

    static void Register(engine::AudioEvents& events, const ClipSource& clips);
};

}  // namespace Mek
