/*
 * Plays layered sound events. Calls on a handle only change the shared State behind it; Update
 * then turns that state into voice settings and Play or Stop calls on the audio system, so a start
 * or a trigger waits for the next Update. AudioEvents owns the states and handles hold weak
 * pointers, which is why dropping a state in Update makes its handles invalid. Bus states are
 * shared by path, so one bus change reaches every instance routed to it.
 */
#include "engine/audio/AudioEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Ties a parameter id to its event, so an id of one event is absent on another.
std::uint32_t PathHash(std::string_view path) {
    std::uint32_t hash = 2166136261u;
    for (const char c : path) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    // Zero is moved to 1, so the hash half of a real parameter id is never zero.
    return hash == 0 ? 1u : hash;
}

}  // namespace

// values runs parallel to the description's parameters, voices and pendingTrigger to its layers.
// CreateInstance sizes all three, and the code indexes them without further checks. The shared
// description keeps these sizes right even if the event is registered again.
struct EventInstance::State {
    AudioEvents* owner = nullptr;
    std::shared_ptr<const EventDescription> description;
    std::shared_ptr<BusState> bus;
    std::vector<float> values;
    std::vector<int> voices;  // one per layer, -1 until first used
    // Set by start or by a parameter reaching its trigger value; cleared by Update once the
    // layer's voice is told to play.
    std::vector<bool> pendingTrigger;
    float volume = 1.0f;
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    bool playing = false;
    bool released = false;
};

// --- EventInstance ---

bool EventInstance::isValid() const {
    return !state_.expired();
}

void EventInstance::start() {
    const auto state = state_.lock();
    if (!state) {
        return;
    }
    state->playing = true;
    // Plain one-shot layers (not looping, no selector) sound once per start.
    const auto& layers = state->description->layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].loop && layers[i].triggerParameter < 0) {
            // A flag, not a count: two starts before the next Update sound the layer once.
            state->pendingTrigger[i] = true;
        }
    }
}

void EventInstance::stop() {
    if (const auto state = state_.lock()) {
        // Pending triggers stay set, so a one-shot started just before still sounds.
        state->playing = false;
    }
}

void EventInstance::release() {
    if (const auto state = state_.lock()) {
        // Only a mark: Update frees the voices and drops the state when the sounds have ended.
        state->released = true;
    }
}

void EventInstance::set3DAttributes(const Vector3& position, const Vector3& velocity) {
    if (const auto state = state_.lock()) {
        state->position = position;
        state->velocity = velocity;
    }
}

void EventInstance::setVolume(float volume) {
    if (const auto state = state_.lock()) {
        // NaN and infinity mute the instance, whereas a bus falls back to full volume.
        state->volume = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
    }
}

float EventInstance::volume() const {
    const auto state = state_.lock();
    return state ? state->volume : 0.0f;
}

EventPlaybackState EventInstance::playbackState() const {
    const auto state = state_.lock();
    return state && state->playing ? EventPlaybackState::Playing : EventPlaybackState::Stopped;
}

EventParameterId EventInstance::parameterId(std::string_view name) const {
    const auto state = state_.lock();
    if (!state) {
        return {};
    }
    const int index = state->description->ParameterIndex(name);
    if (index < 0) {
        return {};
    }
    // The index is stored plus one so that 0 can mean no parameter: the first parameter has data1
    // = 1.
    return {static_cast<std::uint32_t>(index + 1), PathHash(state->description->path)};
}

