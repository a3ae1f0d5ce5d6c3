#pragma once
// The package's player rig: binds every player-side part it lists to one vehicle at once, marks
// that vehicle as the player's and gives it the audio listener, and lets a walking character
// enter and leave vehicles. One rig per scene, reached through Instance; made from the package's
// rig template (the desktop or the mobile one) when the scene has none.
#include <vector>

#include "game/Library/Torvel/Scripts/Player/InitializePlayer.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

class PlayerController : public InitializePlayer {
public:
    enum class DeviceType { ConcoleOrPC = 0, Mobile = 1 };

    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    bool NeedAddAudiolistinerToCar = true;
    // Raised after the player left a vehicle, with that vehicle.
    Action<CarController*> OnExitAction;

    static PlayerController* Instance();
    static PlayerController& GetOrCreatePlayerController();
    // The rig templates at the package settings' paths, unless the game registered its own.
    static void RegisterDefaultTemplates();

    bool CanExitFromCar() const { return canExitFromCar_; }

    void Awake() override;
    void Start() override {}
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
    void EnterInCar(CarController& car);
    void ExitFromCar();
    void SetWorldPos(const engine::Transform& targetPoint);

private:
    bool canExitFromCar_ = false;
};

}  // namespace Mek
