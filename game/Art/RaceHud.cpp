/*
 * Builds the race's heads-up display in code. RegisterTemplates puts the row, cell, marker and
 * arrow builders up under names, and Build lays a full-size "Hud" object under the given root and
 * calls one function per panel. Each of those makes its rects and labels, adds the kit component
 * that drives them, and hands the component its references. The boards, the progress bar and the
 * hints refer to their templates and sprites by name only, so registration has to come before
 * anything is made from them.
 */
#include "game/Art/RaceHud.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Art/HudParts.h"
#include "game/Art/MinimapView.h"
#include "game/Art/RearView.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DnfTimerUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/HoldInputUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileSteeringWheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileTiltSteer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileUIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceProgressBar.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReverseCameraUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SessionTimerUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"
#include "game/Scripts/Recommend/EntityBrakeUI.h"
#include "game/Scripts/Recommend/EntityNitroUI.h"
#include "game/Scripts/Recommend/EntityRecommendUI.h"
#include "game/Scripts/Recommend/RecommendArrow.h"
#include "game/Scripts/UI/NitrousButton.h"

namespace game::RaceHud {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using HudParts::Label;
using HudParts::Panel;

const Color kGold{1.0f, 0.85f, 0.2f, 1.0f};
// Used by the row templates and by the boards that hold them, so a change here resizes both
// together.
constexpr float kRowHeight = 30.0f;
constexpr float kLapRowHeight = 24.0f;
// Shared by the hint template and the turn signal; both count on the picture pointing down.
constexpr const char* kArrowSprite = "UI/HintArrow";

// A bar that fills from the left, on a dark track.
VOXA::DigitalGauge& Bar(GameObject& parent, const std::string& name, const Vector2& position,
                        const Vector2& size, const Color& colour) {
    // The position is measured from the parent's bottom left corner to the bar's own. The dark
    // track carries the gauge, and the coloured fill is a child stretched over it, so the track
    // stays visible where the fill ends.
    engine::RectTransform& track = HudParts::Rect(parent, name, {0, 0}, {0, 0}, position, size);
    track.gameObject().AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.45f});
    engine::RectTransform& fill = HudParts::Fill(track.gameObject(), "Fill");
    auto& image = fill.gameObject().AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    auto& gauge = track.gameObject().AddComponent<VOXA::DigitalGauge>();
    gauge.fillImage = image;
    // Set after the fill image is assigned, so the bar starts out empty instead of full.
    gauge.SetValue(0.0f);
    return gauge;
}

// A touch button feeding one input control while held.
GameObject& TouchButton(GameObject& parent, const std::string& name, const std::string& caption,
                        const Vector2& anchor, const Vector2& position, const Vector2& size,
                        const std::string& controlPath, float value = 1.0f) {
    // The anchor doubles as the pivot, so the position is the distance from a corner of the parent
    // to the same corner of the button. With anchor {1, 0} and position {-110, 250} the button's
    // right edge is 110 in from the right and its bottom edge 250 up.
    GameObject& panel =
        Panel(parent, name, anchor, anchor, position, size, Color{0.05f, 0.06f, 0.09f, 0.5f});
    // The image has to take raycasts, or touches would never reach the button component on this
    // object.
    panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto& button = panel.AddComponent<VOXA::OnScreenButton>();
    button.controlPath = controlPath;
    button.value = value;
    Label(panel, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, 30, TextAnchor::MiddleCenter,
          true)
        .SetText(caption);
    return panel;
}

