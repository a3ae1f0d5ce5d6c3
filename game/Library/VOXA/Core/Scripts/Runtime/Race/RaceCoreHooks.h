#pragma once
// The kit's internal hooks into its own parts not built yet: the audio manager (one-shots, the
// engine's global audio pause, the mixer's group volumes, the camera view's vehicle sound), and
// the vehicle package's part of a racer (ghosted looks, collision layers). They are not services
// of the game (those are VOXA::GameServices) and go as their parts land. Each hook is empty
// until its part registers an implementation, and every call through an empty hook is skipped,
// as calls into an absent optional manager are; the audio hook answers nothing by default, so a
// stand-in overrides only what it serves.
// Registered objects are not owned here; an owner unregisters (Set...(nullptr)) before it ends.
// Main thread only.
#include <string>

#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputMode.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VOXA {

class VOXAEntity;
enum class AudioGroup;

class IRaceAudioManager {
public:
    virtual ~IRaceAudioManager() = default;
    // A one-shot by its key in the audio settings' sound list.
    virtual void PlaySound(const std::string& /*soundName*/, AudioGroup /*group*/) {}
    // The engine's global audio pause (every source but those that ignore it).
    virtual void SetAudioPaused(bool /*paused*/) {}
    // A linear volume 0..1 for the group's mixer parameter (applied as decibels).
    virtual void SetAudioMixerVolume(AudioGroup /*group*/, float /*linear*/) {}
    // The race view's level (linear 0..1) and low-pass cut-off (Hz) for the vehicle sounds.
    // The audio manager alone writes "vehicle_sfx_volume": it applies this level on top of the
    // player's own Vehicle volume, so a change of view never overwrites the player's setting.
    virtual void SetViewVehicleSound(float /*volume*/, float /*lowPassFrequency*/) {}
};

class IRaceVehicleHooks {
public:
    virtual ~IRaceVehicleHooks() = default;
    // See-through materials of respawning, ghost and disqualified vehicles.
    virtual void SetGhosted(engine::GameObject& vehicle, bool on) = 0;
    // Colliders on the vehicle layer (on) or the ghost layer (off).
    virtual void SetCollision(engine::GameObject& vehicle, bool on) = 0;
};

class RaceCoreHooks {
public:
    static IRaceAudioManager* audio() { return audio_; }
    static void SetAudio(IRaceAudioManager* hook) { audio_ = hook; }
    static IRaceVehicleHooks* vehicles() { return vehicles_; }
    static void SetVehicles(IRaceVehicleHooks* hook) { vehicles_ = hook; }

    static void Clear() {
        audio_ = nullptr;
        vehicles_ = nullptr;
    }

private:
    static inline IRaceAudioManager* audio_ = nullptr;
    static inline IRaceVehicleHooks* vehicles_ = nullptr;
};

}  // namespace VOXA
