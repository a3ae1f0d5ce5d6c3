#pragma once
// The profile's record of one tutorial step.
class TutorialData {
public:
    int step = 0;  // the TutorialStepEnum value
    int subStep = 0;
    bool isCompleted = false;

    bool operator==(const TutorialData&) const = default;
};
