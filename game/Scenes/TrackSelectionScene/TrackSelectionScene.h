#pragma once
// The track selection screen "TrackSelectionScene": the campaign's levels a season a page, opened
// on the season of the player's current level. The current level is open, earlier ones are shown
// completed and can be raced again, later ones are locked: tapping one gives a toast. Tapping an
// open or completed level starts a campaign race on it through the game-flow service.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/Level.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scenes/TrackSelectionScene/TrackItem.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/UIButton.h"

class TrackSelectionScene : public ZebController {
public:
    static constexpr const char* kSceneName = "TrackSelectionScene";
    static constexpr const char* kLevelLocked =
        "You must complete the previous level to unlock this track!";
    // Seconds between the tutorial's level step and the race it starts.
    static constexpr float kTutorialStartDelay = 0.3f;

    // The screen's top bar.
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> sessionNameLabel;
    std::vector<engine::Ref<TrackItem>> list;
    engine::Ref<UIButton> btnNext;
    engine::Ref<UIButton> btnPrevious;
    // The level row of the player's current level (none past the last row).
    std::shared_ptr<const Data::Model::Level> currentSelectedLevel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnNext();
    void OnPrevious();
    void ReloadContent();
    void StartCampaign(const Data::Model::Level& selected);

    int curSession() const { return _curSession; }

    static void BuildScene();
    static void RegisterScene();

private:
    void OnTutorialComplete(const NotificationData& data);
    engine::Routine StartTutorialLevel();

    int _curLevel = 1;
    int _curSession = 1;
    int _currentPowerRate = 0;
};
