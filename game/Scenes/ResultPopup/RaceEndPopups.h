#pragma once
// Registers the scenes of the popups over a race and its end: "ResultPopup", "FullResultPopup",
// "PausePopup" and "RewardPopup". Call before the stand-ins are registered, which then keep
// these.
void RegisterRaceEndPopups();
