/*
 * Makes one level object under a parent from the first source that applies: a file, registered
 * data or a stored template. The first two go through the same lambda, which creates, parents and
 * fills the object. The track is then looked up in the same way whatever the source was.
 */
#include "game/Scenes/LevelBuilder/LevelMaker.h"

#include <optional>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

MadeLevel MakeLevelObject(const std::string& resourcePath,
                          const std::filesystem::path& templateFile, engine::GameObject& parent,
                          bool render, std::string& error) {
    const std::size_t slash = resourcePath.find_last_of('/');
    const std::string name =
        slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    engine::GameObject* made = nullptr;
    const auto assemble = [&](const LevelTemplate& data) {
        made = &engine::GameObject::Create(name);
        made->transform().SetParent(&parent.transform());
        AssembleLevel(data, *made, {.roadRendering = render});
    };
    if (resourcePath.empty() && templateFile.empty()) {
        error = "no level template named";
        return {};
    }
    // A named file is final: if it fails to load, its error is returned and the resource path
    // isn't tried. Nothing has been created by then, so there is nothing to undo.
    if (!templateFile.empty()) {
        std::string problem;
        const std::optional<LevelTemplate> data = LoadLevelTemplateFile(templateFile, problem);
        if (!data) {
            error = problem;
            return {};
        }
        assemble(*data);
    } else if (const auto data = engine::Resources::Load<LevelTemplate>(resourcePath)) {
        // Assembled from the registered data as from a file, object for object: the same
        // physics world, so the same race.
        assemble(*data);
    } else if (const engine::GameObject* stored = engine::Resources::LoadTemplate(resourcePath)) {
        made = &engine::Instantiate(*stored, &parent.transform());
        // Here the name comes from the stored object, not from the path.
        made->SetName(stored->name());
    } else {
        error = "no level template \"" + resourcePath + "\"";
        return {};
    }
    // A level without LevelData still counts as made, so test `level` for failure and `track`
    // separately.
    const auto* data = made->GetComponent<LevelData>();
    return {made, data ? data->track.get() : nullptr};
}
