#pragma once
// Loads a screen's engine scene by name and hands its root object to a callback once the root
// reports (a ZebRoot's wake step). A name stays registered until its scene is destroyed through
// the manager, so a scene is loaded only once while it is known. The report is delivered once
// the whole scene is awake (at the end of its load), so the callback never sees a half-woken
// scene. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ZebApplication {
public:
    using OnLoadedDelegate = std::function<void(engine::GameObject& root)>;

    static void LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive,
                          OnLoadedDelegate onLoaded);
    // Runs the callback registered under the root's name now; unknown names are ignored.
    static void OnLoaded(engine::GameObject& root);
    static void OnUnloaded(engine::GameObject& root);
    static bool IsRegistered(const std::string& sceneName);
    // Drops a registration without a root (a load given up on).
    static void Forget(const std::string& sceneName);

    // Called by a root's wake step: the callback is taken now and run once the scene is awake.
    static void ReportLoaded(engine::GameObject& root);
    // Delivers the reports queued so far (the manager calls it when a scene has loaded).
    static void DeliverReports();
    // A new manager starts with no registrations.
    static void Clear();

private:
    struct Report {
        engine::Ref<engine::GameObject> root;
        OnLoadedDelegate callback;
    };
    static std::map<std::string, OnLoadedDelegate>& Registry();
    static std::vector<Report>& Pending();
};
