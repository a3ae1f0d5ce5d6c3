#pragma once
// Assets by path. The game registers a loader per path (data assets, settings, templates);
// Load gives the one shared instance, made on first use. A missing path, or one registered under
// another type, gives none: the caller logs. Templates are game objects outside every scene,
// built once per engine by their builder and copied with Instantiate.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Resources {
public:
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> loader) {
        RegisterErased(
            std::move(path), std::type_index(typeid(T)),
            [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); });
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(path, std::type_index(typeid(T))));
    }

    // Completes in the next frame, like a load from storage would.
    template <class T>
    struct Request {
        AsyncOperation operation;
        std::shared_ptr<std::shared_ptr<T>> asset = std::make_shared<std::shared_ptr<T>>();
        bool isDone() const { return operation.isDone(); }
        std::shared_ptr<T> get() const { return *asset; }
    };
    template <class T>
    static Request<T> LoadAsync(std::string_view path) {
        Request<T> request;
        ScheduleNextFrame(request.operation, [asset = request.asset, key = std::string(path)] {
            *asset = Load<T>(key);
        });
        return request;
    }

    static void RegisterTemplate(std::string path, std::function<void(GameObject&)> builder);
    // The template at this path (built on first use), or none.
    static GameObject* LoadTemplate(std::string_view path);

    static bool Has(std::string_view path);
    // Drops the cached instances (registrations stay).
    static void UnloadAll();
    // Forgets every registration too (tests).
    static void Clear();

    // Where content files are read from (content/ by default, set by the program or tests).
    static void SetContentRoot(std::string root);
    static const std::string& contentRoot();
    static std::string ContentPath(std::string_view relative);

private:
    static void RegisterErased(std::string path, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader);
    static std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type);
    static void ScheduleNextFrame(const AsyncOperation& operation, std::function<void()> load);
};

}  // namespace engine
