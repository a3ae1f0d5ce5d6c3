/*
 * Connects template paths to bikes. Listed reads pairs of template path and set-up id from
 * bikes/templates.json, and RegisterAll loads each set-up and registers a builder that stands that
 * bike on the physics engine. An entry that cannot be used is left out and the others still go
 * through.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeTemplates.h"

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

namespace Mek {

// The ids are returned as written: whether a set-up exists for one only shows when RegisterAll
// loads it.
std::vector<std::pair<std::string, std::string>> BikeTemplates::Listed() {
    std::vector<std::pair<std::string, std::string>> listed;
    const std::string path = engine::Resources::ContentPath("bikes/templates.json");
    const std::optional<std::string> text = engine::ReadFile(path);
    std::string error;
    // A missing file takes the same way out as a broken one. TryParse is not called then, so error
    // stays empty and the warning ends with the path.
    const std::optional<engine::Json> json = text ? engine::TryParse(*text, &error) : std::nullopt;
    if (!json || !json->is_object()) {
        engine::Log::Warning("Bike templates unreadable: " + path + " " + error);
        return listed;
    }
    for (const auto& [templatePath, value] : json->items()) {
        std::string id;
        if (!engine::ReadValue(value, id)) {
            engine::Log::Warning("Bike template " + templatePath + " names no set-up");
            continue;
        }
        listed.emplace_back(templatePath, id);
    }
    return listed;
}

// The result holds only the paths that were registered, so it can be shorter than Listed.
std::vector<std::string> BikeTemplates::RegisterAll() {
    std::vector<std::string> registered;
    for (const auto& [templatePath, id] : Listed()) {
        std::optional<BikeSetup> setup = LoadBikeSetup(id);
        if (!setup) {
            continue;  // LoadBikeSetup said why
        }
        // The builder keeps its own copy of the set-up, because the local one ends with this pass
        // of the loop and the builder may run later. The bike file is read here and not at each
        // build, so later edits to it do not reach a registered template.
        engine::Resources::RegisterTemplate(templatePath,
                                            [setup = *setup](engine::GameObject& root) {
                                                BikeBuilder::Build(root, setup, PhysicsBikeParts());
                                            });
        registered.push_back(templatePath);
    }
    return registered;
}

}  // namespace Mek
