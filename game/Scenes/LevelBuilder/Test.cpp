/*
 * Keeps one template copy under this object: OnChange first removes every child, whoever put it
 * there, and then looks up and clones the chosen entry.
 */
#include "game/Scenes/LevelBuilder/Test.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

void Test::OnChange() {
    engine::Transform& self = transform();
    while (self.childCount() > 0) {
        // Destruction has to be immediate, because the loop ends only when childCount drops on
        // each pass.
        engine::DestroyImmediate(self.GetChild(self.childCount() - 1).gameObject());
    }
    _shown = nullptr;
    const bool inList = index >= 0 && index < static_cast<int>(templates.size());
    const engine::GameObject* source =
        inList ? templates[static_cast<std::size_t>(index)].get() : nullptr;
    if (source == nullptr) {
        engine::Log::Warning("Preview has no template " + std::to_string(index));
        return;
    }
    engine::GameObject& copy = engine::Instantiate(*source, &self);
    copy.SetActive(true);
    _shown = copy;
    // A sky list that is too short, or a null entry, leaves the current sky in place.
    if (index < static_cast<int>(skybox.size()) && skybox[static_cast<std::size_t>(index)]) {
        engine::RenderSettings::current().skybox = skybox[static_cast<std::size_t>(index)];
    }
}

void Test::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& entry : templates) {
        entry = remap.Remap(entry);
    }
    _shown = remap.Remap(_shown);
}
