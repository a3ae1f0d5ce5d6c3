#pragma once
// The analytics names of a tutorial step's start and finish; the upgrade lesson names one pair
// per sub-step. Empty for a step (or sub-step) that sends nothing.
#include <string>

namespace TutorialMetrics {

std::string StartName(int step, int subStep);
std::string FinishName(int step, int subStep);

}  // namespace TutorialMetrics
