#pragma once
// The kit's quick-race settings screen: every open prepares a new race session (a fresh one,
// never the shared session assets) as the run's selection, one option entry per setting edits
// it, and the start button hands it to the race with the selected vehicle as the player's
// entrant and three rewards for the podium.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowProperties.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsEntryUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

struct RaceSession;

class RaceSettingsScreen : public UIScreen {
public:
    engine::Ref<engine::GameObject> entryPrefab;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Button> startButton;
    bool autoCalculateRewards = true;
    int baseCurrencyReward = 200;
    int baseXpReward = 100;
    ModalWindowProperties modalProperties;
    bool showModalWindow = true;

    // Who races the prepared session; without one the selected track's scene is loaded.
    static inline std::function<void(std::shared_ptr<RaceSession>)> onSessionStarted;

    void Initialize() override;
    void Open() override;
    void RefreshEntries();
    void StartSession();
    // The podium's rewards, written fresh each time (never appended to an earlier set).
    void CalculateRewards(RaceSession& session) const;

    const std::vector<engine::Ref<RaceSettingsEntryUI>>& Entries() const { return _entries; }
    RaceSettingsEntryUI* Entry(RaceSettingUIType type) const;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::vector<engine::Ref<RaceSettingsEntryUI>> _entries;
};

}  // namespace VOXA
