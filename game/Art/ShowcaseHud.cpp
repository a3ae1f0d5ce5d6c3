#include "game/Art/ShowcaseHud.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/HudParts.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Art/ShowcaseReplay.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using VOXA::Helpers::UIHelper;

VOXA::SpeedUnit SpeedUnitShown() {
    const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    return core ? core->UISettings().speedUnit : VOXA::SpeedUnit::KMH;
}

using HudParts::Label;
using HudParts::Panel;

// The rider's name from its profile, else the racer's object's.
std::string RiderName(const engine::GameObject& racer) {
    const auto* definer = racer.GetComponent<VOXA::ProfileDefiner>();
    if (definer == nullptr || !definer->definition) {
        return racer.name();
    }
    const VOXA::ProfileDefinition& profile = *definer->definition;
    return profile.lastName.empty() ? profile.firstName
                                    : profile.firstName + " " + profile.lastName;
}

// How long "GO!" stays up after the start.
constexpr float kGoSeconds = 1.0f;

const std::string& TextOf(const engine::Ref<engine::Text>& text) {
    static const std::string none;
    return text ? text->text() : none;
}

}  // namespace

ShowcaseHud& ShowcaseHud::Build(GameObject& root) {
    HudParts::RegisterSprites();
    auto& hud = root.AddComponent<ShowcaseHud>();

    GameObject& info = Panel(root, "Info", {0, 1}, {0, 1}, {18, -18}, {380, 86});
    hud.title_ = Label(info, "Title", {0, 1}, {0, 1}, {16, -10}, {350, 36}, 26,
                       engine::TextAnchor::UpperLeft, true);
    hud.detail_ = Label(info, "Detail", {0, 1}, {0, 1}, {16, -48}, {350, 28}, 19,
                        engine::TextAnchor::UpperLeft);
    GameObject& gauge = Panel(root, "Speed", {1, 0}, {1, 0}, {-18, 18}, {230, 96});
    hud.speed_ = Label(gauge, "Value", {0, 0.5f}, {0, 0.5f}, {10, 4}, {136, 80}, 60,
                       engine::TextAnchor::MiddleRight, true);
    Label(gauge, "Unit", {1, 0.5f}, {1, 0.5f}, {-12, -12}, {66, 30}, 20,
          engine::TextAnchor::MiddleLeft)
        .SetText(UIHelper::GetSpeedUnitSymbol(SpeedUnitShown()));
    hud.gear_ = Label(gauge, "Gear", {1, 0.5f}, {1, 0.5f}, {-12, 18}, {66, 34}, 26,
                      engine::TextAnchor::MiddleLeft, true);
    hud.countdown_ = Label(root, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {600, 140}, 110,
                           engine::TextAnchor::MiddleCenter, true);
    hud.countdown_->SetColor(Color{1.0f, 0.85f, 0.2f, 1.0f});
    // The keys of the input definition the player rides with.
    GameObject& ride = Panel(root, "RideKeys", {0, 0}, {0, 0}, {18, 18}, {600, 66});
    engine::Text& rideKeys = Label(ride, "Text", {0, 0.5f}, {0, 0.5f}, {14, 0}, {580, 56}, 17,
                                   engine::TextAnchor::MiddleLeft);
    rideKeys.SetText(
        "<b>W/S</b> throttle, brake   <b>A/D</b> steer (or arrows)   <b>Shift</b> nitro   "
        "<b>Space</b> handbrake\n<b>Q/E</b> gears   <b>R</b> hold: respawn   <b>Esc</b> "
        "pause   <b>C</b> camera   <b>-/=</b> rider   <b>1-8</b> pick");
    rideKeys.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    hud.rideKeys_ = ride;
    GameObject& watch = Panel(root, "WatchKeys", {0, 0}, {0, 0}, {18, 18}, {430, 40});
    engine::Text& watchKeys = Label(watch, "Text", {0, 0.5f}, {0, 0.5f}, {14, 0}, {410, 30}, 18,
                                    engine::TextAnchor::MiddleLeft);
    watchKeys.SetText(
        "<b>C</b> camera    <b>-/=</b> rider    <b>Tab</b> next rider    <b>Esc</b> quit");
    watchKeys.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    hud.watchKeys_ = watch;
    GameObject& replay = Panel(root, "Replay", {0.5f, 1}, {0.5f, 1}, {0, -18}, {720, 40});
    hud.replay_ = Label(replay, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 30}, 18,
                        engine::TextAnchor::MiddleCenter);
    hud.replay_->SetColor(Color{1.0f, 1.0f, 1.0f, 0.9f});
    hud.replayPanel_ = replay;
    replay.SetActive(false);
    return hud;
}

void ShowcaseHud::RemapReferences(const engine::ObjectRemap& remap) {
    race_ = remap.Remap(race_);
    title_ = remap.Remap(title_);
    detail_ = remap.Remap(detail_);
    speed_ = remap.Remap(speed_);
    countdown_ = remap.Remap(countdown_);
    gear_ = remap.Remap(gear_);
    watchKeys_ = remap.Remap(watchKeys_);
    rideKeys_ = remap.Remap(rideKeys_);
    replay_ = remap.Remap(replay_);
    replayPanel_ = remap.Remap(replayPanel_);
}

