/*
 * Builds the kit's screens in code and registers each as a resource template. A builder receives
 * an empty root, calls ScreenCanvas to make it a canvas, adds the kit's screen component and then
 * fills that component's public references with the labels, buttons, lists and gauges it creates.
 * List entries are built once as inactive templates under the screen and handed over as its entry
 * prefab. MakeID produces the id that ties a screen to its template path, and RegisterTemplates
 * has to run before a screen with such an id is created.
 */
#include "game/Art/KitScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Art/HudParts.h"
#include "game/Art/RaceScreens.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoHubScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/FPSReaderToggler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/FPSText.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsGamplayEntryUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsVolumeEntryUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PauseScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PlayerStatsUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceEventScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceRewardsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RecorderControlPanel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReplayScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SelectionItemEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SharedButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TrackSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIBackButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UISelectionHandler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"

namespace game::KitScreens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using HudParts::Label;
using HudParts::Panel;

const Color kGold{1.0f, 0.85f, 0.2f, 1.0f};
const Color kDim{1.0f, 1.0f, 1.0f, 0.8f};

// Comes first in each builder, since the pieces added later need the canvas and the panel sprite.
// It registers the sprite again for every screen, so no builder depends on another having run.
void ScreenCanvas(GameObject& root) {
    HudParts::RegisterSprites();
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(RaceScreens::kSortingOrder);
    // A match of 1 makes the scale follow the height alone: at 1080 pixels high it is 1080 / 720 =
    // 1.5 whatever the width. A wider window therefore shows more canvas units sideways, and edge
    // anchors keep pieces at the sides.
    root.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    root.AddComponent<engine::CanvasGroup>();
}

// The anchor is also used as the pivot, so the position is measured from the matching point of the
// button itself. With anchor (1, 0.5) and x = -34, for example, the button's right edge lies 34
// units inside the parent's right edge.
engine::Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption,
                           const Vector2& anchor, const Vector2& position, const Vector2& size,
                           int fontSize = 24) {
    GameObject& panel = Panel(parent, name, anchor, anchor, position, size);
    auto* image = panel.GetComponent<engine::Image>();
    // Panel switches the raycast target off; without this the button would get no pointer events.
    image->SetRaycastTarget(true);
    auto& button = panel.AddComponent<engine::Button>();
    button.SetTargetGraphic(image);
    // The label is as large as the button, so a caption is centred over the whole of it.
    Label(panel, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, fontSize,
          TextAnchor::MiddleCenter, true)
        .SetText(caption);
    return button;
}

engine::Text& Title(GameObject& root, const std::string& caption) {
    // The pivot is at the top centre, so -24 leaves 24 units between the canvas's top edge and the
    // title.
    engine::Text& title = Label(root, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {900, 60}, 44,
                                TextAnchor::MiddleCenter, true);
    title.SetText(caption);
    title.SetColor(kGold);
    return title;
}

// The back button, shown while the screen has somewhere to go back to.
void BackButton(GameObject& root) {
    engine::Button& button = MakeButton(root, "Back", "BACK", {0, 0}, {110, 50}, {180, 60});
    // The component goes on the screen's root and only refers to the button, so it does not depend
    // on the button object being shown.
    root.AddComponent<VOXA::UIBackButton>().button = button;
}

// A vertical list of fixed-height entries inside a clipped view.
engine::ScrollRect& List(GameObject& parent, const std::string& name, const Vector2& anchor,
                         const Vector2& position, const Vector2& size) {
    GameObject& view =
        Panel(parent, name, anchor, anchor, position, size, Color{0.05f, 0.06f, 0.09f, 0.4f});
    // Clips entries that scroll past the edges of the view, since the content can grow taller than
    // it.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::RectTransform& content =
        HudParts::Rect(view, "Content", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {size.x, size.y});
    // As wide as the view, its height the entries'.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With anchors spanning the view's width, the size delta's x is added to that width. Zero
    // means exactly as wide; keeping size.x would make the content of a 560-unit view 1120 wide.
    content.SetSizeDelta({0.0f, size.y});
    // The anchors have changed since Rect set the position, so it is set again to keep the
    // content's top flush with the view's.
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6.0f;
    layout.padding.top = 6;
    layout.padding.left = 6;
    layout.padding.right = 6;
    // Entries keep their own height instead of sharing out the spare space, so a short list stays
    // packed at the top.
    layout.childForceExpandHeight = false;
    layout.childControlWidth = true;
    // The content's height follows its entries, which gives the scroll view its range. Five
    // entries of 54 units need 6 + 5 * 54 + 4 * 6 = 300.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // The scroll view needs both rectangles: the content it moves and the viewport that content is
    // measured against.
    scroll.SetContent(&content);
    scroll.SetViewport(view.GetComponent<engine::RectTransform>());
    return scroll;
}

