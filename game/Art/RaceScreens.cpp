/*
 * Builds the race's UI in code, one function per template, each filling the root object it is
 * given. The three full screens begin with ScreenCanvas, put their screen component on that same
 * root and then hand it the widgets it works with. The race screen also takes in the HUD and
 * several toast displays, and each display looks up the toast template by its id while the screen
 * is being built. RegisterTemplates therefore has to run before any of these ids is loaded.
 */
#include "game/Art/RaceScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/HudParts.h"
#include "game/Art/RaceHud.h"
#include "game/Art/ShowcaseHud.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftNotification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MusicNotification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Notification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PostRaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PreRaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishText.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SessionTimerUI.h"
#include "game/Scripts/Recommend/IdleSceneRecommendUI.h"
#include "game/Scripts/UI/HintedRaceScreen.h"

namespace game::RaceScreens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using HudParts::Label;
using HudParts::Panel;

const Color kGold{1.0f, 0.85f, 0.2f, 1.0f};

// The screen's own canvas and group; the screen component goes on the same object.
void ScreenCanvas(GameObject& root) {
    // Comes first, so that the sprites are registered before any panel of the screen is made.
    HudParts::RegisterSprites();
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    // Matching the height, a 2400x1080 picture is scaled by 1080 / 720 = 1.5 and is 1600 units
    // wide and 720 high. Matching the width would scale it by 1.875 and leave only 576 units of
    // height for the same layout.
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    // By height: a wide phone gets the same layout with more room at the sides.
    scaler.matchWidthOrHeight = 1.0f;
    root.AddComponent<engine::CanvasGroup>();
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption,
                           const Vector2& anchor, const Vector2& pivot, const Vector2& position,
                           const Vector2& size, int fontSize) {
    GameObject& panel = Panel(parent, name, anchor, pivot, position, size);
    // Panel must leave an Image on its object, as the pointer is used unchecked. That image is
    // both what takes the touch and what the button tints, so its raycast target is switched on
    // here.
    auto* image = panel.GetComponent<engine::Image>();
    image->SetRaycastTarget(true);
    auto& button = panel.AddComponent<engine::Button>();
    button.SetTargetGraphic(image);
    Label(panel, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, fontSize,
          TextAnchor::MiddleCenter, true)
        .SetText(caption);
    return button;
}

// A toast display: its pool's parent where the toasts stand, and the shared toast template.
VOXA::NotificationDisplay& Display(GameObject& parent, const std::string& name,
                                   const Vector2& anchor, const Vector2& position) {
    engine::RectTransform& area =
        HudParts::Rect(parent, name, anchor, {0.5f, 0.5f}, position, {560, 64});
    auto& display = area.gameObject().AddComponent<VOXA::NotificationDisplay>();
    display.parent = area.transform();
    // If the toast template can't be loaded, the display is still returned, with its prefab unset.
    if (GameObject* toast = engine::Resources::LoadTemplate(kToast)) {
        display.prefab = *toast;
    }
    return display;
}

void Toast(GameObject& root) {
    HudParts::RegisterSprites();
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchors at the corners with zero offsets stretch the toast over its whole parent, while the
    // panel inside keeps its fixed size at the centre. The panel's 560x64 equals the area made in
    // Display, so a change to one needs the other.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    root.AddComponent<engine::CanvasGroup>();
    GameObject& panel = Panel(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 64},
                              Color{0.05f, 0.06f, 0.09f, 0.78f});
    auto& toast = root.AddComponent<VOXA::Notification>();
    toast.messageText = Label(panel, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 56}, 28,
                              TextAnchor::MiddleCenter, true);
}

void PreRace(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::PreRaceScreen>();
    screen.fadeDuration = 0.2f;
    // The two lines just fit the banner's height of 120: the title covers 12 to 68 down from the
    // top, and the hint, 40 high and 12 above the bottom, covers 68 to 108.
    GameObject& banner = Panel(root, "Banner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {620, 120});
    Label(banner, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -12}, {600, 56}, 44,
          TextAnchor::MiddleCenter, true)
        .SetText("GET READY");
    engine::Text& hint = Label(banner, "Hint", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 12}, {600, 40}, 22,
                               TextAnchor::MiddleCenter);
    hint.SetText("The lights go out in a moment");
    hint.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    screen.startRaceButton =
        MakeButton(root, "StartRace", "START", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 60}, {260, 72}, 32);
    // Reads the button assigned just above, so it has to stay after it.
    screen.startSelectable = screen.startRaceButton.get();
}

