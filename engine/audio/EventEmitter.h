#pragma once
// Plays one event at its object's position: the emitter makes its instance when it plays (and
// keeps it, so parameters written while stopped are kept), follows the object every frame,
// and stops and releases the instance when it is disabled or destroyed.
#include <string>

#include "engine/audio/AudioEvents.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class EmitterGameEvent { None, ObjectStart, ObjectEnable };

class EventEmitter final : public Behaviour {
public:
    EventEmitter() = default;
    // The copy plays the same event but has no instance of its own yet.
    EventEmitter(const EventEmitter& other);
    ~EventEmitter() override;

    std::string EventReference;
    EmitterGameEvent PlayEvent = EmitterGameEvent::None;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // The instance (made on first use; invalid when the event does not exist).
    EventInstance& instance();
    // The event's description, or none.
    const EventDescription* description() const;
    // The parameter's id on this emitter's event (all zero when it has none).
    EventParameterId ParameterId(std::string_view name) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    EventInstance instance_;
    bool started_ = false;
};

}  // namespace engine