// An inactive selectable entry: a caption, a picture or tint on the left and a lock.
GameObject& SelectionEntryTemplate(GameObject& root, const std::string& name, float width) {
    GameObject& entry = Panel(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 54},
                              Color{0.12f, 0.14f, 0.2f, 0.9f});
    auto* background = entry.GetComponent<engine::Image>();
    // Needed for clicks, as Panel leaves its image out of raycasts.
    background->SetRaycastTarget(true);
    auto& button = entry.AddComponent<engine::Button>();
    button.SetTargetGraphic(background);
    auto& item = entry.AddComponent<VOXA::SelectionItemEntry>();
    item.selectHandler = entry.AddComponent<VOXA::UISelectionHandler>();
    engine::RectTransform& swatch =
        HudParts::Rect(entry, "Image", {0, 0.5f}, {0, 0.5f}, {8, 0}, {42, 42});
    item.image = swatch.gameObject().AddComponent<engine::Image>();
    // Starts at 60, past the picture, which spans 8 to 50. The width follows the entry's: 420
    // units in an entry of 540, 240 in one of 360.
    item.text = Label(entry, "Text", {0, 0.5f}, {0, 0.5f}, {60, 0}, {width - 120, 44}, 24,
                      TextAnchor::MiddleLeft, true);
    engine::Text& lock = Label(entry, "Locked", {1, 0.5f}, {1, 0.5f}, {-8, 0}, {90, 40}, 18,
                               TextAnchor::MiddleRight, true);
    lock.SetText("LOCKED");
    lock.SetColor(Color{1.0f, 0.4f, 0.3f, 1.0f});
    // The lock is handed over as an object, so the label can be shown or hidden as a whole.
    item.locked = lock.gameObject();
    // The template lives under the screen itself, so it has to be inactive or it would be drawn as
    // a stray entry in the middle.
    entry.SetActive(false);
    return entry;
}

// An option entry: title, value, and previous and next buttons.
template <class Entry>
Entry& OptionEntry(GameObject& parent, const std::string& name, float width) {
    GameObject& row = Panel(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 50},
                            Color{0.12f, 0.14f, 0.2f, 0.9f});
    // Entry can be any component with titleText, previous, valueText and next members; the race
    // settings, gameplay and volume rows all use this layout.
    auto& entry = row.AddComponent<Entry>();
    entry.titleText = Label(row, "Title", {0, 0.5f}, {0, 0.5f}, {14, 0}, {width * 0.45f, 44}, 22,
                            TextAnchor::MiddleLeft, true);
    // Offsets are shares of the width, counted from the right edge. In a row of 700 the title
    // spans 14 to 329, this button 390 to 434, and the value is centred on 546.
    entry.previous = MakeButton(row, "Previous", "<", {1, 0.5f}, {-width * 0.38f, 0}, {44, 40});
    // Unlike the buttons, the value has a centred pivot, so texts of different lengths stay
    // centred on the same spot.
    entry.valueText = Label(row, "Value", {1, 0.5f}, {0.5f, 0.5f}, {-width * 0.22f, 0},
                            {width * 0.26f, 44}, 22, TextAnchor::MiddleCenter);
    entry.next = MakeButton(row, "Next", ">", {1, 0.5f}, {-34, 0}, {44, 40});
    return entry;
}

// Makes a gauge of two layers: a dark track that carries the DigitalGauge component and, over it,
// a coloured image filling the same rectangle.
VOXA::DigitalGauge& Bar(GameObject& parent, const std::string& name, const Vector2& anchor,
                        const Vector2& position, const Vector2& size, const Color& colour) {
    engine::RectTransform& track = HudParts::Rect(parent, name, anchor, anchor, position, size);
    track.gameObject().AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.5f});
    engine::RectTransform& fill = HudParts::Fill(track.gameObject(), "Fill");
    auto& image = fill.gameObject().AddComponent<engine::Image>();
    // A filled image shows a part of itself from the side, so the gauge changes the fill amount
    // and the rectangle keeps its size.
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    auto& gauge = track.gameObject().AddComponent<VOXA::DigitalGauge>();
    gauge.fillImage = image;
    // Set after the fill image is assigned, so that the bar starts out empty. VehicleSelect
    // changes the range afterwards.
    gauge.SetValue(0.0f);
    return gauge;
}

// Three bands share the 80-unit height without touching: the lower text takes 0 to 28, the bar 31
// to 49 and the two upper texts 52 to 80.
VOXA::XPGauge& XPWidget(GameObject& parent, const Vector2& position) {
    engine::RectTransform& area =
        HudParts::Rect(parent, "XP", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {520, 80});
    auto& xp = area.gameObject().AddComponent<VOXA::XPGauge>();
    xp.gauge = Bar(area.gameObject(), "Bar", {0.5f, 0.5f}, {0, 0}, {520, 18}, kGold);
    xp.levelText = Label(area.gameObject(), "Level", {0, 1}, {0, 1}, {0, 0}, {200, 28}, 22,
                         TextAnchor::MiddleLeft, true);
    xp.totalXpText = Label(area.gameObject(), "Total", {1, 1}, {1, 1}, {0, 0}, {200, 28}, 22,
                           TextAnchor::MiddleRight);
    xp.xpToNextLevelText = Label(area.gameObject(), "ToNext", {1, 0}, {1, 0}, {0, 0}, {300, 28}, 18,
                                 TextAnchor::MiddleRight);
    return xp;
}

