#pragma once
// The kit's internal hooks into the player's vehicle input, built later, and into the game's
// timeline helper that binds a timeline's camera tracks to a brain (the audio manager's hook is
// in RaceCoreHooks, the game's services in GameServices). Empty until its subsystem registers an
// implementation; every call through an empty hook is skipped, as calls into an absent optional
// manager are.
// Registered objects are not owned here; an owner unregisters (Set...(nullptr)) before it ends.
namespace engine {
class CameraBrain;
class GameObject;
class PlayableDirector;
}  // namespace engine

namespace VOXA {

class IPlayerInputService {
public:
    virtual ~IPlayerInputService() = default;
    virtual void Bind(engine::GameObject& vehicle) = 0;
    virtual void Unbind(engine::GameObject& vehicle) = 0;
};

class ITimelineCameraBinder {
public:
    virtual ~ITimelineCameraBinder() = default;
    // Binds the director's virtual-camera tracks to the brain.
    virtual void SetCameraBrain(engine::PlayableDirector& director, engine::CameraBrain* brain) = 0;
};

class KitServices {
public:
    static IPlayerInputService* playerInput() { return playerInput_; }
    static void SetPlayerInput(IPlayerInputService* service) { playerInput_ = service; }
    static ITimelineCameraBinder* timelineCameras() { return timelineCameras_; }
    static void SetTimelineCameras(ITimelineCameraBinder* binder) { timelineCameras_ = binder; }

    static void Clear() {
        playerInput_ = nullptr;
        timelineCameras_ = nullptr;
    }

private:
    static inline IPlayerInputService* playerInput_ = nullptr;
    static inline ITimelineCameraBinder* timelineCameras_ = nullptr;
};

}  // namespace VOXA
