/*
 * Steps one race setting up or down, writes it into the shared session and shows the new value as
 * text. Setup fixes the entry's type and screen, UpdateSession then supplies the session and, for
 * the race type entry, the list of types to choose from. SelectOption and ToggleActive do nothing
 * until a session and a selected track exist. After a real step the screen is asked to refresh its
 * entries, since one setting can decide whether others apply.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsEntryUI.h"

#include <algorithm>
#include <string>
#include "engine/core/Instantiate.h"

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

const TrackDefinition* SelectedTrack() {
    return VOXACore::runtimeData.SelectedTrack.get();
}

// A session with no race type yet uses the default member values of RaceType, so the limits are
// defined in that case too.
int MaxCompetitors(const RaceSession& session) {
    return session.raceType ? session.raceType->maxCompetitorCount : RaceType{}.maxCompetitorCount;
}

int MinCompetitors(const RaceSession& session) {
    return session.raceType ? session.raceType->minCompetitorCount : RaceType{}.minCompetitorCount;
}

}  // namespace

const char* RaceSettingName(RaceSettingUIType type) {
    switch (type) {
        case RaceSettingUIType::RaceType:
            return "RaceType";
        case RaceSettingUIType::StartMode:
            return "StartMode";
        case RaceSettingUIType::LapCount:
            return "LapCount";
        case RaceSettingUIType::OpponentCount:
            return "OpponentCount";
        case RaceSettingUIType::StartingPosition:
            return "StartingPosition";
        case RaceSettingUIType::SessionTimeLimit:
            return "SessionTimeLimit";
        case RaceSettingUIType::AIDifficulty:
            return "AIDifficulty";
        case RaceSettingUIType::Collision:
            return "Collision";
        case RaceSettingUIType::Slipstream:
            return "Slipstream";
        case RaceSettingUIType::Ghost:
            return "Ghost";
    }
    // Reached only by a value outside the enumerators, such as the unused 8.
    return "";
}

void RaceSettingsEntryUI::Setup(RaceSettingsScreen& screen, RaceSettingUIType type) {
    _screen = screen;
    _type = type;
    // A title that is already set is kept; the setting's name only fills an empty one.
    if (title.empty()) {
        SetTitle(RaceSettingName(type));
    }
}

void RaceSettingsEntryUI::UpdateSession(std::shared_ptr<RaceSession> session) {
    _session = std::move(session);
    if (!_session) {
        return;
    }
    // These three values are written by every entry, whatever its type, each time it is given a
    // session. A start position of 100 is pulled into range when the StartingPosition entry next
    // runs: with 5 opponents it becomes 6, the last place.
    _session->opponentClass = OpponentClassOptions::SameAsPlayer;
    _session->playerGridStartMode = SelectionMode::Selected;
    _session->playerStartPosition = 100;
    const TrackDefinition* track = SelectedTrack();
    if (_type != RaceSettingUIType::RaceType || track == nullptr) {
        return;
    }
    _racetypes = track->allowedRaceTypes;
    // The track's own list takes precedence; the general list is filtered only when the track
    // names no types.
    if (_racetypes.empty()) {
        if (const VOXACore* core = VOXACore::Instance()) {
            // allowedTrackLayouts is a bit mask indexed by the layout's enum value: a layout with
            // value 1 gives bit 2, which a mask of 3 contains and a mask of 4 does not.
            const int layoutBit = 1 << static_cast<int>(track->layoutType);
            for (const auto& raceType : core->RaceSettings().raceTypes) {
                if (raceType && raceType->selectableFromMenu &&
                    (static_cast<int>(raceType->allowedTrackLayouts) & layoutBit) != 0) {
                    _racetypes.push_back(raceType);
                }
            }
        }
    }
    // Null entries are dropped from either source, because SelectOption dereferences the chosen
    // type without a test.
    _racetypes.erase(std::remove(_racetypes.begin(), _racetypes.end(), nullptr), _racetypes.end());
}

// Needs a session and a selected track, both dereferenced unchecked; ToggleActive tests for them
// before calling.
bool RaceSettingsEntryUI::Shown() const {
    const RaceSession& session = *_session;
    const TrackDefinition& track = *SelectedTrack();
    const bool solo = session.IsSoloSession();
    const bool manyAllowed = MaxCompetitors(session) > 1;
    const bool manySlots = track.gridSlots > 1;
    const bool opponents = session.opponentCount > 0;
    switch (_type) {
        case RaceSettingUIType::RaceType:
            return true;
        case RaceSettingUIType::StartMode:
            return track.allowRollingStarts;
        case RaceSettingUIType::LapCount:
            return track.layoutType == TrackLayoutType::Circuit && !session.IsInfiniteLaps();
        case RaceSettingUIType::OpponentCount:
            return manyAllowed && manySlots;
        case RaceSettingUIType::StartingPosition:
            return !solo && manyAllowed && manySlots && opponents;
        case RaceSettingUIType::SessionTimeLimit:
            return session.IsTimedSession();
        case RaceSettingUIType::AIDifficulty:
            return manyAllowed && manySlots && opponents;
        case RaceSettingUIType::Collision:
            return !solo && opponents;
        case RaceSettingUIType::Slipstream:
            // Slipstream depends on the collision setting as well, so turning collision off hides
            // this entry at the next ToggleActive.
            return !solo && !session.disableCollision && opponents;
        case RaceSettingUIType::Ghost:
            return session.raceType && session.raceType->allowGhost;
    }
    return true;
}

void RaceSettingsEntryUI::ToggleActive() {
    // The race type entry is left out, so its active state is never changed here.
    if (!_session || SelectedTrack() == nullptr || _type == RaceSettingUIType::RaceType) {
        return;
    }
    const bool show = Shown();
    if (gameObject().activeSelf() != show) {
        gameObject().SetActive(show);
    }
}

// A direction of 0 goes through the same cases to bring the value into range and show it, but does
// not ask the screen to refresh.
void RaceSettingsEntryUI::SelectOption(int direction) {
    if (!_session || SelectedTrack() == nullptr) {
        return;
    }
    using Helpers::UIHelper;
    RaceSession& session = *_session;
    const TrackDefinition& track = *SelectedTrack();
    // An index with no matching toggle text gives an empty string instead of reading past the
    // list.
    auto option = [&](int index) {
        return index >= 0 && index < static_cast<int>(toggleOptions.size()) ? toggleOptions[index]
                                                                            : std::string();
    };
    // A whole-number range from low to high inclusive, wrapping with loop.
    auto range = [&](int value, int low, int high) {
        // Handles an empty range first, since std::clamp requires low not to exceed high.
        if (high < low) {
            return low;
        }
        const int next = value + direction;
        if (loop) {
            // With limits 1 and 5, stepping up from 5 gives 1 and stepping down from 1 gives 5;
            // without loop the value stays at the limit.
            return next > high ? low : (next < low ? high : next);
        }
        return std::clamp(next, low, high);
    };
    switch (_type) {
        case RaceSettingUIType::RaceType: {
            if (_racetypes.empty()) {
                break;
            }
            _selectedRaceType =
                Step(_selectedRaceType, direction, static_cast<int>(_racetypes.size()));
            session.raceType = _racetypes[static_cast<std::size_t>(_selectedRaceType)];
            SetValue(session.raceType->displayName);
            break;
        }
        case RaceSettingUIType::StartMode: {
            const int index = Step(static_cast<int>(session.startMode), direction, 2);
            session.startMode = static_cast<RaceStartMode>(index);
            SetValue(index == 0 ? "StandingStart" : "RollingStart");
            break;
        }
        case RaceSettingUIType::LapCount: {
            const int minLaps = session.raceType ? session.raceType->minLaps : 1;
            // The stored value is clamped before the step, so an out-of-range one moves from the
            // nearest limit: 0 laps with a minimum of 3 counts as 3, and one step up gives 4.
            session.lapCount =
                range(std::clamp(session.lapCount, minLaps, _maxLaps), minLaps, _maxLaps);
            SetValue(std::to_string(session.lapCount));
            break;
        }
        case RaceSettingUIType::OpponentCount: {
            // The limits count competitors including the player, hence the minus one. A race type
            // allowing 2 to 8 on a track with 6 grid slots gives 1 to 5 opponents.
            const int low = MinCompetitors(session) - 1;
            const int high = std::min(MaxCompetitors(session), track.gridSlots) - 1;
            // The inner std::max keeps the clamp's bounds in order when the grid is smaller than
            // the minimum; range then returns low.
            session.opponentCount =
                range(std::clamp(session.opponentCount, low, std::max(low, high)), low, high);
            SetValue(std::to_string(session.opponentCount));
            break;
        }
        case RaceSettingUIType::StartingPosition: {
            // Places run from 1 to the opponent count plus the player. This stops at both ends and
            // does not follow loop.
            session.playerStartPosition =
                std::clamp(session.playerStartPosition + direction, 1, session.opponentCount + 1);
            SetValue(std::to_string(session.playerStartPosition) +
                     UIHelper::Ordinal(session.playerStartPosition));
            break;
        }
        case RaceSettingUIType::SessionTimeLimit: {
            // One increment is also the minimum. Starting from 0, a direction of 0 or 1 both give
            // 30, the next step up gives 60, and stepping down from 30 stays at 30. No upper limit
            // applies.
            _timeLimit = std::max(static_cast<float>(_timeIncrements),
                                  _timeLimit + static_cast<float>(direction * _timeIncrements));
            session.sessionTimeLimit = _timeLimit;
            SetValue(UIHelper::FormatTimeText(_timeLimit, TimeFormat::MinSec, false));
            break;
        }
        case RaceSettingUIType::AIDifficulty: {
            const VOXACore* core = VOXACore::Instance();
            const auto* difficulties = core ? &core->AISettings().difficulties : nullptr;
            if (difficulties == nullptr || difficulties->empty()) {
                break;
            }
            session.opponentDifficulty =
                Step(session.opponentDifficulty, direction, static_cast<int>(difficulties->size()));
            const auto& chosen =
                (*difficulties)[static_cast<std::size_t>(session.opponentDifficulty)];
            // A null slot in the list can still be selected; it shows as empty text.
            SetValue(chosen ? chosen->displayName : std::string());
            break;
        }
        case RaceSettingUIType::Collision: {
            // Index 0 means collision on and 1 means off, so the first toggle text belongs to the
            // enabled state, as it does for slipstream and ghost, whose flags are not inverted.
            const int index = Step(session.disableCollision ? 1 : 0, direction, 2);
            session.disableCollision = index == 1;
            SetValue(option(index));
            break;
        }
        case RaceSettingUIType::Slipstream: {
            const VOXACore* core = VOXACore::Instance();
            if (core == nullptr || !core->GeneralSettings().slipstreamSettings) {
                break;
            }
            // A reference to the pointer held by the settings, not a copy of it: assigning to it
            // below makes the new object the one that later reads through the settings get.
            auto& shared = core->GeneralSettings().slipstreamSettings;
            const int index = Step(shared->enabled ? 0 : 1, direction, 2);
            // Copies only when the choice really changes, so merely showing the value leaves the
            // settings object in place.
            if ((index == 0) != shared->enabled) {
                // The loaded asset is shared with whoever else holds it: the choice goes on a
                // copy of it, never into it.
                auto copy = std::make_shared<SlipstreamSettings>(*shared);
                copy->enabled = index == 0;
                shared = copy;
            }
            SetValue(option(index));
            break;
        }
        case RaceSettingUIType::Ghost: {
            const int index = Step(session.enableGhost ? 0 : 1, direction, 2);
            session.enableGhost = index == 0;
            SetValue(option(index));
            break;
        }
    }
    // Other entries read the same session: with the opponent count at 0, for example, Shown turns
    // false for start position, difficulty, collision and slipstream.
    if (direction != 0) {
        if (RaceSettingsScreen* screen = _screen.get()) {
            screen->RefreshEntries();
        }
    }
}

void RaceSettingsEntryUI::RemapReferences(const engine::ObjectRemap& remap) {
    GameSettingsEntryUI::RemapReferences(remap);
    // Only the screen reference is remapped here; the session and race types are held by shared
    // pointers and stay shared.
    _screen = remap.Remap(_screen);
}

}  // namespace VOXA
