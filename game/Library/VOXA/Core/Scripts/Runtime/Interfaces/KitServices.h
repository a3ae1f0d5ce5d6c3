#pragma once
// Hooks from the race core into subsystems built later (the audio manager, the race camera). Each
// is empty until its subsystem registers an implementation, and every call through an empty hook is
// skipped, as calls into an absent optional manager are. Registered objects are not owned here; an
// owner unregisters (Set...(nullptr)) before it ends.
namespace VOXA {

class VOXAEntity;
enum class AudioGroup;

class IAudioService {
public:
    virtual ~IAudioService() = default;
    // A linear volume 0..1 for the group's mixer parameter (applied as decibels).
    virtual void SetAudioMixerVolume(AudioGroup group, float linear) = 0;
};

class ICameraService {
public:
    virtual ~ICameraService() = default;
    // The entity the race camera follows, or none.
    virtual VOXAEntity* FocusedEntity() const = 0;
};

class KitServices {
public:
    static IAudioService* audio() { return audio_; }
    static void SetAudio(IAudioService* service) { audio_ = service; }
    static ICameraService* camera() { return camera_; }
    static void SetCamera(ICameraService* service) { camera_ = service; }

    static void Clear() {
        audio_ = nullptr;
        camera_ = nullptr;
    }

private:
    static inline IAudioService* audio_ = nullptr;
    static inline ICameraService* camera_ = nullptr;
};

}  // namespace VOXA
