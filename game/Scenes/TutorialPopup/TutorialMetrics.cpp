/*
 * Builds the metric names of a step by wrapping a stem in the shared tutorial prefix and a _start
 * or _finish suffix. Both public functions go through Named, and Stem decides the middle part, so
 * a start and its finish differ in the suffix alone. No state is kept between calls.
 */
#include "game/Scenes/TutorialPopup/TutorialMetrics.h"

#include <array>

#include "game/Scripts/Analytics/MetricName.h"
#include "game/Scripts/User/TutorialStepEnum.h"

namespace TutorialMetrics {
namespace {

// The upgrade lesson's sub-steps, in order.
constexpr std::array<const char*, 7> kUpgradeSubSteps = {
    "upgrade_speed",    "choose_acceleration", "upgrade_acceleration", "choose_handling",
    "upgrade_handling", "choose_brake",        "upgrade_brake",
};

// The middle of the metric's name; empty when the step sends nothing.
std::string Stem(int step, int subStep) {
    switch (static_cast<TutorialStepEnum>(step)) {
        case TutorialStepEnum::RaceButton:
            return "race_button";
        case TutorialStepEnum::SelectMode:
            return "select_mode";
        case TutorialStepEnum::SelectLevel:
            return "select_level";
        case TutorialStepEnum::AccelerateButton:
            return "control";
        case TutorialStepEnum::UpgradeSpeed:
            // The range check guards the array index: subStep 3 gives choose_handling, while 7 or
            // a negative value falls through to the empty stem.
            if (subStep >= 0 && subStep < static_cast<int>(kUpgradeSubSteps.size())) {
                return kUpgradeSubSteps[static_cast<std::size_t>(subStep)];
            }
            return {};
        case TutorialStepEnum::NextButton:
            return "next_button";
        case TutorialStepEnum::BrakeButton:
            return "brake";
        default:
            // The challenge intro, and anything out of range, is not measured.
            return {};
    }
}

std::string Named(int step, int subStep, const char* suffix) {
    const std::string stem = Stem(step, subStep);
    // An empty stem has to stay empty here; with prefix and suffix added it would pass the popup's
    // empty-name check and be sent.
    return stem.empty() ? std::string() : Analytics::MetricName::Tutorial::Prefix + stem + suffix;
}

}  // namespace

std::string StartName(int step, int subStep) {
    return Named(step, subStep, "_start");
}

std::string FinishName(int step, int subStep) {
    return Named(step, subStep, "_finish");
}

}  // namespace TutorialMetrics
