#include "game/Scenes/TutorialPopup/TutorialCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace TutorialCollider {
namespace {

// On the second level's long falling straight, some 75 m before the hairpin at its foot, from
// the level's root: far enough out for a bike at full speed to stop in time.
const engine::Vector3 kPosition{-515.3f, 3.0f, -400.0f};
// Across the whole road and its verges, tall enough for a bike over a crest.
const engine::Vector3 kSize{30.0f, 8.0f, 4.0f};
// Triggers stay out of the ray casts that find the ground.
constexpr int kIgnoreRaycastLayer = 2;

}  // namespace

void RegisterTemplate() {
    engine::Resources::RegisterTemplate(kPath, [](engine::GameObject& root) {
        root.SetTag(kTag);
        root.SetLayer(kIgnoreRaycastLayer);
        root.transform().SetLocalPosition(kPosition);
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetSize(kSize);
        box.SetIsTrigger(true);
    });
}

}  // namespace TutorialCollider
