#pragma once
// When the survey was last checked and how often it showed that day.
#include <optional>
#include <string>

class SurveyData {
public:
    std::optional<std::string> LastSurveyDayAsString;  // UTC day "yyyy-MM-dd", none when new
    int SurveyCount = 0;

    bool operator==(const SurveyData&) const = default;
};
