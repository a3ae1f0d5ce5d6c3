/*
 * Answers which surface config belongs to a ground type and which surface component sits on an
 * object. AwakeSingleton turns the Configs list into a table by type, and the lookups go through
 * the singleton instance to that table or to the component cache. Only GetDefaultGroundConfig
 * creates a registry when there is none; the other two lookups log an error and return an empty
 * answer.
 */
#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"

#include "engine/core/Files.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

namespace {

// The empty answer for lookups without a registry; stiffness 0.
const GroundConfig& EmptyConfig() {
    static const GroundConfig empty{};
    return empty;
}

}  // namespace

void GroundDetection::AwakeSingleton() {
    configsDict_.clear();
    for (const GroundConfig& config : Configs) {
        // The first config of a type wins; later ones are logged and dropped.
        if (configsDict_.contains(config.GroundType)) {
            engine::Log::Error("Has duplicate type configs");
            continue;
        }
        configsDict_.emplace(config.GroundType, config);
    }
    // ConfigOf falls back to defaultGroundConfig_ itself, so it is emptied first. A default type
    // without a config then gives the empty config, not a value left from before.
    defaultGroundConfig_ = EmptyConfig();
    defaultGroundConfig_ = ConfigOf(DefaultGroundType);
}

const GroundConfig& GroundDetection::ConfigOf(Mek::GroundType type) const {
    const auto found = configsDict_.find(type);
    return found == configsDict_.end() ? defaultGroundConfig_ : found->second;
}

const GroundConfig& GroundDetection::GetDefaultGroundConfig() {
    if (Instance() == nullptr) {
        RegisterDefaultTemplate();
        if (engine::GameObject* tmpl =
                engine::Resources::LoadTemplate(B::resourcesSettings().DefaultGroundDetection)) {
            engine::Instantiate(*tmpl);
            engine::Log::Info("GroundDetection has been created");
        }
    }
    // Asked for again because the instantiation above may have supplied the instance. If the
    // template could not be loaded it is still null.
    const GroundDetection* instance = Instance();
    return instance != nullptr ? instance->defaultGroundConfig_ : EmptyConfig();
}

GroundConfig GroundDetection::GetGroundConfig(Mek::GroundType type) {
    const GroundDetection* instance = Instance();
    if (instance == nullptr) {
        engine::Log::Error("Scene without GroundDetection");
        return GroundConfig{};
    }
    return instance->ConfigOf(type);
}

IGroundEntity* GroundDetection::GetGroundEntity(const engine::GameObject& go) {
    GroundDetection* instance = Instance();
    if (instance == nullptr) {
        engine::Log::Error("Scene without GroundDetection");
        return nullptr;
    }
    const int id = go.GetInstanceID();
    const auto found = instance->groundsDictionary_.find(id);
    if (found != instance->groundsDictionary_.end()) {
        return found->second.get();
    }
    IGroundEntity* entity = go.GetComponent<IGroundEntity>();
    // A missing component is stored as well, so a surface component added to the object after its
    // first lookup is not noticed.
    instance->groundsDictionary_.emplace(id, engine::Ref<IGroundEntity>(entity));
    return entity;
}

void GroundDetection::RegisterDefaultTemplate() {
    const std::string& path = B::resourcesSettings().DefaultGroundDetection;
    if (engine::Resources::Has(path)) {
        return;
    }
    // The file fills the Configs list only; the table by type is built from it in AwakeSingleton.
    engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
        root.SetName("GroundDetection");
        auto& registry = root.AddComponent<GroundDetection>();
        ReadGroundDetectionFile(engine::Resources::ContentPath("bikes/ground.json"), registry);
    });
}

bool ReadGroundDetectionFile(const std::string& path, GroundDetection& into) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        engine::Log::Warning("Ground configs not found: " + path);
        return false;
    }
    std::string error;
    const std::optional<engine::Json> json = engine::TryParse(*text, &error);
    // Valid JSON that is not an object, such as a bare array, is refused too. Both failure paths
    // leave the registry's fields untouched.
    if (!json || !json->is_object()) {
        engine::Log::Warning("Ground configs unreadable: " + path + " " + error);
        return false;
    }
    engine::ReadInto(*json, "DefaultGroundType", into.DefaultGroundType);
    engine::ReadInto(*json, "Configs", into.Configs);
    return true;
}

}  // namespace Mek
