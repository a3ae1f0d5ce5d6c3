/*
 * Puts the showcase's own labels and key panels on the race screen and keeps them current. Build
 * makes them once and keeps references to those that change; LateUpdate then reads the race
 * through ShowcaseRace each frame and sets a text only when it differs from the one shown. The
 * replay line is worded entirely by ShowcaseReplay::Hint, and its being empty is what hides the
 * panel.
 */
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

using HudParts::Label;
using HudParts::Panel;

// How long "GO!" stays up after the start.
constexpr float kGoSeconds = 1.0f;

// Returns a reference, so the empty case needs a string that outlives the call; the static one
// serves every caller.
const std::string& TextOf(const engine::Ref<engine::Text>& text) {
    static const std::string none;
    return text ? text->text() : none;
}

}  // namespace

ShowcaseHud& ShowcaseHud::Build(GameObject& root) {
    HudParts::RegisterSprites();
    auto& hud = root.AddComponent<ShowcaseHud>();

    hud.countdown_ = Label(root, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {600, 140}, 110,
                           engine::TextAnchor::MiddleCenter, true);
    hud.countdown_->SetColor(Color{1.0f, 0.85f, 0.2f, 1.0f});
    // The keys of the input definition the player rides with.
    GameObject& ride = Panel(root, "RideKeys", {0, 0}, {0, 0}, {18, 18}, {600, 66});
    engine::Text& rideKeys = Label(ride, "Text", {0, 0.5f}, {0, 0.5f}, {14, 0}, {580, 56}, 17,
                                   engine::TextAnchor::MiddleLeft);
    // Fixed text, not read from the input definition: a changed binding has to be repeated here.
    rideKeys.SetText(
        "<b>W/S</b> throttle, brake   <b>A/D</b> steer (or arrows)   <b>Shift</b> nitro   "
        "<b>Space</b> handbrake\n<b>Q/E</b> gears   <b>R</b> hold: respawn   <b>Esc</b> "
        "pause   <b>C</b> camera   <b>-/=</b> rider   <b>1-8</b> pick");
    rideKeys.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    hud.rideKeys_ = ride;
    // Same corner and offset as the riding keys, so the two would overlap; LateUpdate leaves one
    // of them active.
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
    // Hidden until LateUpdate finds a hint to show.
    replay.SetActive(false);
    return hud;
}

// Every Ref member has its line here, and a new one needs its own, or it would go on naming the
// object from before the remap. shownCountdown_ is a plain value and needs none.
void ShowcaseHud::RemapReferences(const engine::ObjectRemap& remap) {
    race_ = remap.Remap(race_);
    countdown_ = remap.Remap(countdown_);
    watchKeys_ = remap.Remap(watchKeys_);
    rideKeys_ = remap.Remap(rideKeys_);
    replay_ = remap.Remap(replay_);
    replayPanel_ = remap.Remap(replayPanel_);
}

const std::string& ShowcaseHud::countdown() const {
    return TextOf(countdown_);
}

const std::string& ShowcaseHud::replayHint() const {
    return TextOf(replay_);
}

void ShowcaseHud::LateUpdate() {
    // The race is not passed to Build, so it is searched for in the scene until found, and again
    // should the reference go empty.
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
    // Each panel is switched only when its state is wrong. The second test uses == because the
    // watching keys show exactly when the player does not ride.
    if (show != nullptr && watchKeys_ && rideKeys_) {
        if (rideKeys_->activeSelf() != show->playerRides()) {
            rideKeys_->SetActive(show->playerRides());
        }
        if (watchKeys_->activeSelf() == show->playerRides()) {
            watchKeys_->SetActive(!show->playerRides());
        }
    }
    const VOXA::Competitor* racer = show ? show->followedRacer() : nullptr;
    // With no racer followed the countdown keeps its last text; the panels above are already up to
    // date.
    if (!racer || !countdown_) {
        return;
    }
    const VOXA::HeadlessRace& race = show->race();
    const VOXA::RaceManager* manager = race.Manager();
    int countdown = -1;
    if (const std::optional<float> toGo = race.CountdownRemaining(); toGo && *toGo > 0.0f) {
        // Rounded up, so 2.3 s to go shows 3 and 0.4 s shows 1. Zero never comes from here, which
        // leaves 0 free to mean "GO!".
        countdown = static_cast<int>(std::ceil(*toGo));
    } else if (manager && manager->CurrentState() == VOXA::RaceState::Racing &&
               manager->GetRaceTime() < kGoSeconds && racer->IsRacing()) {
        countdown = 0;
    }
    // Tested last so that a pause overrides both a running count and "GO!".
    if (VOXA::PauseManager::IsPaused()) {
        countdown = -3;
    }
    // The initial -2 matches no value computed above, so the first pass always writes the text.
    // After a pause the value differs from -3 again and the count returns: 2, -3, 2 gives "2",
    // "PAUSED", "2".
    if (countdown != shownCountdown_) {
        countdown_->SetText(countdown > 0     ? std::to_string(countdown)
                            : countdown == 0  ? std::string("GO!")
                            : countdown == -3 ? std::string("PAUSED")
                                              : std::string());
        shownCountdown_ = countdown;
    }
}

}  // namespace game