void Race(GameObject& root) {
    ScreenCanvas(root);
    // Before the screen, so that it is there when the screen's enable hands it the throttle.
    root.AddComponent<IdleSceneRecommendUI>();
    auto& screen = root.AddComponent<HintedRaceScreen>();
    screen.fadeDuration = 0.25f;
    // Build returns a pointer, and with none the screen simply gets no throttle button from here.
    if (GameObject* throttle = RaceHud::Build(root)) {
        screen.accelerationButtons.emplace_back(*throttle);
    }
    // Sessions with target scores show their board where the standings stand.
    engine::RectTransform& targets =
        HudParts::Rect(root, "TargetBoard", {1, 1}, {1, 1}, {-18, -112}, {300, 150});
    screen.boardParent = targets.transform();
    // Only the id is stored; no board is built along with the screen.
    screen.targetScoreBoard = VOXA::PrefabReference(std::string(RaceHud::kTargetBoard));
    ShowcaseHud::Build(root);
    // Covers 18 to 94 down the right edge, which leaves a gap of 18 above the target board's top
    // at 112. A larger button needs the board moved down.
    screen.pauseButton = MakeButton(root, "Pause", "II", {1, 1}, {1, 1}, {-18, -18}, {76, 76}, 34);
    GameObject& wrongway = Panel(root, "WrongWay", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {420, 90},
                                 Color{0.55f, 0.05f, 0.05f, 0.8f});
    Label(wrongway, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80}, 48,
          TextAnchor::MiddleCenter, true)
        .SetText("WRONG WAY");
    screen.wrongwayContainer = wrongway;
    GameObject& clock = Panel(root, "SessionTime", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -18}, {220, 52});
    // The timer sits on the panel that the screen gets as its container, so panel, text and timer
    // are handled as one object.
    auto& timer = clock.AddComponent<VOXA::SessionTimerUI>();
    timer.type = VOXA::SessionTimerType::SessionTime;
    timer.text = Label(clock, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 44}, 30,
                       TextAnchor::MiddleCenter, true);
    screen.sessionTimeContainer = clock;

    auto& race = root.AddComponent<VOXA::RaceNotification>();
    // Displays are placed by their centres and are 64 high. The primary one covers 88 to 152 below
    // the top, clear of the session clock, which ends at 70, and the sector one covers 158 to 222,
    // so the two can show at once without overlapping.
    race.primaryDisplay = Display(root, "PrimaryToasts", {0.5f, 1.0f}, {0, -120});
    race.secondaryDisplay = Display(root, "SecondaryToasts", {0.5f, 0.0f}, {0, 150});
    race.sectorDisplay = Display(root, "SectorToasts", {0.5f, 1.0f}, {0, -190});
    root.AddComponent<VOXA::DriftNotification>().display =
        Display(root, "DriftToasts", {0.5f, 0.5f}, {0, 60});
    // Anchored to the left edge but placed by its centre: 310 less half the width of 560 leaves a
    // margin of 30.
    root.AddComponent<VOXA::MusicNotification>().display =
        Display(root, "MusicToasts", {0.0f, 1.0f}, {310, -140});
    // Left without a caption here; RaceFinishText receives the label.
    engine::Text& finish = Label(root, "FinishText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40},
                                 {700, 140}, 48, TextAnchor::MiddleCenter, true);
    finish.SetColor(kGold);
    root.AddComponent<VOXA::RaceFinishText>().text = finish;
}

void PostRace(GameObject& root) {
    ScreenCanvas(root);
    // No fade time is set, unlike on the other two screens, so the component's own default holds.
    auto& screen = root.AddComponent<VOXA::PostRaceScreen>();
    screen.continueButton = MakeButton(root, "Continue", "CONTINUE", {0.5f, 0.0f}, {0.5f, 0.0f},
                                       {0, 60}, {300, 72}, 30);
}

}  // namespace

void RegisterTemplates() {
    RaceHud::RegisterTemplates();
    // Registered ahead of the race screen, whose displays ask for it.
    engine::Resources::RegisterTemplate(kToast, Toast);
    engine::Resources::RegisterTemplate(kPreRaceScreen, PreRace);
    engine::Resources::RegisterTemplate(kRaceScreen, Race);
    engine::Resources::RegisterTemplate(kPostRaceScreen, PostRace);
}

}  // namespace game::RaceScreens
