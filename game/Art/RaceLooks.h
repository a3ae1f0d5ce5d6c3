#pragma once
// What a race looks like on screen, shared by the showcase race and the race host screen: the
// race camera (with the listener the race is heard from), the level's renderers and scenery,
// and a generated bike and rider on each racer, dressed from the profile and the sheet data. For
// the race host screen, Install hands these to the screen's race dressing, so every race the
// game starts from its menus is drawn the same way as the showcase.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace VOXA {
class CameraManager;
class VOXAEntity;
}  // namespace VOXA

namespace game {

class RaceLooks {
public:
    // The race camera under `parent`, tagged as the main camera, with the audio listener.
    static engine::Camera& MakeCamera(engine::GameObject& parent);
    // Renderers and scenery for the level made from the template at `resourcePath`.
    static void DressLevel(engine::GameObject& level, const std::string& resourcePath);
    // A bike and rider on the racer when it has none; the `order`-th racer dressed gets the
    // order-th sample livery. Dressed from the profile (the player) or at random (the others)
    // once the sheet data is loaded.
    static void DressRacer(engine::GameObject& racer, int order,
                           const VOXA::CameraManager* cameras);
    static bool GameDataLoaded();

    // The race host screen's dressing: the looks above on every race it loads.
    static void Install();
};

// On a hosted race's level: its camera and cameras manager, and every racer dressed as the
// spawner adds it.
class HostedRaceLooks final : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Camera* camera() const { return camera_.get(); }

private:
    void OnEntityAdded(VOXA::VOXAEntity& entity);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<VOXA::CameraManager> cameras_;
    int dressed_ = 0;
};

}  // namespace game
