#pragma once
// The scene's ground registry: surface configs by type, and the surface component of every
// collider object a wheel touches (looked up once, then cached, empty answers too). A scene
// without one gets a copy of the package's default template on the first default lookup.
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/IGroundEntity.h"
#include "game/Library/Torvel/Scripts/Utils/Singleton.h"

namespace Mek {

class GroundDetection : public Singleton<GroundDetection> {
public:
    Mek::GroundType DefaultGroundType = Mek::GroundType::Asphalt;
    std::vector<GroundConfig> Configs;

    static const GroundConfig& GetDefaultGroundConfig();
    // The config of a type, the default config for a type without one; an empty config (and an
    // error) without a registry.
    static GroundConfig GetGroundConfig(Mek::GroundType type);
    // The surface component on the object (or none), cached for the registry's life.
    static IGroundEntity* GetGroundEntity(const engine::GameObject& go);

    // Registers the package's default registry template (configs from content/bikes/ground.json)
    // unless the game registered its own at the settings' path.
    static void RegisterDefaultTemplate();

    const GroundConfig& DefaultGroundConfig() const { return defaultGroundConfig_; }

protected:
    void AwakeSingleton() override;

private:
    const GroundConfig& ConfigOf(Mek::GroundType type) const;

    std::unordered_map<int, engine::Ref<IGroundEntity>> groundsDictionary_;
    std::unordered_map<Mek::GroundType, GroundConfig> configsDict_;
    GroundConfig defaultGroundConfig_;
};

// The configs of a ground registry file: {"DefaultGroundType": 1, "Configs": [...]}.
bool ReadGroundDetectionFile(const std::string& path, GroundDetection& into);

}  // namespace Mek
