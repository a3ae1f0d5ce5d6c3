/*
 * Drives the finish sequence and the way out of the results. The skip flag links the methods:
 * Initialize and a race restart clear it, and the first Open that finds a director sets it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PostRaceScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void PostRaceScreen::Initialize() {
    RaceScreenBase::Initialize();
    if (engine::Button* button = continueButton.get()) {
        // The listener holds a Ref instead of a raw this and resolves it at each click, so a click
        // does nothing once the screen is gone.
        const engine::Ref<PostRaceScreen> self(*this);
        button->onClick.AddListener([self] {
            if (PostRaceScreen* screen = self.get()) {
                screen->Continue();
            }
        });
    }
    _skipFinishSequence = false;
}

void PostRaceScreen::Open() {
    RaceScreenBase::Open();
    if (engine::PlayableDirector* director = finishSequence.get()) {
        if (_skipFinishSequence) {
            // Starting at the end, rather than not playing, still puts the sequence in its final
            // state. The start time must be set before Play.
            director->initialTime = director->duration();
        } else {
            _skipFinishSequence = true;
            director->initialTime = 0.0;
        }
        director->Play();
    }
}

void PostRaceScreen::Continue() {
    const RaceRewardManager* rewards = RaceRewardManager::Instance();
    // Both a missing reward manager and a missing reward lead to the main scene.
    if (rewards != nullptr && rewards->Reward() != nullptr) {
        if (UIManager* manager = UIManager::Instance(); manager && rewardsScreenID) {
            manager->OpenScreen(rewardsScreenID, true);
        }
        return;
    }
    SceneLoadManager::LoadMainScene();
}

void PostRaceScreen::RemapReferences(const engine::ObjectRemap& remap) {
    RaceScreenBase::RemapReferences(remap);
    finishSequence = remap.Remap(finishSequence);
    continueButton = remap.Remap(continueButton);
}

}  // namespace VOXA
