/*
 * Builds the vehicle event descriptions and hands them to the audio system in one Register call.
 * Each builder turns clip names into layers through the clip source, and each layer carries a mix
 * function that computes volume and pitch from the event's parameter values. Mix functions read
 * those values by position, so the order of an event's parameter list is part of its contract with
 * its layers. The engine event is the richest: paired loops blended by revs and load, extra loops
 * for turbo and boost, and clips fired by parameter values.
 */
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvents.h"

namespace Mek {
namespace {

using engine::EventDescription;
using engine::EventLayer;
using engine::EventLayerMix;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Eased ramp from 0 at edge0 to 1 at edge1, flat outside them. The edges must differ or the
// division breaks down. For edges 250 and 700, x = 475 gives t = 0.5 and a result of 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Weight of loop i at this engine speed: a cross-fade in log speed between neighbouring loops,
// equal in power, so the blend never dips or swells as the revs sweep past a loop.
float LoopWeight(int i, float rpm) {
    constexpr int count = static_cast<int>(std::size(VehicleSoundBank::kLoopRpms));
    const auto at = [](int k) {
        return std::log(static_cast<float>(VehicleSoundBank::kLoopRpms[k]));
    };
    // The floor of 1 keeps the logarithm finite when the engine stands at 0 rpm.
    const float x = std::log(std::max(rpm, 1.0f));
    if (x <= at(0)) {
        return i == 0 ? 1.0f : 0.0f;
    }
    // Beyond either end the outermost loop plays alone at full weight, while its pitch, set in
    // Engine, goes on following the revs.
    if (x >= at(count - 1)) {
        return i == count - 1 ? 1.0f : 0.0f;
    }
    for (int k = 0; k + 1 < count; ++k) {
        if (x <= at(k + 1)) {
            // Halfway in log speed between 4000 and 7000 is about 5292 rpm: t = 0.5, so both loops
            // weigh about 0.707 and their squares add up to 1. Loops outside the pair get 0.
            const float t = (x - at(k)) / (at(k + 1) - at(k));
            if (i == k) {
                return std::cos(t * 1.5707963f);
            }
            if (i == k + 1) {
                return std::sin(t * 1.5707963f);
            }
            return 0.0f;
        }
    }
    return 0.0f;
}

// A looping layer has no trigger; its mix alone decides when it is heard, by returning zero volume
// for silence.
EventLayer Loop(const VehicleSoundBank::ClipSource& clips, const std::string& clip,
                std::function<EventLayerMix(std::span<const float>)> mix) {
    EventLayer layer;
    layer.clip = clips(clip);
    layer.loop = true;
    layer.mix = std::move(mix);
    return layer;
}

// A non-looping layer tied to one value of one parameter. The parameter is an index into the
// event's parameter list, and the mix is constant, so volume stays at 1 and only the pitch varies
// between uses.
EventLayer Trigger(const VehicleSoundBank::ClipSource& clips, const std::string& clip,
                   int parameter, float value, float pitch = 1.0f) {
    EventLayer layer;
    layer.clip = clips(clip);
    layer.loop = false;
    layer.triggerParameter = parameter;
    layer.triggerValue = value;
    layer.mix = [pitch](std::span<const float>) { return EventLayerMix{1.0f, pitch}; };
    return layer;
}

// Makes an event with exactly one non-looping layer at full volume. Register relies on that single
// layer when it replaces the suspension's mix.
EventDescription OneShot(const VehicleSoundBank::ClipSource& clips, const char* path,
                         const std::string& clip, float pitch = 1.0f) {
    EventDescription event;
    event.path = path;
    EventLayer layer;
    layer.clip = clips(clip);
    layer.loop = false;
    layer.mix = [pitch](std::span<const float>) { return EventLayerMix{1.0f, pitch}; };
    event.layers.push_back(layer);
    return event;
}

// These names end up in event paths. A ground without its own case shares the path of Default.
const char* GroundName(GroundType ground) {
    switch (ground) {
        case GroundType::Asphalt:
            return "Asphalt";
        case GroundType::Ground:
            return "Ground";
        case GroundType::Sand:
            return "Sand";
        case GroundType::Gravel:
            return "Gravel";
        case GroundType::Dirt:
            return "Dirt";
        case GroundType::Desert:
            return "Desert";
        default:
            return "Default";
    }
}

const char* TyreClip(GroundType ground) {
    switch (ground) {
        case GroundType::Ground:
            return "tyre_grass";
        case GroundType::Gravel:
            return "tyre_gravel";
        case GroundType::Sand:
        case GroundType::Dirt:
        case GroundType::Desert:
            return "tyre_dirt";
        default:
            return "tyre_asphalt";
    }
}

EventDescription Engine(const VehicleSoundBank::ClipSource& clips) {
    EventDescription event;
    event.path = VehicleSoundBank::kEngine;
    event.minDistance = 3.0f;
    event.maxDistance = 120.0f;
    // Indexes into the parameter list just below, used by the mixes and triggers; both must keep
    // the same order.
    enum { RPM, Load, Turbo, TurboBlowOff, AdditionalSounds, Boost };
    event.parameters = {{"RPM", 0.0f, 20000.0f, 1000.0f},
                        {"Load", -1.0f, 1.0f, 0.0f},
                        {"Turbo", 0.0f, 1.0f, 0.0f},
                        {"TurboBlowOff", 0.0f, 1.0f, 0.0f},
                        {"AdditionalSounds", 0.0f, 5.0f, 0.0f},
                        {"Boost", 0.0f, 1.0f, 0.0f}};
    for (int i = 0; i < static_cast<int>(std::size(VehicleSoundBank::kLoopRpms)); ++i) {
        const float base = static_cast<float>(VehicleSoundBank::kLoopRpms[i]);
        for (const bool onLoad : {true, false}) {
            const std::string clip = std::string(onLoad ? "engine_on_" : "engine_off_") +
                                     std::to_string(VehicleSoundBank::kLoopRpms[i]);
            // Index, base speed and load flag are captured by value because the mix outlives this
            // loop's iteration.
            event.layers.push_back(Loop(clips, clip, [i, base, onLoad](std::span<const float> p) {
                const float rpm = p[RPM];
                const float load = Clamp01(p[Load]);
                // A stopped engine is silent; louder as it revs.
                const float running = Smooth(250.0f, 700.0f, rpm);
                const float level = running * (0.55f + 0.45f * Clamp01(rpm / 12000.0f));
                // The two recordings trade places with load: at 0 the on-load loop has 0.35 and
                // the coasting one 0.75, at 1 they have 1.0 and 0. Negative load was clamped, so
                // it sounds like 0.
                const float share = onLoad ? 0.35f + 0.65f * load : 0.75f * (1.0f - load);
                // Pitch is the revs over the loop's own speed: at 5292 rpm the 4000 loop plays at
                // about 1.32 and the 7000 loop at about 0.76, so both sound the same revs.
                return EventLayerMix{LoopWeight(i, rpm) * share * level,
                                     std::max(rpm, 1.0f) / base};
            }));
        }
    }
    event.layers.push_back(Loop(clips, "turbo_whine", [](std::span<const float> p) {
        return EventLayerMix{0.4f * p[Turbo], 0.6f + 0.8f * p[Turbo]};
    }));
    event.layers.push_back(Loop(clips, "nitrous", [](std::span<const float> p) {
        return EventLayerMix{0.6f * p[Boost], 1.0f};
    }));
    // AdditionalSounds works as a selector: each whole number from 1 to 5 picks one clip. The
    // three backfires share a clip and differ only in pitch.
    event.layers.push_back(Trigger(clips, "engine_start", AdditionalSounds, 1.0f));
    event.layers.push_back(Trigger(clips, "engine_stop", AdditionalSounds, 2.0f));
    event.layers.push_back(Trigger(clips, "backfire", AdditionalSounds, 3.0f, 1.0f));
    event.layers.push_back(Trigger(clips, "backfire", AdditionalSounds, 4.0f, 0.85f));
    event.layers.push_back(Trigger(clips, "backfire", AdditionalSounds, 5.0f, 1.2f));
    return event;
}

EventDescription Wheel(const VehicleSoundBank::ClipSource& clips, GroundType ground) {
    EventDescription event;
    event.path = VehicleSoundBank::WheelEvent(ground);
    event.parameters = {{"Slip", 0.0f, 1.0f, 0.0f}, {"Speed", 0.0f, 200.0f, 0.0f}};
    // Rolling noise grows with speed up to 40 and then holds at 0.6, while pitch keeps climbing:
    // speed 20 gives volume 0.3 and pitch 0.95.
    event.layers.push_back(Loop(clips, TyreClip(ground), [](std::span<const float> p) {
        return EventLayerMix{0.6f * Clamp01(p[1] / 40.0f), 0.7f + p[1] / 80.0f};
    }));
    // Only hard surfaces get the skid layer; on the loose ones slip adds no sound of its own.
    if (ground == GroundType::Asphalt || ground == GroundType::Default) {
        event.layers.push_back(Loop(clips, "tyre_skid", [](std::span<const float> p) {
            // Skid needs both slip and motion: slip 0.55 gives 0.5, scaled down below speed 5 so
            // that a standing vehicle makes no squeal.
            return EventLayerMix{Smooth(0.3f, 0.8f, p[0]) * Clamp01(p[1] / 5.0f),
                                 0.95f + 0.1f * p[0]};
        }));
    }
    return event;
}

}  // namespace

std::string VehicleSoundBank::WheelEvent(GroundType ground) {
    return std::string("event:/Vehicle/Wheel/") + GroundName(ground);
}

void VehicleSoundBank::Register(engine::AudioEvents& events, const ClipSource& clips) {
    events.RegisterEvent(Engine(clips));
    // Covers each ground GroundName can name. A new ground needs an entry here and a case there,
    // or its tyres play the Default event.
    for (const GroundType ground :
         {GroundType::Default, GroundType::Asphalt, GroundType::Ground, GroundType::Sand,
          GroundType::Gravel, GroundType::Dirt, GroundType::Desert}) {
        events.RegisterEvent(Wheel(clips, ground));
    }
    EventDescription wind;
    wind.path = kWind;
    wind.is3D = false;
    wind.parameters = {{"Speed", 0.0f, 200.0f, 0.0f}};
    // Silent up to speed 5, then rising to its full 0.5 at speed 55.
    wind.layers.push_back(Loop(clips, "wind", [](std::span<const float> p) {
        return EventLayerMix{0.5f * Clamp01((p[0] - 5.0f) / 50.0f), 0.7f + p[0] / 100.0f};
    }));
    events.RegisterEvent(wind);

    EventDescription friction;
    friction.path = kFriction;
    friction.parameters = {{"Speed", 0.0f, 200.0f, 0.0f}, {"Time", 0.0f, 10.0f, 0.0f}};
    friction.layers.push_back(Loop(clips, "scrape", [](std::span<const float> p) {
        // A scrape starts loud and settles to 30 percent over the first 0.5 of Time. At speed 15
        // and Time 0.25 the volume is 0.65.
        return EventLayerMix{Clamp01(p[0] / 15.0f) * (1.0f - Clamp01(p[1] / 0.5f) * 0.7f),
                             0.8f + p[0] / 40.0f};
    }));
    events.RegisterEvent(friction);

    EventDescription suspension = OneShot(clips, kSuspension, "suspension");
    suspension.parameters = {{"SuspensionForce", 0.0f, 10.0f, 0.0f},
                             {"SuspensionPos", 0.0f, 1.0f, 0.0f}};
    // Replaces the constant mix from OneShot so a knock is as loud as its force, with forces above
    // 1 held at full volume.
    suspension.layers[0].mix = [](std::span<const float> p) {
        return EventLayerMix{Clamp01(p[0]), 1.0f};
    };
    events.RegisterEvent(suspension);
    events.RegisterEvent(OneShot(clips, kImpactLight, "impact_light"));
    events.RegisterEvent(OneShot(clips, kImpactHeavy, "impact_heavy"));
    events.RegisterEvent(OneShot(clips, kGlassEasy, "glass_break", 1.3f));
    events.RegisterEvent(OneShot(clips, kGlassMedium, "glass_break", 1.0f));
    events.RegisterEvent(OneShot(clips, kGlassHard, "glass_break", 0.8f));
}

}  // namespace Mek
