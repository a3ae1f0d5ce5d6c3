#pragma once
// The kit's internal hooks into its own parts not built yet: the camera manager (target, route
// cameras, the focused racer), the audio manager (one-shots, the engine's global audio pause,
// the mixer's group volumes), and the vehicle package's part of a racer (ghosted looks,
// collision layers). They are not services of the game (those are VOXA::GameServices) and go as
// their parts land. Each hook is empty until its part registers an implementation, and every
// call through an empty hook is skipped, as calls into an absent optional manager are; the
// camera and audio hooks answer nothing by default, so a stand-in overrides only what it serves.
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

class IRaceCameraManager {
public:
    virtual ~IRaceCameraManager() = default;
    virtual void SetTarget(engine::Transform& /*target*/) {}
    // Trackside cameras take over (on) or hand back to the perspectives (off).
    virtual void ToggleRouteCameras(bool /*on*/) {}
    // The entity the race camera follows, or none.
    virtual VOXAEntity* FocusedEntity() const { return nullptr; }
};

class IRaceAudioManager {
public:
    virtual ~IRaceAudioManager() = default;
    // A one-shot by its key in the audio settings' sound list.
    virtual void PlaySound(const std::string& /*soundName*/, AudioGroup /*group*/) {}
    // The engine's global audio pause (every source but those that ignore it).
    virtual void SetAudioPaused(bool /*paused*/) {}
    // A linear volume 0..1 for the group's mixer parameter (applied as decibels).
    virtual void SetAudioMixerVolume(AudioGroup /*group*/, float /*linear*/) {}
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
    static IRaceCameraManager* camera() { return camera_; }
    static void SetCamera(IRaceCameraManager* hook) { camera_ = hook; }
    static IRaceAudioManager* audio() { return audio_; }
    static void SetAudio(IRaceAudioManager* hook) { audio_ = hook; }
    static IRaceVehicleHooks* vehicles() { return vehicles_; }
    static void SetVehicles(IRaceVehicleHooks* hook) { vehicles_ = hook; }

    static void Clear() {
        camera_ = nullptr;
        audio_ = nullptr;
        vehicles_ = nullptr;
    }

private:
    static inline IRaceCameraManager* camera_ = nullptr;
    static inline IRaceAudioManager* audio_ = nullptr;
    static inline IRaceVehicleHooks* vehicles_ = nullptr;
};

}  // namespace VOXA