// Fills in ReplayScreen's references: the times, the seek bar and the row of playback buttons. The
// race's restart button and the recorder's status sit beside them as separate components.
void Replay(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::ReplayScreen>();
    screen.fadeDuration = 0.2f;
    // The visible pieces all go under this one object, whose canvas group is given to the screen.
    // The controls can then fade as a whole, apart from the root and its own group.
    engine::RectTransform& controls = HudParts::Fill(root, "Controls");
    screen.uiCanvasGroup = controls.gameObject().AddComponent<engine::CanvasGroup>();
    GameObject& bar =
        Panel(controls.gameObject(), "Bar", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 16}, {1180, 150});
    engine::Text& badge = Label(controls.gameObject(), "Badge", {0, 1}, {0, 1}, {24, -20},
                                {260, 50}, 36, TextAnchor::MiddleLeft, true);
    badge.SetText("REPLAY");
    badge.SetColor(Color{1.0f, 0.25f, 0.2f, 1.0f});
    screen.currentTimeText = Label(bar, "CurrentTime", {0, 1}, {0, 1}, {20, -10}, {120, 36}, 24,
                                   TextAnchor::MiddleLeft, true);
    screen.totalTimeText = Label(bar, "TotalTime", {1, 1}, {1, 1}, {-20, -10}, {120, 36}, 24,
                                 TextAnchor::MiddleRight, true);
    screen.playbackSpeedText = Label(bar, "Speed", {0.5f, 1}, {0.5f, 1}, {0, -10}, {140, 36}, 24,
                                     TextAnchor::MiddleCenter, true);
    // The seek bar.
    engine::RectTransform& seek =
        HudParts::Rect(bar, "Seek", {0.5f, 1}, {0.5f, 1}, {0, -52}, {1120, 16});
    seek.gameObject().AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0.5f});
    auto& slider = seek.gameObject().AddComponent<engine::Slider>();
    engine::RectTransform& fill = HudParts::Fill(seek.gameObject(), "Fill");
    fill.gameObject().AddComponent<engine::Image>().SetColor(Color{1.0f, 0.25f, 0.2f, 1.0f});
    // The slider drives this rectangle to show its value. It has no handle, so the coloured bar is
    // the only mark of the position.
    slider.SetFillRect(&fill);
    screen.slider = slider;
    auto& trigger = seek.gameObject().AddComponent<engine::EventTrigger>();
    // The listeners below are kept by the trigger, so they hold a Ref and do nothing once the
    // screen is gone.
    const engine::Ref<VOXA::ReplayScreen> self(screen);
    // Press and release are passed on as separate events, so the screen knows for how long the
    // user is holding the bar.
    VOXA::Extensions::UIExtensions::AddListener(&trigger, engine::EventTriggerType::PointerDown,
                                                [self](engine::PointerEventData&) {
                                                    if (VOXA::ReplayScreen* s = self.get()) {
                                                        s->PressSlider();
                                                    }
                                                });
    VOXA::Extensions::UIExtensions::AddListener(&trigger, engine::EventTriggerType::PointerUp,
                                                [self](engine::PointerEventData&) {
                                                    if (VOXA::ReplayScreen* s = self.get()) {
                                                        s->ReleaseSlider();
                                                    }
                                                });
    // Pairs a button's name and caption with the member of ReplayScreen that is to hold it, so
    // that one loop can both create and assign the buttons.
    struct Control {
        const char* name;
        const char* caption;
        engine::Ref<engine::Button> VOXA::ReplayScreen::*field;
    };
    const Control row[] = {
        {"Restart", "|<", &VOXA::ReplayScreen::restartButton},
        {"Rewind", "<<", &VOXA::ReplayScreen::rewindButton},
        {"PlayPause", "> / II", &VOXA::ReplayScreen::playAndPauseButton},
        {"FastForward", ">>", &VOXA::ReplayScreen::fastForwardButton},
        {"Frame", ">|", &VOXA::ReplayScreen::framePlaybackButton},
        {"SlowMotion", "SLOW", &VOXA::ReplayScreen::slowMotionButton},
        {"Camera", "CAM", &VOXA::ReplayScreen::changeCameraButton},
        {"PreviousTarget", "< RIDER", &VOXA::ReplayScreen::changeTargetPreviousButton},
        {"NextTarget", "RIDER >", &VOXA::ReplayScreen::changeTargetNextButton},
        {"HideUI", "HIDE", &VOXA::ReplayScreen::hideUiButton},
        {"Exit", "EXIT", &VOXA::ReplayScreen::exitButton},
    };
    // The eleven buttons are 96 wide and 100 apart, centred on x + 45. The centres run from -500
    // to 500 and the outer edges lie at -548 and 548, inside the bar's 590 on either side.
    float x = -545.0f;
    for (const Control& control : row) {
        screen.*control.field = MakeButton(bar, control.name, control.caption, {0.5f, 0.0f},
                                           {x + 45.0f, 40}, {96, 52}, 20);
        x += 100.0f;
    }
    // Has to follow the loop, which is what fills playAndPauseButton; before it the reference is
    // still empty.
    screen.startSelectable = screen.playAndPauseButton.get();
    // The recorder's status beside the badge, and the race's restart behind a yes/no window.
    GameObject& status =
        Panel(controls.gameObject(), "Recorder", {0, 1}, {0, 1}, {24, -76}, {260, 44});
    // The panel component gets its lamp and two texts here; the badge above is only a fixed label.
    auto& panel = status.AddComponent<VOXA::RecorderControlPanel>();
    engine::RectTransform& lamp =
        HudParts::Rect(status, "Lamp", {0, 0.5f}, {0, 0.5f}, {12, 0}, {18, 18});
    panel.statusImage = lamp.gameObject().AddComponent<engine::Image>();
    panel.statusText = Label(status, "Status", {0, 0.5f}, {0, 0.5f}, {40, 0}, {130, 36}, 20,
                             TextAnchor::MiddleLeft, true);
    panel.recordTimeText = Label(status, "Time", {1, 0.5f}, {1, 0.5f}, {-12, 0}, {90, 36}, 20,
                                 TextAnchor::MiddleRight);
    auto& restart = root.AddComponent<VOXA::SharedButton>();
    restart.type = VOXA::SharedButton::ButtonType::Restart;
    // The button hangs under the controls and fades with them, while the SharedButton component
    // that uses it stays on the root.
    restart.button = MakeButton(controls.gameObject(), "RestartRace", "RESTART RACE", {1, 1},
                                {-120, -40}, {200, 52}, 20);
}

