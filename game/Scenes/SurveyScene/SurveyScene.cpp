/*
 * Shows one random question and leaves for home by countdown or button. Awake picks the question,
 * and ReloadQA rebuilds the answers under one of two panels: a plain choice list or a scrolling
 * list with a default. Start counts the showing, saves it and stops game time, so the countdown
 * runs on real time. Both ways out meet in PlayGame, which restores the time scale and acts only
 * once. Choosing an answer only moves the scrolling list.
 */
#include "game/Scenes/SurveyScene/SurveyScene.h"

#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/ScrollViewFocusFunctions.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// Both ends are included: Numbers(10, 30) gives 21 texts, "10" to "30". A from above to gives an
// empty list.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n) {
        numbers.push_back(std::to_string(n));
    }
    return numbers;
}

// The distance from one scrolling answer to the next; the answer itself is 6 units lower, which
// leaves the gap.
constexpr float kAnswerHeight = 56.0f;

}  // namespace

// A default answer has to equal one of the answer texts exactly, because ReloadQA compares the
// strings. With an empty default no answer starts switched on.
SurveyScene::SurveyScene() {
    surveyQuestions = {
        {"How old are you?", Numbers(10, 30), SurveyType::ScrollView, "20"},
        {"When were you born?", Numbers(1990, 2010), SurveyType::ScrollView, "2000"},
        {"What is your favourite race team?",
         {"Red Comet Racing", "Blue Falcon Works", "Iron Valley", "Night Owls", "Sunrise Moto"},
         SurveyType::Choice,
         ""},
        {"What is your favourite bike?",
         {"Storm 750", "Viper R1", "Crown GT", "Falcon 600", "Thunder 1000"},
         SurveyType::Choice,
         ""},
    };
}

void SurveyScene::Awake() {
    ZebController::Awake();
    if (engine::GameObject* panel = answerScrollViewPanel.get()) {
        // BuildScene leaves this reference unset, so it is found here. That has to happen before
        // RandomizeQuestions, which needs the scroll rect to place scrolling answers.
        if (!answerScrollRect) {
            answerScrollRect = panel->GetComponentInChildren<engine::ScrollRect>(true);
        }
    }
    RandomizeQuestions();
    _ads = StartCoroutine(DelayLoadAdsRoutine());
}

void SurveyScene::Start() {
    ZebController::Start();
    SurveyData& survey = UserInfo::Instance().surveyData;
    // Raised before the save so that the stored profile includes this showing; without a
    // persistence manager it changes in memory only.
    survey.SurveyCount += 1;
    using Persistence = GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>;
    if (DataPersistenceManager* persistence = Persistence::TryGetInstance()) {
        persistence->SaveUserData();
    }
    engine::Log::Info("SurveyCount++: " + std::to_string(survey.SurveyCount));
    // Game time stands still from here until PlayGame sets the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    _countdown = StartCoroutine(Countdown());
}

// Starts at 7 and runs while the value is above -1, which makes eight passes of one second each.
// The label shows 6 down to 1; the passes at 0 and -1 leave its text alone.
engine::Routine SurveyScene::Countdown() {
    while (_delayTime > ExitTime) {
        _delayTime -= 1.0f;
        UpdateTimerDisplay();
        // Has to be real time: a wait in game time would not end while the time scale is 0.
        co_await engine::WaitRealSeconds{UpdateInterval};
    }
    PlayGame();
}

engine::Routine SurveyScene::DelayLoadAdsRoutine() {
    co_await engine::WaitSeconds{2.0f};
    DelayLoadAds();
}

void SurveyScene::UpdateTimerDisplay() {
    // Zero and below are not written, so the label never shows a negative number.
    if (_delayTime > 0.0f) {
        if (engine::Text* label = timerText.get()) {
            label->SetText("AUTO CLOSE IN " +
                           std::to_string(static_cast<int>(std::ceil(_delayTime))) + "S");
        }
    }
}