// The widths are chosen to fit the board: 34 + 170 + 86 is 290, and two gaps of 4 (the cell
// spacing in Board) make 298 of the 300 units in a row. A wider column has to take its space from
// another.
std::shared_ptr<VOXA::RaceBoardLayout> MiniLayout() {
    auto layout = std::make_shared<VOXA::RaceBoardLayout>();
    layout->title = "STANDINGS";
    const auto column = [](VOXA::RaceBoardCellValue value, float width, int alignment) {
        VOXA::BoardItem item;
        item.cellValue = value;
        item.preferredWidth = width;
        item.preferredHeight = kRowHeight;
        item.alignment = alignment;
        return item;
    };
    // Middle left 3, middle right 5 (the text anchors' order).
    layout->items = {column(VOXA::RaceBoardCellValue::Position, 34.0f, 5),
                     column(VOXA::RaceBoardCellValue::ProfileName, 170.0f, 3),
                     column(VOXA::RaceBoardCellValue::TimeGap, 86.0f, 5)};
    // A copy of the list, so a column changed in one after this line does not change in the other.
    layout->miniItems = layout->items;
    return layout;
}

// The background ignores raycasts, so a row never swallows a touch meant for a control.
void BoardRow(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({300.0f, kRowHeight});
    auto& background = root.AddComponent<engine::Image>();
    background.SetRaycastTarget(false);
    root.AddComponent<VOXA::RaceBoardEntry>().backgroundImage = background;
}

// No alignment is set here, since it differs per column and is carried by MiniLayout's items.
void BoardCell(GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({80.0f, kRowHeight});
    auto& text = root.AddComponent<engine::Text>();
    text.SetFontSize(17);
    text.SetRaycastTarget(false);
}

// Two components share the panel: one is given the name, the other the position and lap labels.
// Each label hangs from its own corner. Along the bottom the lap label covers 16 to 166 and the
// lap time 194 to 364 of the 380 units, which leaves 28 between them.
void Card(GameObject& hud) {
    GameObject& info = Panel(hud, "Info", {0, 1}, {0, 1}, {18, -18}, {380, 86});
    engine::Text& name =
        Label(info, "Name", {0, 1}, {0, 1}, {16, -10}, {240, 36}, 26, TextAnchor::UpperLeft, true);
    auto& profile = info.AddComponent<VOXA::ProfileUI>();
    profile.profileDefinitionUI.nameText = name;
    profile.profileDefinitionUI.nameFormat = VOXA::NameDisplayMode::FirstName;

    auto& competitor = info.AddComponent<VOXA::CompetitorUI>();
    competitor.positionText = Label(info, "Position", {1, 1}, {1, 1}, {-16, -6}, {110, 44}, 36,
                                    TextAnchor::UpperRight, true);
    competitor.positionText->SetColor(kGold);
    competitor.lapText =
        Label(info, "Lap", {0, 0}, {0, 0}, {16, 8}, {150, 28}, 19, TextAnchor::LowerLeft);
    competitor.lapTimeText =
        Label(info, "LapTime", {1, 0}, {1, 0}, {-16, 8}, {170, 28}, 19, TextAnchor::LowerRight);
}

// Starts 112 down to clear the mirror and the reposition button, whose lower edges lie at 96 and
// 94. Its four row heights end at 232, and the lap panel begins at 250, so a taller board means
// moving LapHistory too.
void Board(GameObject& hud) {
    engine::RectTransform& area =
        HudParts::Rect(hud, "Board", {1, 1}, {1, 1}, {-18, -112}, {300, 4 * kRowHeight});
    auto& board = area.gameObject().AddComponent<VOXA::RaceBoard>();
    board.size = VOXA::BoardSize::Mini;
    board.items = VOXA::BoardSize::Mini;
    board.entryPrefab = VOXA::PrefabReference(kBoardRow);
    board.entryTextPrefab = VOXA::PrefabReference(kBoardCell);
    board.entryContainer = area.transform();
    board.layout = MiniLayout();
    board.rowSpacing = 2.0f;
    board.cellSpacing = 4.0f;
}

void ProgressBar(GameObject& hud) {
    engine::RectTransform& strip =
        HudParts::Rect(hud, "Progress", {0.5f, 1}, {0.5f, 1}, {0, -86}, {420, 8});
    strip.gameObject().AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.45f});
    auto& progress = strip.gameObject().AddComponent<VOXA::RaceProgressBar>();
    // The strip drawn as the track is also the rect the component measures along, so the two
    // cannot drift apart.
    progress.bar = strip;
    progress.marker = VOXA::PrefabReference(std::string(kProgressMarker));
    progress.playerColor = kGold;
}