bool EventInstance::setParameterByID(EventParameterId id, float value) {
    const auto state = state_.lock();
    // The hash refuses an id taken from another event, whose index might be in range here but mean
    // another parameter.
    if (!state || id.isNull() || id.data2 != PathHash(state->description->path) || id.data1 == 0 ||
        id.data1 > state->values.size()) {
        return false;
    }
    const int index = static_cast<int>(id.data1) - 1;
    const EventParameterDescription& parameter =
        state->description->parameters[static_cast<std::size_t>(index)];
    const float clamped = std::isfinite(value)
                              ? std::clamp(value, parameter.minimum, parameter.maximum)
                              : parameter.defaultValue;
    float& current = state->values[static_cast<std::size_t>(index)];
    const auto& layers = state->description->layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Fires only on arrival at the trigger value, compared after rounding. With a trigger
        // value of 2, going from 1.2 to 1.8 fires, but 1.8 to 2.3 does not, as both round to 2.
        // The old value is needed for this, so current is overwritten only after the loop.
        if (layers[i].triggerParameter == index && std::round(clamped) == layers[i].triggerValue &&
            std::round(current) != layers[i].triggerValue) {
            state->pendingTrigger[i] = true;
        }
    }
    current = clamped;
    state->owner->Record(*state, index, clamped);
    return true;
}

bool EventInstance::setParameterByName(std::string_view name, float value) {
    // An unknown name gives a null id, which setParameterByID refuses.
    return setParameterByID(parameterId(name), value);
}

std::optional<float> EventInstance::getParameterByName(std::string_view name) const {
    const auto state = state_.lock();
    if (!state) {
        return std::nullopt;
    }
    const int index = state->description->ParameterIndex(name);
    if (index < 0) {
        return std::nullopt;
    }
    return state->values[static_cast<std::size_t>(index)];
}

const EventDescription* EventInstance::description() const {
    const auto state = state_.lock();
    return state ? state->description.get() : nullptr;
}

// --- Bus ---

void Bus::setPitch(float pitch) {
    if (const auto state = state_.lock()) {
        state->pitch = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
    }
}

float Bus::pitch() const {
    const auto state = state_.lock();
    return state ? state->pitch : 1.0f;
}

void Bus::setVolume(float volume) {
    if (const auto state = state_.lock()) {
        state->volume = std::isfinite(volume) ? std::max(0.0f, volume) : 1.0f;
    }
}

void Bus::setPaused(bool paused) {
    if (const auto state = state_.lock()) {
        state->paused = paused;
    }
}

// --- AudioEvents ---

AudioEvents::AudioEvents(AudioSystem& system) : system_(system) {}

AudioEvents::~AudioEvents() = default;

void AudioEvents::RegisterEvent(EventDescription description) {
    // Copied before the description is moved from.
    std::string path = description.path;
    // Live instances keep the description they were made with; only later ones get the
    // replacement.
    events_[path] = std::make_shared<const EventDescription>(std::move(description));
}

const EventDescription* AudioEvents::GetEvent(std::string_view path) const {
    const auto found = events_.find(path);
    return found == events_.end() ? nullptr : found->second.get();
}

EventInstance AudioEvents::CreateInstance(std::string_view path) {
    const auto found = events_.find(path);
    if (found == events_.end()) {
        if (std::find(warned_.begin(), warned_.end(), path) == warned_.end()) {
            warned_.emplace_back(path);
            Log::Warning("Sound event '" + std::string(path) + "' does not exist");
        }
        return {};
    }
    auto state = std::make_shared<EventInstance::State>();
    state->owner = this;
    state->description = found->second;
    // GetBus makes the bus if needed and buses_ owns it, so the lock succeeds and Update can use
    // the pointer unchecked.
    state->bus = GetBus(found->second->bus).state_.lock();
    for (const auto& parameter : found->second->parameters) {
        state->values.push_back(parameter.defaultValue);
    }
    state->voices.assign(found->second->layers.size(), -1);
    state->pendingTrigger.assign(found->second->layers.size(), false);
    instances_.push_back(state);
    return EventInstance(state);
}

void AudioEvents::PlayOneShot(std::string_view path, const Vector3& position) {
    EventInstance instance = CreateInstance(path);
    if (!instance.isValid()) {
        return;
    }
    instance.set3DAttributes(position, Vector3(0.0f));
    instance.start();
    // Releasing at once is fine: Update keeps the state while a trigger is pending or a layer
    // sounds. A looping layer would play on, as the only handle ends here.
    instance.release();
}

