#pragma once
// A race-wide clock of the HUD, not bound to a racer: the session's countdown (the focused
// racer's own with per-racer timers), the race time, the session's fastest lap or the stored
// best lap of the track. The two running clocks are written every frame of an initialised race,
// the two lap records at the start, on every lap and on a restart.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"

namespace VOXA {

class Competitor;

enum class SessionTimerType {
    SessionTime = 0,
    FastestLapInSession = 1,
    PersonalBestLapTime = 2,
    RaceTime = 3
};

class SessionTimerUI : public engine::Behaviour {
public:
    SessionTimerType type = SessionTimerType::SessionTime;
    TimeFormat format = TimeFormat::MinSecMs;
    engine::Ref<engine::Text> text;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The lap record texts (the two running clocks are left alone).
    void UpdateLapRecords();

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnLapCompleted(Competitor&) { UpdateLapRecords(); }
    void SetText(float seconds);
};

}  // namespace VOXA