// Sets up two tabbed pages, each with its own list, and one entry template that serves both. The
// lists start empty: the entries come from the definitions that KitDemo::Build adds to the demo
// manager.
void DemoHub(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::DemoHubScreen>();
    screen.fadeDuration = 0.2f;
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.03f, 0.04f, 0.07f, 0.92f});
    Title(root, "RACING KIT DEMOS");
    // The tab strip and its two pages.
    engine::RectTransform& strip =
        HudParts::Rect(root, "Tabs", {0.5f, 1}, {0.5f, 1}, {0, -96}, {600, 56});
    auto& controller = strip.gameObject().AddComponent<VOXA::TabController>();
    (void)controller;
    // Makes one page and reports it twice: the list goes into the reference passed in, and the Tab
    // is returned for the caller to store.
    auto page = [&](const std::string& name, engine::Ref<engine::ScrollRect>& list) -> VOXA::Tab& {
        engine::RectTransform& area =
            HudParts::Rect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {760, 460});
        area.gameObject().AddComponent<engine::CanvasGroup>();
        auto& tab = area.gameObject().AddComponent<VOXA::Tab>();
        list = List(area.gameObject(), "List", {0.5f, 0.5f}, {0, 0}, {760, 460});
        return tab;
    };
    screen.demoTab = page("DemoPage", screen.demoScrollView);
    screen.showcaseTab = page("ShowcasePage", screen.showcaseScrollView);
    // Links a strip button to its page through TabButton, so the pages must exist first: the calls
    // below dereference demoTab and showcaseTab.
    auto tabButton = [&](const std::string& name, const std::string& caption, float x,
                         VOXA::Tab& tab) {
        engine::Button& button =
            MakeButton(strip.gameObject(), name, caption, {0.5f, 0.5f}, {x, 0}, {280, 52});
        auto& tabButton = button.gameObject().AddComponent<VOXA::TabButton>();
        tabButton.tab = tab;
        tabButton.targetGraphic = button.gameObject().GetComponent<engine::Image>();
        tabButton.selectedColor = Color{0.75f, 0.18f, 0.12f, 1.0f};
        tabButton.deselectedColor = Color{0.05f, 0.06f, 0.09f, 0.62f};
        tabButton.hoverColor = Color{0.75f, 0.18f, 0.12f, 0.5f};
    };
    // Buttons 280 wide centred on -145 and 145 leave a gap of 10 in the middle and reach 285 to
    // each side, inside the strip's 300.
    tabButton("DemosTab", "DEMOS", -145, *screen.demoTab);
    tabButton("ShowcasesTab", "SHOWCASES", 145, *screen.showcaseTab);
    // The entry template: its name at "Bottom/Name_Text", its picture at "Preview/Preview_Image".
    GameObject& entry = Panel(root, "EntryTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 64},
                              Color{0.12f, 0.14f, 0.2f, 0.95f});
    auto* background = entry.GetComponent<engine::Image>();
    background->SetRaycastTarget(true);
    // The button sits on the template's root, so a click anywhere on the row counts, including on
    // the picture and the name.
    entry.AddComponent<engine::Button>().SetTargetGraphic(background);
    engine::RectTransform& preview =
        HudParts::Rect(entry, "Preview", {0, 0.5f}, {0, 0.5f}, {8, 0}, {48, 48});
    // The object names in this template are part of its interface. No component holds references
    // to the picture or the text, so renaming either breaks the lookup by path.
    engine::RectTransform& image = HudParts::Fill(preview.gameObject(), "Preview_Image");
    image.gameObject().AddComponent<engine::Image>().SetColor(kGold);
    engine::RectTransform& bottom =
        HudParts::Rect(entry, "Bottom", {0, 0.5f}, {0, 0.5f}, {70, 0}, {640, 56});
    Label(bottom.gameObject(), "Name_Text", {0, 0.5f}, {0, 0.5f}, {0, 0}, {640, 52}, 28,
          TextAnchor::MiddleLeft, true);
    // Inactive for the same reason as the selection entries: it is a pattern for copies and not a
    // row of its own.
    entry.SetActive(false);
    screen.entryPrefab = entry;
    // The frame-rate readout, while the kit's settings enable it.
    GameObject& fps = Panel(root, "FPS", {1, 1}, {1, 1}, {-16, -16}, {150, 64});
    auto& readout = fps.AddComponent<VOXA::FPSText>();
    readout.fpsText = Label(fps, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 60}, 20,
                            TextAnchor::MiddleCenter, true);
    // The toggler is on the root and not on the panel it controls, so it keeps running while the
    // panel is hidden.
    root.AddComponent<VOXA::FPSReaderToggler>().panel = fps;
    engine::Text& hint =
        Label(root, "Hint", {0.5f, 0}, {0.5f, 0}, {0, 16}, {900, 36}, 20, TextAnchor::MiddleCenter);
    hint.SetText("Enter opens, Escape goes back, Q and E change the tab");
    hint.SetColor(kDim);
}