void ProgressMarker(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({14.0f, 14.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(HudParts::kPanelSprite, {32.0f, 32.0f});
    image.SetType(engine::Image::Type::Sliced);
    image.SetRaycastTarget(false);
}

// The labels are created without text and are handed to the vehicle component, which owns what
// they say from then on.
void Dashboard(GameObject& hud) {
    GameObject& gauge = Panel(hud, "Speed", {1, 0}, {1, 0}, {-18, 18}, {230, 112});
    auto& vehicle = gauge.AddComponent<VOXA::VehicleUI>();
    vehicle.speedText = Label(gauge, "Value", {0, 0.5f}, {0, 0.5f}, {10, 12}, {136, 80}, 60,
                              TextAnchor::MiddleRight, true);
    vehicle.speedUnitText =
        Label(gauge, "Unit", {1, 0.5f}, {1, 0.5f}, {-12, -4}, {66, 30}, 20, TextAnchor::MiddleLeft);
    vehicle.gearText = Label(gauge, "Gear", {1, 0.5f}, {1, 0.5f}, {-12, 26}, {66, 34}, 26,
                             TextAnchor::MiddleLeft, true);
    // The bars are inset evenly: 12 + 206 leaves 12 of the panel's 230 on the right. The nitro bar
    // covers heights 6 to 12 and this one starts at 16, so 4 units stay free between them.
    vehicle.tachometer = Bar(gauge, "TopSpeedShare", {12, 16}, {206, 8}, kGold);
    vehicle.nitroMeter = Bar(gauge, "Nitro", {12, 6}, {206, 6}, Color{0.3f, 0.75f, 1.0f, 1.0f});
}

// The nitro button in a holder of its own size, so that the nitro hint's arrow (made beside the
// button, under its parent) stands over it.
GameObject& NitroButton(GameObject& area) {
    // Sits 150 up, above the speed panel, whose top is at 18 + 112 = 130. The holder spans 200 to
    // 110 in from the right, and the button fills it exactly.
    engine::RectTransform& holder =
        HudParts::Rect(area, "NitroHolder", {1, 0}, {1, 0}, {-110, 150}, {90, 90});
    GameObject& nitro = TouchButton(holder.gameObject(), "Nitro", "N2O", {0.5f, 0.5f}, {0, 0},
                                    {90, 90}, "<Gamepad>/buttonSouth");
    // Eight units larger than the button, so a rim of 4 shows on each side.
    GameObject& ready = Panel(nitro, "Ready", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {98, 98},
                              Color{0.3f, 0.75f, 1.0f, 0.55f});
    // Behind the caption.
    ready.transform().SetSiblingIndex(0);
    nitro.AddComponent<engine::Button>();
    nitro.AddComponent<EntityNitroUI>();
    nitro.AddComponent<NitrousButton>().activeBorder = ready;
    // The holder is returned rather than the button: the hint's arrow is the button's sibling, so
    // switching the holder off hides both at once.
    return holder.gameObject();
}

// The three ways of steering are built side by side, each in a full-size object of its own, and
// the controller gets those objects so that it can switch whole sets. The throttle button goes
// back to Build through the reference.
void TouchControls(GameObject& hud, engine::Ref<GameObject>& throttle) {
    engine::RectTransform& area = HudParts::Fill(hud, "Touch");
    auto& controls = area.gameObject().AddComponent<VOXA::MobileUIController>();

    engine::RectTransform& touch = HudParts::Fill(area.gameObject(), "TouchSteer");
    // Both steering buttons feed the same axis and differ only in the value they send, -1 for left
    // and 1 for right.
    TouchButton(touch.gameObject(), "SteerLeft", "<", {0, 0}, {18, 100}, {120, 120},
                "<Gamepad>/leftStick/x", -1.0f);
    TouchButton(touch.gameObject(), "SteerRight", ">", {0, 0}, {152, 100}, {120, 120},
                "<Gamepad>/leftStick/x", 1.0f);
    controls.touchSteer = touch.gameObject();

    engine::RectTransform& wheelSet = HudParts::Fill(area.gameObject(), "WheelSteer");
    // Unlike the buttons, the wheel has its pivot in the middle, so it turns about its own centre.
    // That makes the position the centre as well: at {160, 190} with a size of 200 it covers 60 to
    // 260 across and 90 to 290 up.
    GameObject& wheelGraphic = Panel(wheelSet.gameObject(), "Wheel", {0, 0}, {0.5f, 0.5f},
                                     {160, 190}, {200, 200}, Color{0.05f, 0.06f, 0.09f, 0.5f});
    wheelGraphic.GetComponent<engine::Image>()->SetRaycastTarget(true);
    // A mark at the rim that moves with the wheel, as it is a child of it; without it a turned
    // wheel would be hard to tell from a straight one.
    Label(wheelGraphic, "Top", {0.5f, 1}, {0.5f, 1}, {0, -6}, {60, 40}, 30,
          TextAnchor::MiddleCenter, true)
        .SetText("|");
    auto& wheel = wheelGraphic.AddComponent<VOXA::MobileSteeringWheel>();
    wheel.rectTransform = wheelGraphic.GetComponent<engine::RectTransform>();
    controls.wheelSteer = wheelSet.gameObject();

    engine::RectTransform& tiltSet = HudParts::Fill(area.gameObject(), "TiltSteer");
    // There is nothing to draw here: the object exists so that tilt steering can be switched on
    // and off like the other two sets.
    tiltSet.gameObject().AddComponent<VOXA::MobileTiltSteer>();
    controls.tiltSteer = tiltSet.gameObject();

    // The pedals and nitro stand in a row from 150 up. Measured from the right edge, the brake
    // covers 520 to 390, the throttle 380 to 250 and the nitro holder 200 to 110, so a wider
    // button has to push its neighbour along.
    GameObject& brake = TouchButton(area.gameObject(), "Brake", "BRAKE", {1, 0}, {-390, 150},
                                    {130, 90}, "<Gamepad>/leftTrigger");
    brake.AddComponent<engine::Button>();
    brake.AddComponent<EntityBrakeUI>();
    throttle = TouchButton(area.gameObject(), "Throttle", "GAS", {1, 0}, {-250, 150}, {130, 130},
                           "<Gamepad>/rightTrigger");
    controls.nitrousButton = NitroButton(area.gameObject());

    // A group of its own, so both shift buttons come and go together. They clear what is under
    // them: up starts at 250 over the nitro holder's top at 240, down at 300 over the throttle's
    // top at 280.
    engine::RectTransform& gears = HudParts::Fill(area.gameObject(), "Gears");
    TouchButton(gears.gameObject(), "ShiftUp", "+", {1, 0}, {-110, 250}, {90, 60},
                "<Gamepad>/buttonEast");
    TouchButton(gears.gameObject(), "ShiftDown", "-", {1, 0}, {-210, 300}, {90, 60},
                "<Gamepad>/buttonWest");
    controls.manualButtons = gears.gameObject();

    TouchButton(area.gameObject(), "Reposition", "R", {1, 1}, {-112, -18}, {76, 76},
                "<Gamepad>/buttonNorth");
    // A child of the HUD and not of the touch area, so hiding the touch controls does not take the
    // dial away from a player who uses other input.
    GameObject& dial =
        Panel(hud, "RepositionDial", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {260, 40});
    auto& hold = dial.AddComponent<VOXA::RepositionInputUI>();
    hold.group = dial.AddComponent<engine::CanvasGroup>();
    hold.dial = Bar(dial, "Fill", {10, 10}, {240, 20}, kGold);
}

// A white triangle pointing down the picture, antialiased over a pixel; the arrow of the hints.
std::shared_ptr<engine::Sprite> ArrowSprite() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, false);
    texture->SetName("Hint Arrow");
    // Clamping keeps the opaque base row from bleeding round to the tip when the picture is
    // filtered at its edge.
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    const float half = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half moves the sample to the middle of the pixel, so the columns either side of
            // the centre get -0.5 and 0.5 and the arrow comes out symmetrical.
            const float px = static_cast<float>(x) + 0.5f - half;
            // At height py the triangle is py / 2 wide to each side, so py - 2|px| is positive
            // inside it and negative outside. That value grows by the square root of 5, about
            // 2.24, per pixel away from the slanted edge, and the factor 0.45 brings it back to
            // roughly one per pixel.
            const float py = static_cast<float>(y) + 0.5f;
            // The point at the bottom centre, the base along the top.
            const float inside = (py - std::abs(px) * 2.0f) * 0.45f;
            // Clamped before the cast, because a negative or too large float has no defined value
            // as a byte. In the top row (py 31.5) the first pixel gives 0.5 * 0.45 = 0.225 and an
            // alpha of 57, the second 2.5 * 0.45 = 1.125 and so a full 255.
            const auto alpha = static_cast<std::uint8_t>(std::clamp(inside, 0.0f, 1.0f) * 255.0f);
            texture->SetPixel(x, y, engine::Color32{255, 255, 255, alpha});
        }
    }
    // Pixels set above reach the drawn texture only with this call.
    texture->Apply();
    return engine::Sprite::Create(texture);
}