void SurveyScene::PlayGame() {
    // Once: a button pressed while the countdown ends must not open home twice.
    if (_left) {
        return;
    }
    _left = true;
    // Leaving through the button must also end the countdown, which would otherwise go on ticking.
    StopCoroutine(_countdown);
    // The time scale applies to the whole game, so it is restored before home opens; otherwise
    // home would start frozen.
    engine::Time::SetTimeScale(1.0f);
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        // Takes back the two ad displays that DelayLoadAds switches on, so they do not stay over
        // the next screen.
        mediation->ShowMrec(false);
        mediation->ShowBanner(false);
    }
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Screen(ScenePath::HomeScene);
    }
}

void SurveyScene::DelayLoadAds() {
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->InitBanner();
        mediation->ShowBanner(true);
        mediation->ShowMrec(true);
    }
}

void SurveyScene::RandomizeQuestions() {
    ShowQuestion(GlobalFunction::RandomInt(0, static_cast<int>(surveyQuestions.size())));
}

// With four questions only 0 to 3 are accepted; another index leaves the current question and its
// answers as they are.
void SurveyScene::ShowQuestion(int index) {
    if (index < 0 || index >= static_cast<int>(surveyQuestions.size())) {
        return;
    }
    surveyQuestion = surveyQuestions[static_cast<std::size_t>(index)];
    ReloadQA();
}

// Rebuilds the view from surveyQuestion: sets the text, switches the panels, then replaces the
// answers. If the parent or template is missing, the text and panels have already changed but no
// answers are built.
void SurveyScene::ReloadQA() {
    const bool scroll = surveyQuestion.type == SurveyType::ScrollView;
    if (engine::Text* label = questionText.get()) {
        label->SetText(surveyQuestion.question);
    }
    if (engine::GameObject* panel = answerChoicePanel.get()) {
        panel->SetActive(!scroll);
    }
    if (engine::GameObject* panel = answerScrollViewPanel.get()) {
        panel->SetActive(scroll);
    }
    engine::Transform* parent = nullptr;
    if (scroll) {
        // Scrolling answers belong under the scroll rect's content, not under the panel itself, or
        // they would not move with it.
        engine::ScrollRect* view = answerScrollRect.get();
        parent = view && view->content() ? &view->content()->transform()
                                         : static_cast<engine::Transform*>(nullptr);
    } else if (engine::GameObject* panel = answerChoicePanel.get()) {
        parent = &panel->transform();
    }
    answerTransform = parent;
    // Cleared before the early return, so answerToggles never lists toggles of an earlier
    // question.
    _toggles.clear();
    const engine::GameObject* answerTemplate =
        scroll ? scrollAnswerTemplate.get() : choiceAnswerTemplate.get();
    if (parent == nullptr || answerTemplate == nullptr) {
        return;
    }
    // The group sits on the same object that holds the answers, and joins their toggles so that
    // switching one on switches the others off.
    engine::ToggleGroup* group = parent->gameObject().GetComponent<engine::ToggleGroup>();
    GlobalFunction::DestroyAllChild(*parent, true);
    engine::RectTransform* defaultRect = nullptr;
    const engine::Ref<SurveyScene> self(*this);
    const int count = static_cast<int>(surveyQuestion.answers.size());
    if (scroll) {
        if (auto* content = parent->gameObject().GetComponent<engine::RectTransform>()) {
            // The content's top and bottom anchors coincide, so the size delta is its full height:
            // 21 answers give 21 * 56 = 1176. Without it the list would have no length to scroll.
            content->SetSizeDelta({0.0f, kAnswerHeight * static_cast<float>(count)});
        }
    }
    for (int i = 0; i < count; ++i) {
        const std::string& answer = surveyQuestion.answers[static_cast<std::size_t>(i)];
        engine::GameObject& copy = engine::Instantiate(*answerTemplate, parent);
        copy.SetName("Answer " + answer);
        copy.SetActive(true);
        if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
            if (scroll) {
                // Rows hang from the top edge and are placed downwards: row 0 at 0, row 3 at -168.
                rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                rect->SetPivot({0.5f, 1.0f});
                rect->SetSizeDelta({0.0f, kAnswerHeight - 6.0f});
                rect->SetAnchoredPosition({0.0f, -kAnswerHeight * static_cast<float>(i)});
            } else {
                // Choices share the panel's height from the top down: with 5 answers the step is
                // 0.2, answer 0 spans 0.81 to 0.99 and answer 4 spans 0.01 to 0.19.
                const float step = 1.0f / static_cast<float>(count);
                rect->SetAnchors({0.0f, 1.0f - step * static_cast<float>(i + 1) + 0.01f},
                                 {1.0f, 1.0f - step * static_cast<float>(i) - 0.01f});
                rect->SetOffsetMin({0.0f, 0.0f});
                rect->SetOffsetMax({0.0f, 0.0f});
            }
        }
        if (engine::Transform* labelObject = copy.transform().Find("Label")) {
            if (auto* label = labelObject->gameObject().GetComponent<engine::Text>()) {
                label->SetText(answer);
            }
        }
        auto* toggle = copy.GetComponent<engine::Toggle>();
        // A copy without a toggle stays visible but joins neither the group nor the list, and
        // cannot become the default.
        if (toggle == nullptr) {
            continue;
        }
        toggle->SetGroup(group);
        const bool isDefault =
            !surveyQuestion.defaultAnswer.empty() && answer == surveyQuestion.defaultAnswer;
        // Set silently and before the listener is added, so building the list does not count as a
        // choice.
        toggle->SetIsOnWithoutNotify(isDefault);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (SurveyScene* survey = self.get()) {
                survey->OnSelectAnswer(on);
            }
        });
        _toggles.push_back(engine::Ref<engine::Toggle>(*toggle));
        if (isDefault && scroll) {
            if (engine::EventSystem* events = engine::EventSystem::current()) {
                // Makes the default the selected object, which is also where OnSelectAnswer looks
                // for the chosen row.
                events->SetSelectedGameObject(&copy);
            }
            defaultRect = copy.GetComponent<engine::RectTransform>();
        }
    }
    if (defaultRect != nullptr) {
        // The rows were only just created; their layout has to be brought up to date before a
        // scroll position can be worked out from it.
        engine::Canvas::ForceUpdateCanvases();
        FocusOnThisItem(defaultRect);
    }
}