// The list holds the tracks to choose from, and the panel shows the details of one. Both are only
// laid out here; the texts stay empty until the screen fills them.
void TrackSelect(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::TrackSelectScreen>();
    Title(root, "CHOOSE A TRACK");
    screen.scrollView = List(root, "Tracks", {0, 0.5f}, {330, 0}, {560, 460});
    screen.entryPrefab = SelectionEntryTemplate(root, "EntryTemplate", 540);
    GameObject& panel = Panel(root, "Track", {1, 0.5f}, {1, 0.5f}, {-40, 0}, {560, 460});
    // A reference to the struct inside the screen, so the assignments below land in the component;
    // a copy would lose them.
    VOXA::TrackDefinitionUI& ui = screen.trackDefinitionUI;
    ui.nameText = Label(panel, "Name", {0.5f, 1}, {0.5f, 1}, {0, -16}, {520, 48}, 34,
                        TextAnchor::MiddleCenter, true);
    ui.countryText = Label(panel, "Country", {0.5f, 1}, {0.5f, 1}, {0, -66}, {520, 32}, 22,
                           TextAnchor::MiddleCenter);
    ui.descriptionText = Label(panel, "Description", {0.5f, 1}, {0.5f, 1}, {0, -110}, {520, 120},
                               20, TextAnchor::UpperLeft);
    // Length and best lap are anchored to the panel's lower corners, while the texts above hang
    // from its top edge.
    ui.lengthText =
        Label(panel, "Length", {0, 0}, {0, 0}, {20, 90}, {240, 32}, 22, TextAnchor::MiddleLeft);
    ui.bestLapText =
        Label(panel, "BestLap", {1, 0}, {1, 0}, {-20, 90}, {240, 32}, 22, TextAnchor::MiddleRight);
    screen.selectButton = MakeButton(panel, "Select", "SELECT", {0.5f, 0}, {0, 40}, {240, 56});
    // Added last, so the button is drawn over the list and the panel.
    BackButton(root);
}

void VehicleSelect(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::VehicleSelectScreen>();
    Title(root, "CHOOSE A BIKE");
    // The vehicle and colour lists share one rectangle, so they are meant to be seen one at a
    // time. Nothing here hides either of them.
    screen.vehicleScrollView = List(root, "Vehicles", {0, 0.5f}, {230, 0}, {380, 500});
    screen.colorScrollView = List(root, "Colours", {0, 0.5f}, {230, 0}, {380, 500});
    screen.entryPrefab = SelectionEntryTemplate(root, "EntryTemplate", 360);
    // Colours get a template of their own, separate from the vehicles', though both are built
    // alike.
    screen.colorEntryPrefab = SelectionEntryTemplate(root, "ColourTemplate", 360);
    // The showroom stands in the middle; the panel keeps to the right.
    GameObject& panel = Panel(root, "Vehicle", {1, 0.5f}, {1, 0.5f}, {-30, 0}, {360, 500});
    VOXA::VehicleCatalogueUI& ui = screen.vehicleDefinitionUI;
    ui.nameText = Label(panel, "Name", {0.5f, 1}, {0.5f, 1}, {0, -14}, {340, 44}, 30,
                        TextAnchor::MiddleCenter, true);
    ui.manufacturerText = Label(panel, "Maker", {0.5f, 1}, {0.5f, 1}, {0, -58}, {340, 28}, 20,
                                TextAnchor::MiddleCenter);
    ui.classText = Label(panel, "Class", {0.5f, 1}, {0.5f, 1}, {0, -88}, {340, 28}, 20,
                         TextAnchor::MiddleCenter);
    ui.descriptionText = Label(panel, "Description", {0.5f, 1}, {0.5f, 1}, {0, -124}, {330, 90}, 18,
                               TextAnchor::UpperLeft);
    // Pairs a caption with the gauge member it fills. The member is a Ref to the base type Gauge,
    // while Bar makes a DigitalGauge.
    struct Stat {
        const char* name;
        engine::Ref<VOXA::Gauge> VOXA::VehicleCatalogueUI::*field;
    };
    const Stat stats[] = {{"SPEED", &VOXA::VehicleCatalogueUI::speedStat},
                          {"ACCELERATION", &VOXA::VehicleCatalogueUI::accelerationStat},
                          {"BRAKES", &VOXA::VehicleCatalogueUI::brakeStat},
                          {"HANDLING", &VOXA::VehicleCatalogueUI::handlingStat}};
    // Rows go down from 190 in steps of 34, to 156, 122 and 88. The select button spans 36 to 88,
    // so the last row rests on its top edge and a fifth, at 54, would overlap it.
    float y = 190.0f;
    for (const Stat& stat : stats) {
        Label(panel, std::string(stat.name) + "Label", {0, 0}, {0, 0}, {16, y}, {150, 24}, 16,
              TextAnchor::MiddleLeft)
            .SetText(stat.name);
        VOXA::DigitalGauge& gauge = Bar(panel, stat.name, {0, 0}, {170, y + 4}, {170, 14}, kGold);
        // The catalogue's stats run from 0 to 10.
        gauge.minMaxValue = {0.0f, 10.0f};
        ui.*stat.field = gauge;
        y -= 34.0f;
    }
    screen.selectButton = MakeButton(panel, "Select", "SELECT", {0.5f, 0}, {0, 36}, {220, 52});
    BackButton(root);
}

