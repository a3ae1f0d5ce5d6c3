/*
 * Offers the finished race's replay on a key and passes further keys on to the replay screen's
 * buttons. It keeps no playback state of its own: the recorder, the active screen and the player's
 * finish are asked afresh on each call, so Watching, Available and Hint follow a replay started or
 * ended elsewhere. Update turns V into Watch or Leave and then serves the screen, if one is open.
 * ShowcaseRace reads Watching to hold back its restart, and the HUD shows Hint.
 */
#include "game/Art/ShowcaseReplay.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReplayScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace game {
namespace {

// As a submit of the button: it acts only while it can be pressed (not while hidden).
void Press(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) {
        engine::BaseEventData data(engine::EventSystem::current());
        b->OnSubmit(data);
    }
}

}  // namespace

// Sits on the race's own game object, beside the director it refers to.
ShowcaseReplay& ShowcaseReplay::Attach(ShowcaseRace& race) {
    ShowcaseReplay& replay = race.gameObject().AddComponent<ShowcaseReplay>();
    replay.race_ = race;
    return replay;
}

// Null while there is no recorder manager; callers check for it.
VOXA::ReplayRecorder* ShowcaseReplay::Recorder() const {
    VOXA::RecorderManager* manager = VOXA::RecorderManager::Instance();
    return manager ? &manager->ReplayRecorder() : nullptr;
}

// Asks for the player's finish only, so the replay is on offer while other racers are still
// riding. A recording without frames does not count.
bool ShowcaseReplay::Available() const {
    const ShowcaseRace* race = race_.get();
    const VOXA::Competitor* player = race ? race->race().Player() : nullptr;
    const VOXA::ReplayRecorder* recorder = Recorder();
    return player != nullptr && player->IsFinished() && recorder != nullptr &&
           recorder->GetTotalFrames() > 0;
}

// While this holds, ShowcaseRace moves its finish time along with the clock. With a restart delay
// of 5 s, a replay left at 130 s gives a restart at 135 s, however long ago the race ended.
bool ShowcaseReplay::Watching() const {
    const VOXA::ReplayRecorder* recorder = Recorder();
    return recorder != nullptr && recorder->IsPlayback();
}

// The cast gives null when another kind of screen is active, and a replay screen that is not open
// is refused too. A replay can therefore be running while this returns null.
VOXA::ReplayScreen* ShowcaseReplay::Screen() {
    const VOXA::UIManager* ui = VOXA::UIManager::Instance();
    auto* screen = ui ? dynamic_cast<VOXA::ReplayScreen*>(ui->ActiveScreen.get()) : nullptr;
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

void ShowcaseReplay::Watch() {
    VOXA::ReplayRecorder* recorder = Recorder();
    // The playback test keeps a second call from starting a running replay over.
    if (recorder == nullptr || !Available() || recorder->IsPlayback()) {
        return;
    }
    // The recorder opens the replay screen, which shows the trackside cameras.
    recorder->StartPlayback();
}

// The order matters: the screen's own exit runs first, while playback is still on, then playback
// is stopped, and only then are the race's state and the cameras dealt with.
void ShowcaseReplay::Leave() {
    VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder == nullptr || !recorder->IsPlayback()) {
        return;
    }
    // The screen's exit, also while its controls are hidden.
    if (VOXA::ReplayScreen* screen = Screen()) {
        screen->Back();
    }
    // After the finish the screen's exit leaves the replay running behind the race screen; the
    // showcase ends it, and the finish stands without the race's screens as before.
    recorder->StopPlayback();
    const VOXA::RaceManager* manager = VOXA::RaceManager::Instance();
    if (manager != nullptr && manager->Initialized() &&
        manager->CurrentState() == VOXA::RaceState::PostRace) {
        if (VOXA::UIManager* ui = VOXA::UIManager::Instance()) {
            ui->CloseAllScreens();
        }
    }
    // Runs in any race state; without an initialized race manager the argument is false.
    if (VOXA::CameraManager* cameras = VOXA::CameraManager::Instance()) {
        cameras->ToggleRouteCameras(manager != nullptr && manager->Initialized());
    }
}

std::string ShowcaseReplay::Hint() const {
    const VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder != nullptr && recorder->IsPlayback()) {
        // Slow motion is tested before pause, so it is the word shown when both hold.
        std::string speed = recorder->IsSlowMotion ? std::string("slow motion")
                            : recorder->IsPaused() ? std::string("paused")
                                                   : "x" + std::to_string(recorder->PlaybackSpeed);
        return "<b>REPLAY</b> " + speed +
               "   <b>[ ]</b> rewind, forward   <b>M</b> slow   <b>Backspace</b> pause   "
               "<b>.</b> step   <b>C</b> camera   <b>PgUp PgDn</b> rider   <b>V</b> leave";
    }
    // The empty string is the signal for "no replay", on which the HUD hides its panel.
    return Available() ? "<b>V</b> watch the replay" : std::string();
}

void ShowcaseReplay::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::V)) {
        if (Watching()) {
            Leave();
        } else {
            Watch();
        }
    }
    // Looked up after V is handled, so the keys below go to whatever screen that left open.
    VOXA::ReplayScreen* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    // Pairs each key with a member pointer, not a button, so the button is taken from the screen
    // open at that moment. Home and H work too, though the hint does not name them; the hint's C
    // is not handled here.
    const std::pair<Key, engine::Ref<engine::Button> VOXA::ReplayScreen::*> keys[] = {
        {Key::RightBracket, &VOXA::ReplayScreen::fastForwardButton},
        {Key::LeftBracket, &VOXA::ReplayScreen::rewindButton},
        {Key::M, &VOXA::ReplayScreen::slowMotionButton},
        {Key::Backspace, &VOXA::ReplayScreen::playAndPauseButton},
        {Key::Period, &VOXA::ReplayScreen::framePlaybackButton},
        {Key::Home, &VOXA::ReplayScreen::restartButton},
        {Key::PageDown, &VOXA::ReplayScreen::changeTargetNextButton},
        {Key::PageUp, &VOXA::ReplayScreen::changeTargetPreviousButton},
        {Key::H, &VOXA::ReplayScreen::hideUiButton},
    };
    for (const auto& [key, button] : keys) {
        if (Input::GetKeyDown(key)) {
            // Goes through the button's submit, so a key does what the button does and needs no
            // replay logic of its own.
            Press(screen->*button);
        }
    }
}

}  // namespace game
