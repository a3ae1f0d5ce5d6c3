#pragma once
// The controller of the package's demo scenes: gathers the scene's bikes (spawning one of the
// settings' available vehicles when there is none), binds the player rig to one of them and
// cycles it through the others, restarts the scene and changes the time scale. The demo waits
// paused (time scale 0) until the time scale is changed.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Utils/Singleton.h"

namespace engine {
class Text;
}

namespace Mek {

class BikeController;
class InitializePlayer;

class GameController : public Singleton<GameController> {
public:
    engine::Ref<engine::Text> TimeScaleText;
    std::vector<engine::Ref<engine::Transform>> StartPositions;
    std::vector<engine::Ref<BikeController>> AllBikes;
    engine::Ref<InitializePlayer> Player;
    engine::Ref<BikeController> PlayerBike;

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void UpdateSelectedCars();
    void SetNextCar();
    // Binds the rig (a new one from the mobile rig template when there is none) to the car.
    InitializePlayer* UpdateSelectedCar(InitializePlayer* player, BikeController* car);
    void RestartScene();
    // Time scale += delta, within 0.1..2; the game bus's pitch follows.
    void ChangeTimeScale(float delta);
    void GetReference() {}
};

}  // namespace Mek
