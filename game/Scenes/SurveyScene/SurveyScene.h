#pragma once
// "SurveyScene": one question picked at random from four, shown at start-up instead of home on
// at most two runs a UTC day (the loading screen decides). It counts and saves itself at its
// start, freezes the game's time and opens "HomeScene" after eight seconds of real time, or
// earlier through PlayGame. The answer is not recorded.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class SurveyScene final : public ZebController {
public:
    enum class SurveyType { Choice = 0, ScrollView = 1 };

    struct SurveyQuestion {
        std::string question;
        std::vector<std::string> answers;
        SurveyType type = SurveyType::Choice;
        std::string defaultAnswer;
    };

    static constexpr float UpdateInterval = 1.0f;
    static constexpr float ExitTime = -1.0f;

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> answerChoicePanel;
    engine::Ref<engine::GameObject> answerScrollViewPanel;
    engine::Ref<engine::GameObject> choiceAnswerTemplate;
    engine::Ref<engine::GameObject> scrollAnswerTemplate;
    std::vector<SurveyQuestion> surveyQuestions;
    SurveyQuestion surveyQuestion;
    engine::Ref<engine::Transform> answerTransform;
    engine::Ref<engine::ScrollRect> answerScrollRect;
    float _delayTime = 7.0f;

    SurveyScene();

    void PlayGame();
    void OnSelectAnswer(bool on);
    void RandomizeQuestions();
    // Shows a question (the one at index, for tests and RandomizeQuestions).
    void ShowQuestion(int index);
    void ReloadQA();
    void FocusOnThisItem(engine::RectTransform* rect);
    void UpdateTimerDisplay();
    void DelayLoadAds();
    // The toggles of the answers shown.
    const std::vector<engine::Ref<engine::Toggle>>& answerToggles() const { return _toggles; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    static void RegisterScene();

private:
    engine::Routine Countdown();
    engine::Routine DelayLoadAdsRoutine();

    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Coroutine _countdown;
    engine::Coroutine _ads;
    engine::Task<> _focus;
    bool _left = false;
};