// One option row serves as the template for the settings list; the session prepared here reaches
// KitDemo through onSessionStarted.
void RaceSettings(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::RaceSettingsScreen>();
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.03f, 0.04f, 0.07f, 0.85f});
    Title(root, "QUICK RACE");
    screen.scrollView = List(root, "Settings", {0.5f, 0.5f}, {0, 10}, {720, 540});
    // OptionEntry returns the component, so the object has to be fetched from it to switch it off
    // and to hand it over as the prefab.
    auto& entry = OptionEntry<VOXA::RaceSettingsEntryUI>(root, "EntryTemplate", 700);
    entry.gameObject().SetActive(false);
    screen.entryPrefab = entry.gameObject();
    screen.startButton = MakeButton(root, "Start", "START", {1, 0}, {-130, 50}, {220, 60}, 28);
    screen.showModalWindow = false;
    BackButton(root);
}

// Loads its events while the screen is being built, so the definitions are in place before the
// list has to show them.
void RaceEvents(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::RaceEventScreen>();
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.03f, 0.04f, 0.07f, 0.85f});
    Title(root, "RACE EVENTS");
    for (const char* path : {"VOXA/Sessions/Campaign.json", "VOXA/Sessions/KnockOut.json"}) {
        // A session that fails to load gives null and is left out; the screen then lists fewer
        // events, in the order of the paths.
        if (auto event = VOXA::KitAssets::Load<VOXA::RaceSession>(path)) {
            screen.eventDefinitions.push_back(event);
        }
    }
    screen.scrollView = List(root, "Events", {0.5f, 0.5f}, {0, -10}, {760, 500});
    GameObject& entry = Panel(root, "EntryTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 110},
                              Color{0.12f, 0.14f, 0.2f, 0.95f});
    auto* background = entry.GetComponent<engine::Image>();
    background->SetRaycastTarget(true);
    entry.AddComponent<engine::Button>().SetTargetGraphic(background);
    // The entry component holds direct references to its parts, unlike the hub's template, whose
    // parts are found by name.
    auto& item = entry.AddComponent<VOXA::RaceEventEntry>();
    item.nameText = Label(entry, "Name", {0, 1}, {0, 1}, {20, -10}, {520, 44}, 30,
                          TextAnchor::MiddleLeft, true);
    item.descriptionText =
        Label(entry, "Description", {0, 0}, {0, 0}, {20, 10}, {560, 50}, 18, TextAnchor::UpperLeft);
    item.bestPositionText = Label(entry, "Best", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {140, 50}, 34,
                                  TextAnchor::MiddleRight, true);
    engine::RectTransform& trophy =
        HudParts::Rect(entry, "Trophy", {1, 0.5f}, {1, 0.5f}, {-170, 0}, {40, 40});
    item.trophy = trophy.gameObject().AddComponent<engine::Image>();
    engine::Text& lock = Label(entry, "Locked", {1, 1}, {1, 1}, {-20, -8}, {120, 28}, 18,
                               TextAnchor::MiddleRight, true);
    lock.SetText("LOCKED");
    // The whole label object is handed over, so the lock can be switched on and off without
    // touching its text.
    item.locked = lock.gameObject();
    entry.SetActive(false);
    screen.entryPrefab = entry;
    BackButton(root);
}

