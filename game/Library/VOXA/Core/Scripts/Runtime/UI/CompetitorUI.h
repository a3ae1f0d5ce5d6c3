#pragma once
// The text widget of one racer's race record: position, laps, checkpoints, lap and race times,
// gaps, distances, speeds, overtakes and score. Every label is optional, so one class serves the
// HUD corner, a race-board row and a results row. Continuously changing texts are written every
// frame, the three gap texts at most once a second of game time, the rest on the race's events.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

namespace VOXA {

class CheckpointNode;
class Competitor;

class CompetitorUI : public EntityUIComponent {
public:
    NumberDisplayMode positionDisplayMode = NumberDisplayMode::Default;
    NumberDisplayMode lapDisplayMode = NumberDisplayMode::Default;

    engine::Ref<engine::Text> positionText;
    engine::Ref<engine::Text> lapText;
    engine::Ref<engine::Text> lapTimeText;
    engine::Ref<engine::Text> lastLapTimeText;
    engine::Ref<engine::Text> bestLapTimeText;
    engine::Ref<engine::Text> totalTimeText;
    engine::Ref<engine::Text> racePercentageText;
    engine::Ref<engine::Text> lapPercentageText;
    engine::Ref<engine::Text> distanceTravelledText;
    engine::Ref<engine::Text> distanceRemainingText;
    engine::Ref<engine::Text> checkpointText;
    engine::Ref<engine::Text> lapsCompletedText;
    engine::Ref<engine::Text> totalSpeedText;
    engine::Ref<engine::Text> finishTimeText;
    engine::Ref<engine::Text> finishTimeGapText;
    engine::Ref<engine::Text> leaderDistanceGapText;
    engine::Ref<engine::Text> leaderTimeGapText;
    engine::Ref<engine::Text> bestTimeGapText;
    engine::Ref<engine::Text> overtakesText;
    engine::Ref<engine::Text> averageSpeedText;
    engine::Ref<engine::Text> topSpeedText;
    engine::Ref<engine::Text> scoreText;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI() override;
    void Refresh() override;
    void Destroy() override {}

    // The gap texts of `own` against the focused racer, as the "leader" labels show them.
    static std::string RealtimeGapText(const Competitor& own, bool asDistance);
    static std::string BestLapGapText(const Competitor& own);
    static std::string FinishTimeText(const Competitor& own);
    static std::string FinishGapText(const Competitor& own);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    Competitor* Own() const;
    void OnPositionsChanged();
    void OnLapCompleted(Competitor& c);
    void OnHitCheckpoint(CheckpointNode& node, Competitor& c);
    void OnHitSpeedtrap(Competitor& c, float speed);
    void OnScoreAdded(Competitor& c, float score);
    void OnRaceRestart() { Refresh(); }

    void UpdatePosition(const Competitor& c);
    void UpdateLap(const Competitor& c);
    void UpdateCheckpoint(const Competitor& c);
    void UpdateSpeedtrap(const Competitor& c);
    void UpdateScore(const Competitor& c);

    float _nextGapUpdate = 0.0f;
};

}  // namespace VOXA
