/*
 * Keeps asset loaders and template builders by path in two separate maps of one process-wide
 * registry. The first load runs the loader or builder and remembers the result for later loads.
 * Assets are stored with their type erased; LoadErased compares the registered type, which makes
 * the cast back in Load valid.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<void>()> loader;
    std::shared_ptr<void> cached;
};

// The handle is weak: once the built object is destroyed it reads empty, and LoadTemplate builds a
// new one.
struct TemplateEntry {
    std::function<void(GameObject&)> builder;
    Ref<GameObject> built;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> assets;
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::string contentRoot = "content";
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void Resources::RegisterErased(std::string path, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader) {
    // Registering a path again replaces its loader and drops the cached instance.
    Get().assets[std::move(path)] = Entry{type, std::move(loader), nullptr};
}

std::shared_ptr<void> Resources::LoadErased(std::string_view path, std::type_index type) {
    auto& assets = Get().assets;
    const auto found = assets.find(path);
    if (found == assets.end() || found->second.type != type) {
        return nullptr;
    }
    Entry& entry = found->second;
    // A loader that gave null is run again by the next load, since null also means not loaded yet.
    if (!entry.cached) {
        entry.cached = entry.loader();
    }
    return entry.cached;
}

void Resources::ScheduleNextFrame(const AsyncOperation& operation, std::function<void()> load) {
    auto state = operation.state();
    Engine::Instance().QueueEndOfFrame([state, load = std::move(load)] {
        // The load comes before Complete, so the asset is in place when the operation reports that
        // it is done.
        load();
        state->progress = 1.0f;
        state->Complete();
    });
}

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject&)> builder) {
    Get().templates[std::move(path)] = TemplateEntry{std::move(builder), nullptr};
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Get().templates;
    const auto found = templates.find(path);
    if (found == templates.end()) {
        return nullptr;
    }
    TemplateEntry& entry = found->second;
    if (!entry.built) {
        const auto slash = path.rfind('/');
        // The name is the last path segment: "enemies/Orc" gives "Orc", and a path without a slash
        // is used whole.
        GameObject& made = GameObject::CreateTemplate(
            std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        entry.builder(made);
        entry.built = Ref<GameObject>(made);
    }
    return entry.built.get();
}

bool Resources::Has(std::string_view path) {
    const auto& registry = Get();
    return registry.assets.find(path) != registry.assets.end() ||
           registry.templates.find(path) != registry.templates.end();
}

void Resources::UnloadAll() {
    // Callers that still hold an asset keep their instance, while the next load makes a separate
    // one. Templates are not touched.
    for (auto& [path, entry] : Get().assets) {
        entry.cached.reset();
    }
}

void Resources::Clear() {
    Get().assets.clear();
    Get().templates.clear();
}

void Resources::SetContentRoot(std::string root) {
    Get().contentRoot = std::move(root);
}
const std::string& Resources::contentRoot() {
    return Get().contentRoot;
}
std::string Resources::ContentPath(std::string_view relative) {
    return Get().contentRoot + "/" + std::string(relative);
}

}  // namespace engine