// Builds three pages and a strip of three tabs. The rows are placed here directly as finished
// entries, since the settings are known in advance and need no template or scroll view.
void Settings(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::SettingsScreen>();
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.03f, 0.04f, 0.07f, 0.85f});
    Title(root, "SETTINGS");
    engine::RectTransform& strip =
        HudParts::Rect(root, "Tabs", {0.5f, 1}, {0.5f, 1}, {0, -96}, {720, 56});
    strip.gameObject().AddComponent<VOXA::TabController>();
    // The layout group stacks whatever is put on the page in order of creation, so the positions
    // given to the rows do not matter.
    auto page = [&](const std::string& name) -> GameObject& {
        engine::RectTransform& area =
            HudParts::Rect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {720, 480});
        area.gameObject().AddComponent<engine::CanvasGroup>();
        area.gameObject().AddComponent<VOXA::Tab>();
        auto& layout = area.gameObject().AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 6.0f;
        layout.childForceExpandHeight = false;
        layout.childControlWidth = true;
        return area.gameObject();
    };
    GameObject& gameplay = page("GameplayPage");
    using Type = VOXA::GameplaySettingType;
    // The order here is the order on screen. Seven rows of 50 with gaps of 6 take 386 of the
    // page's 480 units; a ninth row would need 498 and run over.
    for (const Type type : {Type::SpeedUnit, Type::DistanceUnit, Type::Transmission,
                            Type::MobileInput, Type::Nameplate, Type::Vibration, Type::FPS}) {
        OptionEntry<VOXA::GameSettingsGamplayEntryUI>(gameplay, VOXA::GameplaySettingName(type),
                                                      700)
            .type = type;
    }
    GameObject& audio = page("AudioPage");
    for (const VOXA::AudioGroup group :
         {VOXA::AudioGroup::Master, VOXA::AudioGroup::Music, VOXA::AudioGroup::SFX}) {
        auto& entry = OptionEntry<VOXA::GameSettingsVolumeEntryUI>(
            audio, std::string(VOXA::kAudioGroupNames.Name(group)), 700);
        // Says which volume the row controls; the rest of the row is the same for all three
        // groups.
        entry.audioGroup = group;
        GameObject& row = entry.gameObject();
        // Centred on the value text, 700 * 0.22 = 154 units in from the right edge. At 18 below
        // the middle and 6 high, it spans 15 to 21 below, inside the row's lower half of 25.
        engine::RectTransform& bar =
            HudParts::Rect(row, "Slider", {1, 0.5f}, {0.5f, 0.5f}, {-700 * 0.22f, -18}, {180, 6});
        bar.gameObject().AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0.5f});
        auto& slider = bar.gameObject().AddComponent<engine::Slider>();
        engine::RectTransform& fill = HudParts::Fill(bar.gameObject(), "Fill");
        fill.gameObject().AddComponent<engine::Image>().SetColor(kGold);
        slider.SetFillRect(&fill);
        // The volume row gets a slider besides the previous and next buttons, so both refer to one
        // entry component.
        entry.slider = slider;
    }
    GameObject& profile = page("ProfilePage");
    auto& stats = profile.AddComponent<VOXA::PlayerStatsUI>();
    // Only the name is assigned on this page; the other texts and the gauge of PlayerStatsUI are
    // filled in on the separate profile screen.
    stats.profileDefinitionUI.nameText = Label(profile, "Name", {0.5f, 1}, {0.5f, 1}, {0, 0},
                                               {700, 48}, 30, TextAnchor::MiddleCenter, true);
    // Returns the button's object, unlike the hub's version, because the profile tab is also
    // stored in the screen.
    auto tabButton = [&](const std::string& name, const std::string& caption, float x,
                         GameObject& tabPage) -> GameObject& {
        engine::Button& button =
            MakeButton(strip.gameObject(), name, caption, {0.5f, 0.5f}, {x, 0}, {230, 52});
        auto& tab = button.gameObject().AddComponent<VOXA::TabButton>();
        // Works because page puts a Tab on every page object; a page made in another way would
        // leave this reference empty.
        tab.tab = tabPage.GetComponent<VOXA::Tab>();
        tab.targetGraphic = button.gameObject().GetComponent<engine::Image>();
        tab.selectedColor = Color{0.75f, 0.18f, 0.12f, 1.0f};
        tab.deselectedColor = Color{0.05f, 0.06f, 0.09f, 0.62f};
        return button.gameObject();
    };
    // Tabs 230 wide and 240 apart leave gaps of 10 and reach 355 to each side, just inside the
    // strip's 360.
    tabButton("GameplayTab", "GAMEPLAY", -240, gameplay);
    tabButton("AudioTab", "AUDIO", 0, audio);
    screen.profileButton = tabButton("ProfileTab", "PROFILE", 240, profile);
    BackButton(root);
}

// Everything is placed from the centre: currency and experience texts above, the gauge below them
// and the continue button at the bottom of the card.
void Rewards(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::RaceRewardsScreen>();
    screen.fadeDuration = 0.3f;
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 420});
    Title(root, "REWARDS");
    screen.currencyText = Label(root, "Currency", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {600, 56},
                                40, TextAnchor::MiddleCenter, true);
    screen.xpText = Label(root, "XP", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {600, 44}, 30,
                          TextAnchor::MiddleCenter);
    // XPWidget returns the gauge component already linked to its bar and texts, so a single
    // reference is enough for the screen.
    screen.xpGauge = XPWidget(root, {0, -40});
    screen.continueButton =
        MakeButton(root, "Continue", "CONTINUE", {0.5f, 0.5f}, {0, -150}, {260, 60}, 26);
    BackButton(root);
}

// The screen component needs no references from here. The actions come from SharedButton
// components, each told by its type what its button does.
void Pause(GameObject& root) {
    ScreenCanvas(root);
    auto& screen = root.AddComponent<VOXA::PauseScreen>();
    (void)screen;
    Panel(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.0f, 0.0f, 0.0f, 0.6f});
    Label(root, "Paused", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {600, 80}, 64,
          TextAnchor::MiddleCenter, true)
        .SetText("PAUSED");
    auto& replay = root.AddComponent<VOXA::SharedButton>();
    replay.type = VOXA::SharedButton::ButtonType::WatchReplay;
    replay.button =
        MakeButton(root, "WatchReplay", "WATCH REPLAY", {0.5f, 0.5f}, {0, -50}, {280, 56});
    // The root already carries the SharedButton for the replay, so the one for quitting gets a
    // child object of its own. The visible button is still a child of the root.
    GameObject& quitHolder = GameObject::CreateChild(root, "Quit");
    auto& quit = quitHolder.AddComponent<VOXA::SharedButton>();
    quit.type = VOXA::SharedButton::ButtonType::QuitApplication;
    quit.button = MakeButton(root, "QuitButton", "QUIT", {0.5f, 0.5f}, {0, -120}, {280, 56});
    BackButton(root);
}