const std::string& ShowcaseHud::title() const {
    return TextOf(title_);
}
const std::string& ShowcaseHud::detail() const {
    return TextOf(detail_);
}
const std::string& ShowcaseHud::speed() const {
    return TextOf(speed_);
}
const std::string& ShowcaseHud::countdown() const {
    return TextOf(countdown_);
}

const std::string& ShowcaseHud::gear() const {
    return TextOf(gear_);
}

const std::string& ShowcaseHud::replayHint() const {
    return TextOf(replay_);
}

void ShowcaseHud::LateUpdate() {
    if (!race_) {
        race_ = engine::FindObjectOfType<ShowcaseRace>();
    }
    const ShowcaseRace* show = race_.get();
    if (const ShowcaseReplay* replay = show ? show->replay() : nullptr; replay && replay_) {
        const std::string hint = replay->Hint();
        if (hint != replay_->text()) {
            replay_->SetText(hint);
        }
        if (engine::GameObject* panel = replayPanel_.get()) {
            panel->SetActive(!hint.empty());
        }
    }
    if (show != nullptr && watchKeys_ && rideKeys_) {
        if (rideKeys_->activeSelf() != show->playerRides()) {
            rideKeys_->SetActive(show->playerRides());
        }
        if (watchKeys_->activeSelf() == show->playerRides()) {
            watchKeys_->SetActive(!show->playerRides());
        }
    }
    const VOXA::Competitor* racer = show ? show->followedRacer() : nullptr;
    if (!racer || !title_ || !detail_ || !speed_ || !countdown_) {
        return;
    }
    const engine::GameObject& entity = racer->gameObject();
    Shown now;
    now.racer = racer;
    now.field = show->racerCount();
    if (racer->IsFinished() || racer->IsDisqualified) {
        now.status = racer->IsDisqualified ? 2 : 1;
        now.place = racer->FinalPosition >= 1 ? racer->FinalPosition : racer->Position;
    } else {
        now.status = 0;
        // Before the positions are first sorted, the grid's order.
        now.place = racer->Position >= 1 ? racer->Position : racer->StartingPosition + 1;
        now.laps = racer->TotalLaps;
        now.lap = racer->TotalLaps > 0 ? std::clamp(racer->CurrentLap, 1, racer->TotalLaps)
                                       : std::max(1, racer->CurrentLap);
    }
    const auto* vehicle = entity.GetComponent<VOXA::IVehicle>();
    now.kmh = static_cast<int>(std::lround(vehicle ? vehicle->CurrentSpeed() : 0.0f));
    now.gear = vehicle ? vehicle->CurrentGear() : -1;
    const VOXA::HeadlessRace& race = show->race();
    const VOXA::RaceManager* manager = race.Manager();
    if (const std::optional<float> toGo = race.CountdownRemaining(); toGo && *toGo > 0.0f) {
        now.countdown = static_cast<int>(std::ceil(*toGo));
    } else if (manager && manager->CurrentState() == VOXA::RaceState::Racing &&
               manager->GetRaceTime() < kGoSeconds && racer->IsRacing()) {
        now.countdown = 0;
    } else {
        now.countdown = -1;
    }
    if (VOXA::PauseManager::IsPaused()) {
        now.countdown = -3;
    }

    if (now.racer != shown_.racer) {
        title_->SetText(RiderName(entity));
    }
    if (!now.SameDetail(shown_)) {
        const std::string place = UIHelper::FormatOrdinalText(now.place, -1.0f);
        const std::string field = " of " + std::to_string(now.field);
        if (now.status == 2) {
            detail_->SetText("<color=#FF7A5C>Out</color>   " + place + field);
        } else if (now.status == 1) {
            detail_->SetText("<color=#7CFF8A>Finished " + place + "</color>" + field);
        } else {
            std::string lap = "Lap " + std::to_string(now.lap);
            if (now.laps > 0) {
                lap += "/" + std::to_string(now.laps);
            }
            detail_->SetText(place + field + "   <color=#FFD54A>" + lap + "</color>");
        }
    }
    if (now.kmh != shown_.kmh) {
        speed_->SetText(UIHelper::FormatSpeedText(static_cast<float>(now.kmh), false));
    }
    if (now.countdown != shown_.countdown) {
        countdown_->SetText(now.countdown > 0     ? std::to_string(now.countdown)
                            : now.countdown == 0  ? std::string("GO!")
                            : now.countdown == -3 ? std::string("PAUSED")
                                                  : std::string());
    }
    if (now.gear != shown_.gear && gear_) {
        gear_->SetText(now.gear < 0 ? std::string() : UIHelper::FormatGearText(now.gear));
    }
    shown_ = now;
}

}  // namespace game
