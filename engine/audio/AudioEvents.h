#pragma once
// The event layer: event descriptions by path, instances of them, buses by path, and one-shots.
// An EventInstance is a handle: it reads invalid once released and finished (or the event layer
// is gone), and every call on an invalid handle does nothing. The audio system steps the layer
// once a frame and owns it. Tests read back the last value written to each parameter.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/EventDescription.h"
#include "engine/math/Vector.h"

namespace engine {

class AudioSystem;

enum class EventPlaybackState { Playing, Stopped };

class EventInstance {
public:
    EventInstance() = default;

    bool isValid() const;
    void start();
    // Looping layers stop at once; triggered layers already sounding finish.
    void stop();
    // Freed once nothing of it sounds any more: stopped (or made only of one-shot layers) and
    // its sounds ended.
    void release();
    void set3DAttributes(const Vector3& position, const Vector3& velocity);
    void setVolume(float volume);
    float volume() const;
    EventPlaybackState playbackState() const;
    // False for an absent id or name (nothing is written). Values are clamped to the range.
    bool setParameterByID(EventParameterId id, float value);
    bool setParameterByName(std::string_view name, float value);
    std::optional<float> getParameterByName(std::string_view name) const;
    EventParameterId parameterId(std::string_view name) const;
    const EventDescription* description() const;

    struct State;

private:
    friend class AudioEvents;
    explicit EventInstance(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

// A bus: volume and pitch over every event routed to it.
struct BusState {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool paused = false;
};

class Bus {
public:
    Bus() = default;
    bool isValid() const { return !state_.expired(); }
    void setPitch(float pitch);
    float pitch() const;
    void setVolume(float volume);
    void setPaused(bool paused);

private:
    friend class AudioEvents;
    explicit Bus(std::weak_ptr<BusState> state) : state_(std::move(state)) {}
    std::weak_ptr<BusState> state_;
};

class AudioEvents {
public:
    explicit AudioEvents(AudioSystem& system);
    ~AudioEvents();
    AudioEvents(const AudioEvents&) = delete;
    AudioEvents& operator=(const AudioEvents&) = delete;

    // Replaces any description of the same path.
    void RegisterEvent(EventDescription description);
    const EventDescription* GetEvent(std::string_view path) const;
    // An invalid handle (and a warning, once per path) for an unknown path.
    EventInstance CreateInstance(std::string_view path);
    void PlayOneShot(std::string_view path, const Vector3& position);
    // Buses are made on first ask.
    Bus GetBus(std::string_view path);

    // The last value each parameter of each event was set to ("event:/X" -> name -> value).
    const std::map<std::string, std::map<std::string, float>>& lastWrites() const {
        return lastWrites_;
    }
    int liveInstances() const { return static_cast<int>(instances_.size()); }

    // Once a frame, before the voices are advanced.
    void Update();

private:
    friend class EventInstance;
    void Record(const EventInstance::State& state, int parameter, float value);
    void FreeVoices(EventInstance::State& state);

    AudioSystem& system_;
    std::map<std::string, std::shared_ptr<const EventDescription>, std::less<>> events_;
    std::vector<std::shared_ptr<EventInstance::State>> instances_;
    std::map<std::string, std::shared_ptr<BusState>, std::less<>> buses_;
    std::map<std::string, std::map<std::string, float>> lastWrites_;
    std::vector<std::string> warned_;
};

}  // namespace engine
