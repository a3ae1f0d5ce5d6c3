#pragma once
// The kit's internal hooks into its own parts not built yet: the input manager's modes, the
// camera manager (target, route cameras, the focused racer), and the vehicle package's part of a
// racer (bike set-up on spawn and restart, ghosted looks, collision layers). They are not
// services of the game (those are VOXA::GameServices) and go as their parts land. Each hook is
// empty until its part registers an implementation, and every call through an empty hook is
// skipped, as calls into an absent optional manager are; the camera hook answers
// nothing by default, so a stand-in overrides only what it serves.
// Registered objects are not owned here; an owner unregisters (Set...(nullptr)) before it ends.
// Main thread only.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VOXA {

class VOXAEntity;

// The input manager's modes: which action maps are live.
enum class InputMode { Disabled = 0, Gameplay = 1, UI = 2, Replay = 3, Tutorial = 4 };

class IRaceInputManager {
public:
    virtual ~IRaceInputManager() = default;
    virtual void SetInputMode(InputMode mode) = 0;
};

class IRaceCameraManager {
public:
    virtual ~IRaceCameraManager() = default;
    virtual void SetTarget(engine::Transform& /*target*/) {}
    // Trackside cameras take over (on) or hand back to the perspectives (off).
    virtual void ToggleRouteCameras(bool /*on*/) {}
    // The entity the race camera follows, or none.
    virtual VOXAEntity* FocusedEntity() const { return nullptr; }
};

class IRaceVehicleHooks {
public:
    virtual ~IRaceVehicleHooks() = default;
    // A racer was spawned: the bike controller learns its entity (and, for the player, runs the
    // game's bike set-up); the bike customisation takes the player's or a bot's looks.
    virtual void OnRacerSpawned(VOXAEntity& racer, bool isPlayer) = 0;
    // A race restarts: the bike is reset and its nitro refilled.
    virtual void OnRacerRestart(VOXAEntity& racer) = 0;
    // See-through materials of respawning, ghost and disqualified vehicles.
    virtual void SetGhosted(engine::GameObject& vehicle, bool on) = 0;
    // Colliders on the vehicle layer (on) or the ghost layer (off).
    virtual void SetCollision(engine::GameObject& vehicle, bool on) = 0;
};

class RaceCoreHooks {
public:
    static IRaceInputManager* input() { return input_; }
    static void SetInput(IRaceInputManager* hook) { input_ = hook; }
    static IRaceCameraManager* camera() { return camera_; }
    static void SetCamera(IRaceCameraManager* hook) { camera_ = hook; }
    static IRaceVehicleHooks* vehicles() { return vehicles_; }
    static void SetVehicles(IRaceVehicleHooks* hook) { vehicles_ = hook; }

    static void Clear() {
        input_ = nullptr;
        camera_ = nullptr;
        vehicles_ = nullptr;
    }

private:
    static inline IRaceInputManager* input_ = nullptr;
    static inline IRaceCameraManager* camera_ = nullptr;
    static inline IRaceVehicleHooks* vehicles_ = nullptr;
};

}  // namespace VOXA
