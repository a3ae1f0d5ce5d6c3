#pragma once
// The kit's internal hook into the player's vehicle input, built later (the camera and audio
// managers' hooks are in RaceCoreHooks, the game's services in GameServices). Empty until its
// subsystem registers an implementation; every call through an empty hook is skipped, as calls
// into an absent optional manager are.
// Registered objects are not owned here; an owner unregisters (Set...(nullptr)) before it ends.
namespace engine {
class GameObject;
}

namespace VOXA {

class IPlayerInputService {
public:
    virtual ~IPlayerInputService() = default;
    virtual void Bind(engine::GameObject& vehicle) = 0;
    virtual void Unbind(engine::GameObject& vehicle) = 0;
};

class KitServices {
public:
    static IPlayerInputService* playerInput() { return playerInput_; }
    static void SetPlayerInput(IPlayerInputService* service) { playerInput_ = service; }

    static void Clear() {
        playerInput_ = nullptr;
    }

private:
    static inline IPlayerInputService* playerInput_ = nullptr;
};

}  // namespace VOXA