// Uses the plain UIScreen, since the page only shows values; PlayerStatsUI holds the references to
// the texts and the gauge.
void Profile(GameObject& root) {
    ScreenCanvas(root);
    root.AddComponent<VOXA::UIScreen>();
    Panel(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {720, 520});
    Title(root, "PROFILE");
    auto& stats = root.AddComponent<VOXA::PlayerStatsUI>();
    stats.profileDefinitionUI.nameText = Label(root, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200},
                                               {680, 52}, 36, TextAnchor::MiddleCenter, true);
    stats.currencyText = Label(root, "Currency", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {680, 40},
                               28, TextAnchor::MiddleCenter);
    stats.xpGauge = XPWidget(root, {0, 60});
    // Pairs a caption with the text member for its value, so a further statistic takes one more
    // line in the table.
    struct Row {
        const char* caption;
        engine::Ref<engine::Text> VOXA::PlayerStatsUI::*field;
    };
    const Row rows[] = {{"Wins", &VOXA::PlayerStatsUI::totalWinsText},
                        {"Races", &VOXA::PlayerStatsUI::totalRacesText},
                        {"Win ratio", &VOXA::PlayerStatsUI::winRatioText},
                        {"Distance", &VOXA::PlayerStatsUI::totalDistanceText}};
    // Rows start 30 below the centre and step by 44, ending at -162. The card reaches down to
    // -270, which leaves room for two more rows.
    float y = -30.0f;
    for (const Row& row : rows) {
        // Captions end 10 units left of the centre and values start 10 units right of it, so the
        // pairs line up along a gap of 20. The suffix keeps the two objects' names apart.
        Label(root, std::string(row.caption) + "Label", {0.5f, 0.5f}, {1, 0.5f}, {-10, y},
              {300, 36}, 24, TextAnchor::MiddleRight)
            .SetText(row.caption);
        stats.*row.field = Label(root, row.caption, {0.5f, 0.5f}, {0, 0.5f}, {10, y}, {300, 36}, 24,
                                 TextAnchor::MiddleLeft, true);
        y -= 44.0f;
    }
    BackButton(root);
}

// The yes/no window, over every kit screen.
void Modal(GameObject& root) {
    ScreenCanvas(root);
    // Replaces the order ScreenCanvas has just set, so it has to come after that call.
    root.GetComponent<engine::Canvas>()->SetSortingOrder(RaceScreens::kSortingOrder + 5);
    // The shade takes raycasts, which Panel turns off, so that clicks beside the window do not
    // reach the screen underneath.
    Panel(root, "Shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720},
          Color{0.0f, 0.0f, 0.0f, 0.55f})
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(true);
    // Created after the shade and therefore drawn over it, which also keeps its buttons within
    // reach of the pointer.
    GameObject& box = Panel(root, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 260},
                            Color{0.08f, 0.09f, 0.13f, 0.97f});
    auto& window = root.AddComponent<VOXA::ModalWindow>();
    window.headerText = Label(box, "Header", {0.5f, 1}, {0.5f, 1}, {0, -16}, {520, 50}, 34,
                              TextAnchor::MiddleCenter, true);
    window.contentText = Label(box, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {520, 80}, 24,
                               TextAnchor::MiddleCenter);
    // The buttons are 200 wide and centred on -120 and 120, which leaves 40 units between yes and
    // no.
    window.confirmButton = MakeButton(box, "Confirm", "Yes", {0.5f, 0}, {-120, 50}, {200, 56});
    window.declineButton = MakeButton(box, "Decline", "No", {0.5f, 0}, {120, 50}, {200, 56});
}

}  // namespace

// The path must be one that RegisterTemplates registers, as it is what the id's prefab refers to.
// Each call makes a new id, so KitDemo keeps one per screen and uses it throughout.
std::shared_ptr<VOXA::UIScreenID> MakeID(const char* templatePath) {
    auto id = std::make_shared<VOXA::UIScreenID>();
    const std::string path(templatePath);
    // The name is what follows the last slash: "A/B/Hub" gives "Hub". Without a slash, rfind
    // returns npos and adding 1 wraps to 0, so the whole path is the name.
    id->name = path.substr(path.rfind('/') + 1);
    id->screenPrefab = VOXA::PrefabReference(path);
    // Every id made here asks for the UI input mode when its screen opens, the replay's and the
    // modal window's included if they are made this way.
    id->onOpenInputMode = VOXA::InputMode::UI;
    return id;
}

// Registers the builder functions under their paths; the screens themselves are created later. A
// new screen needs a path constant, a builder and a line here, and KitDemo::Build calls this
// before it creates any screen.
void RegisterTemplates() {
    engine::Resources::RegisterTemplate(kModalWindow, Modal);
    engine::Resources::RegisterTemplate(kReplayScreen, Replay);
    engine::Resources::RegisterTemplate(kDemoHubScreen, DemoHub);
    engine::Resources::RegisterTemplate(kTrackSelectScreen, TrackSelect);
    engine::Resources::RegisterTemplate(kVehicleSelectScreen, VehicleSelect);
    engine::Resources::RegisterTemplate(kRaceSettingsScreen, RaceSettings);
    engine::Resources::RegisterTemplate(kSettingsScreen, Settings);
    engine::Resources::RegisterTemplate(kRaceEventScreen, RaceEvents);
    engine::Resources::RegisterTemplate(kRewardsScreen, Rewards);
    engine::Resources::RegisterTemplate(kPauseScreen, Pause);
    engine::Resources::RegisterTemplate(kProfileScreen, Profile);
}

}  // namespace game::KitScreens
