#pragma once
// One lamp of a vehicle: a breakable glass part that knows its lamp type and shows "on" by
// swapping its glass material and switching its light source (hard switch) or by fading an
// emission colour (soft switch). A broken lamp stays dark until it is restored.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/GlassDO.h"

namespace Mek {

enum class CarLightType {
    Main = 0,
    Brake = 1,
    TurnLeft = 2,
    TurnRight = 3,
    Reverse = 4,
    Alarm = 5
};

class LightObject : public GlassDO {
public:
    Mek::CarLightType CarLightType = Mek::CarLightType::Main;
    engine::Ref<engine::Light> LightGO;
    std::shared_ptr<engine::Material> OnLightMaterial;
    bool IsSoftSwitch = false;
    float OnSwitchSpeed = 10.0f;
    float OffSwitchSpeed = 2.0f;
    float Intensity = 2.0f;
    bool EnableOnStart = false;
    engine::MaterialPropertyBlock MaterialBlock;
    std::shared_ptr<engine::Material> MaterialForSoftSwitch;

    void Switch();
    void Switch(bool value, bool forceSwitch);
    void TryInitSoftSwitch();
    void HardSwitch();
    bool LightIsOn() const { return lightIsOn_; }

    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine SoftSwitch(bool value, bool forceSwitch);
    void ShowLight(bool shown);
    void WriteSoftEmission(bool lit);

    engine::Coroutine softSwitchCoroutine_;
    bool lightIsOn_ = false;
};

}  // namespace Mek
