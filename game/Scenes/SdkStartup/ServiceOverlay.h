#pragma once
// What the local device services show on the game's own screen: the consent dialog (Y agrees,
// N declines) and the house ads (the banner strip at the bottom, the centred MREC, and the
// full-screen interstitial, rewarded or app-open ad with its countdown; X closes it once it may
// close). Drawn on a screen canvas above everything; it only reads the services and forwards the
// player's answers. Made by the windowed start-up.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ServiceOverlay final : public engine::Behaviour {
public:
    static ServiceOverlay& Build();
    void Update() override;

private:
    engine::Ref<engine::GameObject> consent_;
    engine::Ref<engine::GameObject> fullScreen_;
    engine::Ref<engine::Text> fullScreenText_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::GameObject> mrec_;
};
