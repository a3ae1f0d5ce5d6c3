#pragma once
// The challenge intro popup "IntroChallengePopup", queued when the knock-out challenge opens:
// it offers the first challenge at once (no level check: it only shows once the challenge is
// open) or closes.
#include "engine/core/Object.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scripts/Common/UIButton.h"

class IntroChallengePopup : public ZebController {
public:
    static constexpr const char* kSceneName = "IntroChallengePopup";

    engine::Ref<UIButton> challengeButton;
    engine::Ref<UIButton> closeButton;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnChallenge();
    void OnClose();

    static void BuildScene();
    static void RegisterScene();
};
