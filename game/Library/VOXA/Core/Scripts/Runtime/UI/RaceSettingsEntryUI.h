#pragma once
// One option of the kit's quick-race settings screen: race type, start mode, laps, opponents,
// the player's grid place, time limit, AI difficulty, collision, slipstream or ghost, written
// into the session the screen prepares. An entry shows itself only where its setting means
// something for the selected track and the session as it stands.
#include <memory>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsEntryUI.h"

namespace VOXA {

struct RaceSession;
struct RaceType;
class RaceSettingsScreen;

// 8 is not used.
enum class RaceSettingUIType {
    RaceType = 0,
    StartMode = 1,
    LapCount = 2,
    OpponentCount = 3,
    StartingPosition = 4,
    SessionTimeLimit = 5,
    AIDifficulty = 6,
    Collision = 7,
    Slipstream = 9,
    Ghost = 10
};

inline constexpr RaceSettingUIType kRaceSettingUITypes[] = {
    RaceSettingUIType::RaceType,         RaceSettingUIType::StartMode,
    RaceSettingUIType::LapCount,         RaceSettingUIType::OpponentCount,
    RaceSettingUIType::StartingPosition, RaceSettingUIType::SessionTimeLimit,
    RaceSettingUIType::AIDifficulty,     RaceSettingUIType::Collision,
    RaceSettingUIType::Slipstream,       RaceSettingUIType::Ghost};

const char* RaceSettingName(RaceSettingUIType type);

class RaceSettingsEntryUI : public GameSettingsEntryUI {
public:
    void Setup(RaceSettingsScreen& screen, RaceSettingUIType type);
    void UpdateSession(std::shared_ptr<RaceSession> session);
    void ToggleActive();
    void SelectOption(int direction) override;

    RaceSettingUIType Type() const { return _type; }
    const std::vector<std::shared_ptr<RaceType>>& RaceTypes() const { return _racetypes; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // Whether the entry should show for the session and track as they stand.
    bool Shown() const;

    RaceSettingUIType _type = RaceSettingUIType::RaceType;
    engine::Ref<RaceSettingsScreen> _screen;
    std::shared_ptr<RaceSession> _session;
    std::vector<std::shared_ptr<RaceType>> _racetypes;
    float _timeLimit = 0.0f;
    int _selectedRaceType = 0;
    int _maxLaps = 100;
    int _timeIncrements = 30;
};

}  // namespace VOXA
