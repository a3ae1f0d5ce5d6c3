#pragma once
// The mode selection screen "ModeSelectionScene": the campaign (on to the track selection) or
// the knock-out challenge, which is refused with a toast until the profile reaches the challenge
// unlock level. A new player's tutorial points at the campaign and takes them there.
#include "engine/core/Object.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/UIButton.h"

enum class ModeSelection { Campaign = 0, Challenge = 1, ComingSoon = 2 };

class ModeSelectionScene : public ZebController {
public:
    static constexpr const char* kSceneName = "ModeSelectionScene";
    static constexpr const char* kChallengeLocked =
        "You must complete level 8 to unlock challenge mode!";

    // The screen's top bar.
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<UIButton> goCampaignButton;
    engine::Ref<UIButton> goChallengeButton;
    ModeSelection modeSelection = ModeSelection::Campaign;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnEnterCampaign();
    void OnChallenge();

    static void BuildScene();
    static void RegisterScene();

private:
    void OnTutorialComplete(const NotificationData& data);
};
