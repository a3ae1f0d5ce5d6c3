#pragma once
// The kit's internal hook into the vehicle package's part of a racer not built yet (ghosted
// looks, collision layers). It is not a service of the game (those are VOXA::GameServices) and
// goes when its part lands. It is empty until its part registers an implementation, and every
// call through the empty hook is skipped, as calls into an absent optional manager are.
// Registered objects are not owned here; an owner unregisters (Set...(nullptr)) before it ends.
// Main thread only.
namespace engine {
class GameObject;
}  // namespace engine

namespace VOXA {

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
    static IRaceVehicleHooks* vehicles() { return vehicles_; }
    static void SetVehicles(IRaceVehicleHooks* hook) { vehicles_ = hook; }

    static void Clear() { vehicles_ = nullptr; }

private:
    static inline IRaceVehicleHooks* vehicles_ = nullptr;
};

}  // namespace VOXA