// The hints' arrow: over the middle of the control it is made under, pointing down at it.
void RecommendArrow(GameObject& root) {
    // Anchored to the top centre of whatever it is made under and standing on its own bottom edge,
    // so it needs no knowledge of the control's size. Over the 90-unit nitro holder it covers 96
    // to 150 from the holder's bottom.
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({54.0f, 54.0f});
    rect.SetAnchoredPosition({0.0f, 6.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(kArrowSprite);
    image.SetColor(kGold);
    image.SetRaycastTarget(false);
}

// The turn signal (bottom centre): an arrow pointing left, mirrored for a right-hander.
void Hints(GameObject& hud) {
    GameObject& signal = Panel(hud, "TurnSignal", {0.5f, 0}, {0.5f, 0}, {0, 30}, {110, 76});
    // Two nested objects on purpose: the signal gets this unturned outer one, while the quarter
    // turn is on the inner arrow. Mirroring the outer one across x swaps left and right. Mirroring
    // the arrow itself would change nothing, as the triangle is symmetrical about its own axis.
    engine::RectTransform& icon =
        HudParts::Rect(signal, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
    // The sprite points down; a quarter turn makes it point left.
    engine::RectTransform& arrow =
        HudParts::Rect(icon.gameObject(), "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
    // Turning by -90 about z takes down (0, -1) to left (-1, 0).
    arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    auto& image = arrow.gameObject().AddComponent<engine::Image>();
    image.SetSprite(kArrowSprite);
    image.SetColor(kGold);
    image.SetRaycastTarget(false);
    // Added to the HUD and not to the panel, because the panel is switched off below and a
    // component on it would stop running and could not bring it back.
    auto& turn = hud.AddComponent<EntityRecommendUI>();
    turn.container = signal;
    turn.signalIcon = icon.transform();
    signal.SetActive(false);
}

// As wide as the viewport in LapHistory (284); the two have to be changed together.
void LapRow(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({284.0f, kLapRowHeight});
    auto& entry = root.AddComponent<VOXA::LapHistoryBoardEntry>();
    entry.lapText = Label(root, "Lap", {0, 0.5f}, {0, 0.5f}, {8, 0}, {60, kLapRowHeight}, 17,
                          TextAnchor::MiddleLeft);
    entry.timeText = Label(root, "Time", {1, 0.5f}, {1, 0.5f}, {-8, 0}, {150, kLapRowHeight}, 17,
                           TextAnchor::MiddleRight);
    Label(root, "Caption", {0, 0.5f}, {0, 0.5f}, {40, 0}, {80, kLapRowHeight}, 15,
          TextAnchor::MiddleLeft)
        .SetText("LAP");
}

// The followed racer's laps (top right, under the board): the track's record, then a line per
// lap ridden.
void LapHistory(GameObject& hud) {
    GameObject& panel = Panel(hud, "Laps", {1, 1}, {1, 1}, {-18, -250}, {300, 112});
    Label(panel, "Caption", {0, 1}, {0, 1}, {10, -4}, {120, 26}, 16, TextAnchor::MiddleLeft)
        .SetText("BEST LAP");
    auto& record = panel.AddComponent<VOXA::SessionTimerUI>();
    record.type = VOXA::SessionTimerType::PersonalBestLapTime;
    record.text = Label(panel, "Record", {1, 1}, {1, 1}, {-10, -4}, {160, 26}, 17,
                        TextAnchor::MiddleRight, true);
    record.text->SetColor(kGold);

    // Shows three rows at a time: it starts 32 down, just under the caption line that ends at 30,
    // and its 72 units end at 104 of the panel's 112.
    engine::RectTransform& viewport =
        HudParts::Rect(panel, "Viewport", {0, 1}, {0, 1}, {8, -32}, {284, 3 * kLapRowHeight});
    // Cuts off rows outside the viewport; without it a fourth lap would be drawn over whatever
    // lies below the panel.
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = HudParts::Fill(viewport.gameObject(), "Content");
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    auto& board = panel.AddComponent<VOXA::LapHistoryBoard>();
    board.entryPrefab = VOXA::PrefabReference(std::string(kLapRow));
    board.scrollView = scroll;
}

// The did-not-finish countdown (top centre), shown while the race core's timer runs; its holder
// stays active so that it hears the timer start.
void DnfTimer(GameObject& hud) {
    engine::RectTransform& holder = HudParts::Fill(hud, "DnfTimer");
    GameObject& panel = Panel(holder.gameObject(), "Countdown", {0.5f, 1}, {0.5f, 1}, {0, -236},
                              {260, 50}, Color{0.55f, 0.05f, 0.05f, 0.8f});
    Label(panel, "Caption", {0, 0.5f}, {0, 0.5f}, {14, 0}, {100, 40}, 22, TextAnchor::MiddleLeft,
          true)
        .SetText("DNF IN");
    // Sits on the holder and is given only the panel to show and hide.
    auto& dnf = holder.gameObject().AddComponent<VOXA::DnfTimerUI>();
    dnf.container = panel;
    dnf.text = Label(panel, "Time", {1, 0.5f}, {1, 0.5f}, {-14, 0}, {120, 40}, 26,
                     TextAnchor::MiddleRight, true);
}

// The rear-view mirror (top, left of the reposition button) in the views that want it.
void LookBack(GameObject& hud) {
    // Its right edge is 206 in from the right. The reposition button covers 188 to 112, so 18
    // units stay free between the two.
    GameObject& frame = Panel(hud, "RearView", {1, 1}, {1, 1}, {-206, -18}, {150, 78});
    engine::RectTransform& view =
        HudParts::Rect(frame, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 70});
    auto& image = view.gameObject().AddComponent<engine::RawImage>();
    image.SetTexture(RearView::kSprite);
    // The mirror shows what is behind as a mirror does: left and right swapped.
    image.SetUvRect({1.0f, 0.0f, -1.0f, 1.0f});
    image.SetRaycastTarget(false);
    auto& group = frame.AddComponent<engine::CanvasGroup>();
    // Hidden by alpha and not by switching the object off, as the component added below lives on
    // this same object and has to keep running to show it again.
    group.SetAlpha(0.0f);
    // A fully transparent group would still catch touches, so that is turned off as well.
    group.SetBlocksRaycasts(false);
    frame.AddComponent<VOXA::ReverseCameraUI>().canvasGroup = group;
}

void TargetScoreRow(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({300.0f, kRowHeight});
    auto& background = root.AddComponent<engine::Image>();
    background.SetRaycastTarget(false);
    auto& entry = root.AddComponent<VOXA::TargetScoreEntry>();
    // The row's background serves as the highlight, so no further graphic is laid over the text.
    entry.highlightGraphic = background;
    engine::RectTransform& icon =
        HudParts::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {6, 0}, {22, 22});
    entry.icon = icon.gameObject().AddComponent<engine::Image>();
    entry.icon->SetRaycastTarget(false);
    // Off until there is a picture to show, because an image without a sprite draws as a plain
    // filled square.
    entry.icon->SetEnabled(false);
    entry.nameText = Label(root, "Name", {0, 0.5f}, {0, 0.5f}, {34, 0}, {130, kRowHeight}, 17,
                           TextAnchor::MiddleLeft);
    entry.valueText = Label(root, "Value", {1, 0.5f}, {1, 0.5f}, {-8, 0}, {130, kRowHeight}, 17,
                            TextAnchor::MiddleRight);
}

// The board of sessions with target scores, made by the race screen in place of the standings:
// the racer's own result over a row per target.
void TargetBoard(GameObject& root) {
    // Anchor and pivot both sit in the top right corner, so the board grows left and down from the
    // point where its maker places it.
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({300.0f, 5 * kRowHeight});
    auto& board = root.AddComponent<VOXA::TargetScoreBoard>();
    GameObject& score = Panel(root, "Score", {0, 1}, {0, 1}, {0, 0}, {300, kRowHeight});
    board.scoreText = Label(score, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, kRowHeight},
                            19, TextAnchor::MiddleCenter, true);
    // The extra 2 under the score line matches the spacing between the rows, so the whole reads as
    // one list.
    engine::RectTransform& rows =
        HudParts::Rect(root, "Rows", {0, 1}, {0, 1}, {0, -kRowHeight - 2}, {300, 4 * kRowHeight});
    // The layout group stacks the rows as they are added, so the row template carries a size but
    // no position.
    auto& layout = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 2.0f;
    board.entryLayoutGroup = rows.transform();
    board.entryPrefab = VOXA::PrefabReference(std::string(kTargetRow));
}

}  // namespace

