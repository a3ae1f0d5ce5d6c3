/*
 * Creates and destroys the hint arrow for the recommend components and reads the selected level
 * for them.
 */
#include "game/Scripts/Recommend/RecommendArrow.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Core/GameService.h"

namespace Recommend {

engine::Ref<engine::GameObject> CreateArrow(engine::Transform& parent) {
    const engine::GameObject* made = engine::Resources::LoadTemplate(kArrowTemplate);
    // Without a template the caller gets an empty Ref and may try again at its next trigger.
    if (made == nullptr) {
        return {};
    }
    engine::InstantiateOptions options;
    options.parent = &parent;
    // The arrow keeps the template's local placement, now relative to the parent.
    options.worldPositionStays = false;
    return engine::Ref<engine::GameObject>(engine::Instantiate(*made, options));
}

void DestroyArrow(engine::Ref<engine::GameObject>& arrow) {
    if (engine::GameObject* alive = arrow.get()) {
        engine::Destroy(*alive);
    }
    // Emptying the caller's Ref lets its test for an existing arrow pass next time; a repeated
    // call does nothing.
    arrow = nullptr;
}

std::optional<int> SelectedLevelIndex() {
    return GameService::Instance().levelSelectedIndex;
}

}  // namespace Recommend
