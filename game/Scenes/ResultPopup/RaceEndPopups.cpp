/*
 * Makes the four popups known to the scene manager in one call, by running the RegisterScene of
 * each.
 */
#include "game/Scenes/ResultPopup/RaceEndPopups.h"

#include "game/Scenes/PausePopup/PausePopup.h"
#include "game/Scenes/ResultPopup/FullResultPopup.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scenes/RewardPopup/RewardPopup.h"

void RegisterRaceEndPopups() {
    ResultPopup::RegisterScene();
    FullResultPopup::RegisterScene();
    PausePopup::RegisterScene();
    RewardPopup::RegisterScene();
}