// Call it before Build. The template builders are handed over as functions, so what they refer to,
// such as the arrow sprite, only has to be registered by the time one of them runs.
void RegisterTemplates() {
    HudParts::RegisterSprites();
    engine::Resources::RegisterTemplate(kBoardRow, BoardRow);
    engine::Resources::RegisterTemplate(kBoardCell, BoardCell);
    engine::Resources::RegisterTemplate(kProgressMarker, ProgressMarker);
    engine::Resources::Register<engine::Sprite>(kArrowSprite, ArrowSprite);
    engine::Resources::RegisterTemplate(Recommend::kArrowTemplate, RecommendArrow);
    engine::Resources::RegisterTemplate(kLapRow, LapRow);
    engine::Resources::RegisterTemplate(kTargetRow, TargetScoreRow);
    engine::Resources::RegisterTemplate(kTargetBoard, TargetBoard);
    // Called for its effect, with the result dropped: the mirror in LookBack refers to this
    // picture by name.
    RearView::Texture();
}

// The order of the calls is also the drawing order, since later siblings are drawn over earlier
// ones; moving a line can put one panel on top of another. Returns the throttle button, which
// stays owned by the scene.
GameObject* Build(GameObject& root) {
    engine::RectTransform& area = HudParts::Fill(root, "Hud");
    GameObject& hud = area.gameObject();
    // Follows the race camera's racer.
    hud.AddComponent<VOXA::EntityUIControllerBasic>();
    Card(hud);
    Board(hud);
    ProgressBar(hud);
    Dashboard(hud);
    // Empty until TouchControls fills it, so that call has to come before the return.
    engine::Ref<GameObject> throttle;
    TouchControls(hud, throttle);
    Hints(hud);
    LapHistory(hud);
    DnfTimer(hud);
    LookBack(hud);
    MinimapView::BuildFrame(hud);
    return throttle.get();
}

}  // namespace game::RaceHud
