#pragma once
// A reference to an object template (a vehicle, a gate, a widget): either a template registered
// with the engine's resources under a path, or a template object made in code. Get() builds a
// registered template on first use; it gives none when the path names no template.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace VOXA {

struct PrefabReference {
    std::string path;
    engine::Ref<engine::GameObject> object;

    PrefabReference() = default;
    explicit PrefabReference(std::string templatePath) : path(std::move(templatePath)) {}
    explicit PrefabReference(engine::GameObject& templateObject) : object(templateObject) {}

    engine::GameObject* Get() const {
        if (engine::GameObject* made = object.get()) {
            return made;
        }
        return path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const PrefabReference& other) const {
        return path == other.path && object == other.object;
    }
};

}  // namespace VOXA