// Changing the answer reports both the toggle going off and the one coming on; only the latter
// matters. Choice answers are all in view, so they need no scrolling.
void SurveyScene::OnSelectAnswer(bool on) {
    if (!on || surveyQuestion.type != SurveyType::ScrollView) {
        return;
    }
    // The callback carries only a bool, so the row is taken from the event system's selection; a
    // selected object without a toggle is ignored.
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected != nullptr && selected->GetComponent<engine::Toggle>() != nullptr) {
        FocusOnThisItem(selected->GetComponent<engine::RectTransform>());
    }
}

void SurveyScene::FocusOnThisItem(engine::RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    if (auto* toggle = rect->gameObject().GetComponent<engine::Toggle>()) {
        // Silent, because a notification would call OnSelectAnswer, which calls this method again.
        toggle->SetIsOnWithoutNotify(true);
    }
    engine::ScrollRect* view = answerScrollRect.get();
    // On a choice question the scroll panel is inactive, and then only the toggle is set.
    if (view != nullptr && view->gameObject().activeInHierarchy()) {
        _focus = ScrollViewFocusFunctions::FocusOnItemAsync(
            answerScrollRect, engine::Ref<engine::RectTransform>(*rect), 2.0f, true);
    }
}

void SurveyScene::OnDestroy() {
    StopCoroutine(_countdown);
    StopCoroutine(_ads);
}

void SurveyScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    timerText = remap.Remap(timerText);
    questionText = remap.Remap(questionText);
    answerChoicePanel = remap.Remap(answerChoicePanel);
    answerScrollViewPanel = remap.Remap(answerScrollViewPanel);
    choiceAnswerTemplate = remap.Remap(choiceAnswerTemplate);
    scrollAnswerTemplate = remap.Remap(scrollAnswerTemplate);
    answerTransform = remap.Remap(answerTransform);
    answerScrollRect = remap.Remap(answerScrollRect);
}

namespace {

// ReloadQA relies on this structure: the toggle on the root and a child named "Label" for the
// text. The mark is the toggle's graphic, shown while the answer is on.
engine::GameObject& AnswerTemplate(const std::string& name) {
    engine::GameObject& answer = engine::GameObject::CreateTemplate(name);
    answer.AddComponent<engine::RectTransform>();
    auto& plate = answer.AddComponent<engine::Image>();
    plate.SetColor(ScreenLayout::kButtonColor);
    engine::RectTransform& mark = ScreenLayout::Panel(answer, "Checkmark", {0.0f, 0.0f},
                                                      {0.04f, 1.0f}, ScreenLayout::kAccentColor);
    ScreenLayout::Label(answer, "Label", "", {0.06f, 0.0f}, {1.0f, 1.0f}, 24);
    auto& toggle = answer.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&plate);
    toggle.SetGraphic(mark.gameObject().GetComponent<engine::Image>());
    return answer;
}

}  // namespace

void SurveyScene::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::SurveyScene);
    engine::GameObject& canvas = *screen.canvas;
    // Kept inactive until the references below are filled, since Awake already shows a question
    // through them.
    screen.root->SetActive(false);
    auto& survey =
        engine::GameObject::CreateChild(*screen.root, "Controller").AddComponent<SurveyScene>();
    const engine::Ref<SurveyScene> self(survey);
    ScreenLayout::Panel(canvas, "Background", {0.0f, 0.0f}, {1.0f, 1.0f});
    survey.timerText = ScreenLayout::Label(canvas, "Timer", "", {0.7f, 0.9f}, {0.98f, 0.98f}, 22,
                                           engine::TextAnchor::MiddleRight);
    survey.questionText =
        ScreenLayout::Label(canvas, "Question", "", {0.05f, 0.78f}, {0.95f, 0.9f}, 40);
    engine::GameObject& choice =
        ScreenLayout::Area(canvas, "AnswerChoicePanel", {0.3f, 0.2f}, {0.7f, 0.76f}).gameObject();
    // Must be on the panel itself, because ReloadQA asks the answers' parent for its group.
    choice.AddComponent<engine::ToggleGroup>();
    survey.answerChoicePanel = choice;
    engine::GameObject& scrollPanel =
        ScreenLayout::Area(canvas, "AnswerScrollViewPanel", {0.35f, 0.2f}, {0.65f, 0.76f})
            .gameObject();
    scrollPanel.AddComponent<engine::RectMask2D>();
    // Starts as a strip of no height at the panel's top edge; ReloadQA gives it the height of its
    // rows, and the top pivot makes it grow downwards.
    engine::RectTransform& content =
        ScreenLayout::Area(scrollPanel, "Content", {0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.gameObject().AddComponent<engine::ToggleGroup>();
    auto& scroll = scrollPanel.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(scrollPanel.GetComponent<engine::RectTransform>());
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    survey.answerScrollViewPanel = scrollPanel;
    survey.choiceAnswerTemplate = AnswerTemplate("ChoiceAnswer");
    survey.scrollAnswerTemplate = AnswerTemplate("ScrollAnswer");
    ScreenLayout::Button(canvas, "BtnPlay", "PLAY", {0.4f, 0.04f}, {0.6f, 0.15f},
                         ScreenLayout::kAccentColor, 34)
        .onClick.AddListener([self] {
            // May fire in the same moment as the end of the countdown; PlayGame ignores the second
            // call.
            if (SurveyScene* target = self.get()) {
                target->PlayGame();
            }
        });
    screen.root->SetActive(true);
}

void SurveyScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::SurveyScene,
                                        [](engine::Scene&) { BuildScene(); });
}
