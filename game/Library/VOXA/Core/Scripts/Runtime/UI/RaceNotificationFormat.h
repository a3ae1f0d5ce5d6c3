#pragma once
// What the race toasts and the finish text share: "{0}"/"{1}" filling, the sign of a value and
// whether a competitor is the focused racer's.
#include <string>
#include <string_view>

namespace VOXA {

class Competitor;
class DriftController;

namespace RaceNotificationFormat {

// The template with every "{0}" replaced by a and every "{1}" by b.
std::string Fill(std::string_view pattern, std::string_view a, std::string_view b = {});
// "+" for 0 or more, "-" below.
std::string Sign(float value);
bool IsFocused(const Competitor& competitor);
bool IsFocused(const DriftController& drift);
// The racer's profile name in full-name form ("NO NAME" style fallback of the text helpers
// for a racer without a profile definer).
std::string FullName(const Competitor& competitor);
bool Blank(std::string_view text);

}  // namespace RaceNotificationFormat
}  // namespace VOXA