Bus AudioEvents::GetBus(std::string_view path) {
    auto found = buses_.find(path);
    if (found == buses_.end()) {
        found = buses_.emplace(std::string(path), std::make_shared<BusState>()).first;
    }
    return Bus(found->second);
}

void AudioEvents::Record(const EventInstance::State& state, int parameter, float value) {
    // Kept per event path, not per instance, so instances of one event overwrite each other's
    // entries. The value is the clamped one.
    lastWrites_[state.description->path]
               [state.description->parameters[static_cast<std::size_t>(parameter)].name] = value;
}

void AudioEvents::FreeVoices(EventInstance::State& state) {
    for (int& voice : state.voices) {
        if (voice >= 0) {
            system_.FreeVoice(voice);
            voice = -1;
        }
    }
}

void AudioEvents::Update() {
    for (auto& state : instances_) {
        const EventDescription& description = *state->description;
        const BusState& bus = *state->bus;
        bool sounding = false;
        bool loops = false;
        for (std::size_t i = 0; i < description.layers.size(); ++i) {
            const EventLayer& layer = description.layers[i];
            // A layer with a trigger parameter counts as triggered even if its loop flag is set,
            // and then plays without looping. loops becomes true only when some layer runs for as
            // long as the instance plays.
            const bool triggered = layer.triggerParameter >= 0 || !layer.loop;
            loops = loops || !triggered;
            int& id = state->voices[i];
            // A voice is asked for when the layer first has something to play, then kept until the
            // instance is freed.
            if (id < 0 && (state->playing || state->pendingTrigger[i])) {
                id = system_.CreateVoice();
            }
            AudioVoice* voice = id >= 0 ? system_.voice(id) : nullptr;
            if (!voice) {
                // The pending flag is left set, so the trigger is tried again next frame and holds
                // off the release below.
                continue;
            }
            // Worked out anew each frame, so parameter changes also reach sounds already playing.
            const EventLayerMix mix = layer.mix ? layer.mix(state->values) : EventLayerMix{};
            voice->clip = layer.clip;
            voice->loop = layer.loop && !triggered;
            voice->group = system_.FindGroup(description.group);
            // Instance 0.5, bus 0.8 and layer gain 0.5 give 0.2; a negative layer gain counts as
            // silence.
            voice->volume = state->volume * bus.volume * std::max(0.0f, mix.gain);
            voice->pitch = std::max(0.0f, mix.pitch);
            voice->busPitch = bus.pitch;
            voice->spatialBlend = description.is3D ? 1.0f : 0.0f;
            voice->rolloff = AudioRolloffMode::Linear;
            voice->minDistance = description.minDistance;
            voice->maxDistance = description.maxDistance;
            voice->dopplerLevel = 0.0f;
            voice->position = state->position;
            voice->velocity = state->velocity;
            voice->paused = bus.paused;
            if (triggered) {
                if (state->pendingTrigger[i]) {
                    state->pendingTrigger[i] = false;
                    // Comes after the settings above, so the sound starts with this frame's
                    // volume, pitch and position.
                    system_.Play(id);
                }
            } else if (state->playing && !voice->playing) {
                // Checked against the voice's own state, so a loop already running is not started
                // again each frame.
                system_.Play(id);
            } else if (!state->playing && voice->playing) {
                system_.Stop(id);
            }
            sounding = sounding || voice->playing;
        }
        const bool pending = std::find(state->pendingTrigger.begin(), state->pendingTrigger.end(),
                                       true) != state->pendingTrigger.end();
        // A released instance goes once nothing sounds or waits to; one that loops, once stopped.
        if (state->released && !sounding && !pending && (!state->playing || !loops)) {
            // The voice ids live in the state, so they must be given back before it is dropped.
            FreeVoices(*state);
            state.reset();
        }
    }
    // Finished entries were only set to null above, since erasing inside the loop would invalidate
    // its iterators.
    std::erase(instances_, nullptr);
}

}  // namespace engine
