#pragma once
// The steps of the first-run tutorial; the profile keeps one record per step by its value.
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
