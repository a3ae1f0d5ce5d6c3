#pragma once
// The vehicle package's own scenes, away from the races: a bike that rides into a wall (dents,
// a fairing that loosens and later tears off, engine damage, then a repair), a bike that tows
// the package's trailer round a bend and unhitches it, and a ride under the package's screen
// dashboard. Each is scripted on scene time, so it runs the same headless, in a window or for
// a screenshot; `--scene NAME` picks one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Mek {
class BikeController;
class CarStateUI;
class DamageableObject;
class DetachableObject;
class TrailerController;
class VehicleDamageController;
}  // namespace Mek

namespace game {

enum class PackageScene { Crash, Tow, Dashboard };

// The scene named "crash", "tow" or "dashboard"; none for another name.
std::optional<PackageScene> PackageSceneNamed(std::string_view name);

// A control source that plays a script of scene time: the scenes' rider.
class ScriptedRide final : public engine::Behaviour, public Mek::ICarControl {
public:
    std::function<Mek::ControlInput(float seconds)> script;

    void FixedUpdate() override;
    float Acceleration() const override { return input_.Acceleration; }
    float BrakeReverse() const override { return input_.BrakeReverse; }
    float HandBrakeInputReverse() const override { return input_.HandBrakeInputReverse; }
    float Horizontal() const override { return input_.Horizontal; }
    float Pitch() const override { return input_.Pitch; }
    bool HandBrake() const override { return input_.HandBrake; }
    bool Boost() const override { return input_.Boost; }

private:
    Mek::ControlInput input_{};
    float seconds_ = 0.0f;
};

// What a test or a screenshot looks at in a package scene.
struct PackageSceneParts {
    engine::Ref<Mek::BikeController> bike;
    engine::Ref<Mek::VehicleDamageController> damage;
    engine::Ref<Mek::DetachableObject> fairing;
    engine::Ref<Mek::DamageableObject> engine;
    engine::Ref<Mek::TrailerController> trailer;
    engine::Ref<Mek::CarStateUI> dashboard;
    engine::Ref<engine::Camera> camera;
};

// The director of a package scene: runs its script on scene time (the crash scene's reset
// and repair, the tow scene's hitching and unhitching) and keeps the camera on the bike.
class PackageSceneDirector final : public engine::Behaviour {
public:
    PackageScene scene = PackageScene::Crash;
    PackageSceneParts parts;

    void FixedUpdate() override;
    void LateUpdate() override;

    float seconds() const { return seconds_; }
    // The crash scene: when the bike stood up again after the crash, and when it was repaired.
    float resetAt() const { return resetAt_; }
    float repairedAt() const { return repairedAt_; }

private:
    void CrashScript();
    void TowScript();
    float seconds_ = 0.0f;
    float hitAt_ = -1.0f;
    float resetAt_ = -1.0f;
    float repairedAt_ = -1.0f;
    bool hitched_ = false;
    bool unhitched_ = false;
};

// Builds the scene in the active scene (ground, props, bike, camera, light).
PackageSceneDirector& BuildPackageScene(PackageScene scene);

}  // namespace game
