#pragma once
// An event: a named sound ("event:/Vehicle/Engine") made of layers whose gain and pitch follow
// named parameters. A looping layer plays while its instance plays; a triggered layer plays once
// each time its selector parameter takes its value (a start or stop sound on "AdditionalSounds").
// Descriptions are built in code by the game's sound bank and registered with the event layer.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// A parameter's id; all zero means absent.
struct EventParameterId {
    std::uint32_t data1 = 0;
    std::uint32_t data2 = 0;
    bool isNull() const { return data1 == 0 && data2 == 0; }
    bool operator==(const EventParameterId&) const = default;
};

struct EventParameterDescription {
    std::string name;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
};

struct EventLayerMix {
    float gain = 1.0f;
    float pitch = 1.0f;
};

struct EventLayer {
    std::shared_ptr<const AudioClip> clip;
    bool loop = true;
    // Gain and pitch from the instance's parameter values (in the description's order); none
    // plays at unit gain and pitch.
    std::function<EventLayerMix(std::span<const float>)> mix;
    // A triggered layer: index of the selector parameter and the value that fires it (-1: none).
    int triggerParameter = -1;
    float triggerValue = 0.0f;
};

struct EventDescription {
    std::string path;
    std::vector<EventParameterDescription> parameters;
    std::vector<EventLayer> layers;
    bool is3D = true;
    float minDistance = 2.0f;
    float maxDistance = 80.0f;
    // The mixer group its voices go to, and the bus whose pitch and volume it follows.
    std::string group = "Vehicle";
    std::string bus = "bus:/Game";

    // Index of the parameter of this name, or -1.
    int ParameterIndex(std::string_view name) const;
};

}  // namespace engine
