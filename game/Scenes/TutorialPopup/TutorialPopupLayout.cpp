// The tutorial popup's scene: one overlay per step, each a highlight over the control the step
// points at and a short hint beside it, faded in from transparent; a tap anywhere goes on.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Scenes/ModeSelectionScene/SelectionWidgets.h"
#include "game/Scenes/TutorialPopup/TutorialPopup.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SelectionWidgets::Label;
using SelectionWidgets::Panel;
using SelectionWidgets::Rect;

const Color kHighlight{1.0f, 0.82f, 0.2f, 0.35f};
const Color kHintPanel{0.08f, 0.08f, 0.12f, 0.92f};

struct Area {
    Vector2 min;
    Vector2 max;
};

// Where the screens put the controls each step points at, as fractions of the screen.
const Area kHomeRace{{0.72f, 0.05f}, {0.97f, 0.19f}};
const Area kCampaignButton{{0.16f, 0.23f}, {0.40f, 0.34f}};
const Area kFirstLevelTile{{0.01f, 0.52f}, {0.24f, 0.98f}};
const Area kThrottle{{0.80f, 0.04f}, {0.97f, 0.30f}};
const Area kBrake{{0.03f, 0.04f}, {0.20f, 0.30f}};
const Area kUpgradeButton{{0.74f, 0.22f}, {0.95f, 0.30f}};
const Area kNextButton{{0.78f, 0.04f}, {0.97f, 0.15f}};
const Area kAccelerationTab{{0.03f, 0.566f}, {0.3f, 0.692f}};
const Area kHandlingTab{{0.03f, 0.426f}, {0.3f, 0.552f}};
const Area kBrakeTab{{0.03f, 0.286f}, {0.3f, 0.412f}};

// An overlay object over the whole screen, hidden and transparent until the popup shows it.
GameObject& Overlay(GameObject& parent, const std::string& name, bool fades) {
    GameObject& object = Rect(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    if (fades) {
        object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    }
    object.SetActive(false);
    return object;
}

void Highlight(GameObject& overlay, const Area& target) {
    Panel(overlay, "Highlight", target.min, target.max, kHighlight)
        .gameObject()
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
}

void Hint(GameObject& overlay, const Area& at, const std::string& text) {
    GameObject& panel = Panel(overlay, "Hint", at.min, at.max, kHintPanel).gameObject();
    panel.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(panel, "Text", {0.04f, 0.05f}, {0.96f, 0.95f}, 26, text);
}

// The hint goes above the control, or below it when the control is high on the screen.
Area HintBeside(const Area& target) {
    const float width = 0.34f;
    const float centre = (target.min.x + target.max.x) * 0.5f;
    const float left = std::clamp(centre - width * 0.5f, 0.02f, 0.98f - width);
    if (target.max.y < 0.6f) {
        return {{left, target.max.y + 0.04f}, {left + width, target.max.y + 0.2f}};
    }
    return {{left, target.min.y - 0.2f}, {left + width, target.min.y - 0.04f}};
}

TutorialPrefab Step(GameObject& parent, int step, const Area& target, const std::string& text) {
    GameObject& overlay = Overlay(parent, "Step" + std::to_string(step), true);
    Highlight(overlay, target);
    Hint(overlay, HintBeside(target), text);
    return {overlay, false, {}};
}

}  // namespace

void TutorialPopup::BuildScene() {
    const SelectionWidgets::Root made = SelectionWidgets::MakeRoot(kSceneName);
    GameObject& canvas = *made.canvas;
    std::vector<TutorialPrefab> steps;
    steps.push_back(Step(canvas, 0, kHomeRace, "Tap RACE to ride your first race"));
    steps.push_back(Step(canvas, 1, kCampaignButton, "The campaign: win races to open new tracks"));
    steps.push_back(Step(canvas, 2, kFirstLevelTile, "Your first track is open: tap it"));
    steps.push_back(Step(canvas, 3, kThrottle, "Hold the throttle to go faster"));

    // The upgrade lesson: one control per sub-step, each faded in on its own.
    GameObject& upgrade = Overlay(canvas, "Step4", false);
    const std::array<std::pair<Area, const char*>, 7> lessons = {{
        {kUpgradeButton, "Spend your winnings: upgrade the top speed"},
        {kAccelerationTab, "Now choose the acceleration"},
        {kUpgradeButton, "Upgrade the acceleration"},
        {kHandlingTab, "Choose the handling"},
        {kUpgradeButton, "Upgrade the handling"},
        {kBrakeTab, "Choose the brake"},
        {kUpgradeButton, "Upgrade the brake"},
    }};
    TutorialPrefab lesson{upgrade, true, {}};
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        GameObject& sub = Overlay(upgrade, "SubStep" + std::to_string(i), true);
        Highlight(sub, lessons[i].first);
        Hint(sub, HintBeside(lessons[i].first), lessons[i].second);
        lesson.subStepGOs.emplace_back(sub);
    }
    upgrade.SetActive(false);
    steps.push_back(std::move(lesson));

    steps.push_back(Step(canvas, 5, kNextButton, "Your bike is stronger: on to the next race"));

    // The brake lesson: the hint names the control the player rides with.
    GameObject& brake = Overlay(canvas, "Step6", true);
    GameObject& arrow = Rect(brake, "BrakeArrow", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    Highlight(arrow, kBrake);
    Hint(arrow, HintBeside(kBrake), "A bend ahead: hold the brake");
    GameObject& tilt = Rect(brake, "BrakeTilt", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    Hint(tilt, {{0.33f, 0.4f}, {0.67f, 0.6f}}, "A bend ahead: tilt back to brake");
    arrow.SetActive(false);
    tilt.SetActive(false);
    steps.push_back({brake, false, {}});

    GameObject& challenge = Overlay(canvas, "Step7", true);
    Hint(challenge, {{0.25f, 0.35f}, {0.75f, 0.65f}},
         "Knock-out: the last rider of each round is out.\nStay ahead to go on!");
    steps.push_back({challenge, false, {}});

    // Over everything: the tap that goes on, anywhere on the screen.
    UIButton& tap = SelectionWidgets::Button(canvas, "TapArea", {0.0f, 0.0f}, {1.0f, 1.0f},
                                             Color{0.0f, 0.0f, 0.0f, 0.0f}, "", nullptr);
    tap.isScale = false;

    GameObject& controllerObject = GameObject::Create("Controller");
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&made.root->transform(), false);
    auto& popup = controllerObject.AddComponent<TutorialPopup>();
    popup.tutorials = std::move(steps);
    popup.brakeArrow = arrow;
    popup.brakeTilt = tilt;
    popup.tapArea = tap;
    controllerObject.SetActive(true);
}
