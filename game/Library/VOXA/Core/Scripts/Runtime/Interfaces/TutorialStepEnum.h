#pragma once
// The steps of the first-run tutorial; the profile keeps one record per step by its
// value. Declared with the kit's service interfaces, which pass a step to the game's profile and
// tutorial popup; the game's own code includes it through game/Scripts/User/TutorialStepEnum.h.
enum class TutorialStepEnum : int {
    RaceButton = 0,
    SelectMode = 1,
    SelectLevel = 2,
    AccelerateButton = 3,
    UpgradeSpeed = 4,
    NextButton = 5,
    BrakeButton = 6,
    ChallengeIntro = 7,
};
