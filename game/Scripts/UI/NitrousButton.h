#pragma once
// The HUD's nitro button as the game dresses it: a ready border and sparkle while nitro may be
// fired, the button's own effect while it can be used. A click reports the use to analytics and
// leaves the button spent until the bike's next "OnNitroChange" with "toggle" true (a refilled
// tank) makes it ready again.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

class NotificationData;

class NitrousButton : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> buttonEffect;
    engine::Ref<engine::ParticleSystem> activeEffect;
    engine::Ref<engine::GameObject> activeBorder;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNitroButtonClicked();
    void OnNitroChange(const NotificationData& data);
    bool IsReady() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SetReady(bool ready);

    std::optional<engine::ListenerId> clickListener_;
};
