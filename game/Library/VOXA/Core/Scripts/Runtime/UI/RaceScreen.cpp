/*
 * Runs the race HUD: it places the board and the layout, toggles the wrong-way sign and handles
 * the pause button. Initialize wires the button, Start builds the contents from the current race
 * and session, and the wrong-way overrides are reached through the event handlers of the base
 * class. The instanced layout is kept in _layout, which also prevents a second one.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUILayout.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void RaceScreen::Initialize() {
    RaceScreenBase::Initialize();
    if (engine::Button* button = pauseButton.get()) {
        // The listener holds a reference instead of a raw pointer, so a click after the screen is
        // gone finds null and does nothing.
        const engine::Ref<RaceScreen> self(*this);
        button->onClick.AddListener([self] {
            if (RaceScreen* screen = self.get()) {
                screen->OnPause();
            }
        });
    }
}

void RaceScreen::Start() {
    // This override replaces the base Start, so the board has to be set up here.
    SetUpBoard();
    const RaceManager* race = RaceManager::Instance();
    if (race != nullptr && race->Initialized() && !_layout) {
        const VOXACore* core = VOXACore::Instance();
        // The layouts carry no race types yet, so the default layout serves every race.
        const RaceUILayout* layout = core ? core->UISettings().defaultRaceUILayout.get() : nullptr;
        if (const engine::GameObject* made = layout ? layout->layoutPrefab.Get() : nullptr) {
            engine::InstantiateOptions options;
            options.parent = &transform();
            options.worldPositionStays = false;
            _layout = engine::Instantiate(*made, options);
        }
    }
    if (engine::GameObject* wrongway = wrongwayContainer.get()) {
        wrongway->SetActive(false);
    }
    // Without a race or a session the clock is hidden, just as in an untimed session.
    if (engine::GameObject* clock = sessionTimeContainer.get()) {
        const RaceSession* session = race ? race->Session() : nullptr;
        clock->SetActive(session != nullptr && session->IsTimedSession());
    }
}

// The event arrives for any competitor; the focus test keeps an opponent's wrong turn from
// lighting the player's sign.
void RaceScreen::OnWrongwayStart(Competitor& c) {
    if (engine::GameObject* wrongway = wrongwayContainer.get();
        wrongway && RaceNotificationFormat::IsFocused(c)) {
        wrongway->SetActive(true);
    }
}

void RaceScreen::OnWrongwayStop(Competitor& c) {
    if (engine::GameObject* wrongway = wrongwayContainer.get();
        wrongway && RaceNotificationFormat::IsFocused(c)) {
        wrongway->SetActive(false);
    }
}

void RaceScreen::OnPause() {
    // The two steps are independent: if either service is absent, the other still does its part.
    if (PauseManager* pause = PauseManager::Instance()) {
        pause->Pause();
    }
    if (IZebSceneManager* navigation = GameServices::ZebSceneManager()) {
        navigation->PopUpWithoutData(kPausePopup, 0.0f);
    }
}

void RaceScreen::RemapReferences(const engine::ObjectRemap& remap) {
    RaceScreenBase::RemapReferences(remap);
    wrongwayContainer = remap.Remap(wrongwayContainer);
    sessionTimeContainer = remap.Remap(sessionTimeContainer);
    for (engine::Ref<engine::GameObject>& button : accelerationButtons) {
        button = remap.Remap(button);
    }
    pauseButton = remap.Remap(pauseButton);
    _layout = remap.Remap(_layout);
}

}  // namespace VOXA
