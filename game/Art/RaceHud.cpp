#include "game/Art/RaceHud.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/HudParts.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/HoldInputUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileSteeringWheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileTiltSteer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileUIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceProgressBar.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"

namespace game::RaceHud {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using HudParts::Label;
using HudParts::Panel;

const Color kGold{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kRowHeight = 30.0f;

// A bar that fills from the left, on a dark track.
VOXA::DigitalGauge& Bar(GameObject& parent, const std::string& name, const Vector2& position,
                        const Vector2& size, const Color& colour) {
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
    gauge.SetValue(0.0f);
    return gauge;
}

// A touch button feeding one input control while held.
GameObject& TouchButton(GameObject& parent, const std::string& name, const std::string& caption,
                        const Vector2& anchor, const Vector2& position, const Vector2& size,
                        const std::string& controlPath, float value = 1.0f) {
    GameObject& panel =
        Panel(parent, name, anchor, anchor, position, size, Color{0.05f, 0.06f, 0.09f, 0.5f});
    panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto& button = panel.AddComponent<VOXA::OnScreenButton>();
    button.controlPath = controlPath;
    button.value = value;
    Label(panel, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, 30, TextAnchor::MiddleCenter,
          true)
        .SetText(caption);
    return panel;
}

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
    layout->miniItems = layout->items;
    return layout;
}

void BoardRow(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({300.0f, kRowHeight});
    auto& background = root.AddComponent<engine::Image>();
    background.SetRaycastTarget(false);
    root.AddComponent<VOXA::RaceBoardEntry>().backgroundImage = background;
}

void BoardCell(GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({80.0f, kRowHeight});
    auto& text = root.AddComponent<engine::Text>();
    text.SetFontSize(17);
    text.SetRaycastTarget(false);
}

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

void Dashboard(GameObject& hud) {
    GameObject& gauge = Panel(hud, "Speed", {1, 0}, {1, 0}, {-18, 18}, {230, 112});
    auto& vehicle = gauge.AddComponent<VOXA::VehicleUI>();
    vehicle.speedText = Label(gauge, "Value", {0, 0.5f}, {0, 0.5f}, {10, 12}, {136, 80}, 60,
                              TextAnchor::MiddleRight, true);
    vehicle.speedUnitText =
        Label(gauge, "Unit", {1, 0.5f}, {1, 0.5f}, {-12, -4}, {66, 30}, 20, TextAnchor::MiddleLeft);
    vehicle.gearText = Label(gauge, "Gear", {1, 0.5f}, {1, 0.5f}, {-12, 26}, {66, 34}, 26,
                             TextAnchor::MiddleLeft, true);
    vehicle.tachometer = Bar(gauge, "TopSpeedShare", {12, 16}, {206, 8}, kGold);
    vehicle.nitroMeter = Bar(gauge, "Nitro", {12, 6}, {206, 6}, Color{0.3f, 0.75f, 1.0f, 1.0f});
}

void TouchControls(GameObject& hud) {
    engine::RectTransform& area = HudParts::Fill(hud, "Touch");
    auto& controls = area.gameObject().AddComponent<VOXA::MobileUIController>();

    engine::RectTransform& touch = HudParts::Fill(area.gameObject(), "TouchSteer");
    TouchButton(touch.gameObject(), "SteerLeft", "<", {0, 0}, {18, 100}, {120, 120},
                "<Gamepad>/leftStick/x", -1.0f);
    TouchButton(touch.gameObject(), "SteerRight", ">", {0, 0}, {152, 100}, {120, 120},
                "<Gamepad>/leftStick/x", 1.0f);
    controls.touchSteer = touch.gameObject();

    engine::RectTransform& wheelSet = HudParts::Fill(area.gameObject(), "WheelSteer");
    GameObject& wheelGraphic = Panel(wheelSet.gameObject(), "Wheel", {0, 0}, {0.5f, 0.5f},
                                     {160, 190}, {200, 200}, Color{0.05f, 0.06f, 0.09f, 0.5f});
    wheelGraphic.GetComponent<engine::Image>()->SetRaycastTarget(true);
    Label(wheelGraphic, "Top", {0.5f, 1}, {0.5f, 1}, {0, -6}, {60, 40}, 30,
          TextAnchor::MiddleCenter, true)
        .SetText("|");
    auto& wheel = wheelGraphic.AddComponent<VOXA::MobileSteeringWheel>();
    wheel.rectTransform = wheelGraphic.GetComponent<engine::RectTransform>();
    controls.wheelSteer = wheelSet.gameObject();

    engine::RectTransform& tiltSet = HudParts::Fill(area.gameObject(), "TiltSteer");
    tiltSet.gameObject().AddComponent<VOXA::MobileTiltSteer>();
    controls.tiltSteer = tiltSet.gameObject();

    TouchButton(area.gameObject(), "Brake", "BRAKE", {1, 0}, {-390, 150}, {130, 90},
                "<Gamepad>/leftTrigger");
    TouchButton(area.gameObject(), "Throttle", "GAS", {1, 0}, {-250, 150}, {130, 130},
                "<Gamepad>/rightTrigger");
    controls.nitrousButton = TouchButton(area.gameObject(), "Nitro", "N2O", {1, 0}, {-110, 150},
                                         {90, 90}, "<Gamepad>/buttonSouth");

    engine::RectTransform& gears = HudParts::Fill(area.gameObject(), "Gears");
    TouchButton(gears.gameObject(), "ShiftUp", "+", {1, 0}, {-110, 250}, {90, 60},
                "<Gamepad>/buttonEast");
    TouchButton(gears.gameObject(), "ShiftDown", "-", {1, 0}, {-210, 300}, {90, 60},
                "<Gamepad>/buttonWest");
    controls.manualButtons = gears.gameObject();

    TouchButton(area.gameObject(), "Reposition", "R", {1, 1}, {-112, -18}, {76, 76},
                "<Gamepad>/buttonNorth");
    GameObject& dial =
        Panel(hud, "RepositionDial", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {260, 40});
    auto& hold = dial.AddComponent<VOXA::RepositionInputUI>();
    hold.group = dial.AddComponent<engine::CanvasGroup>();
    hold.dial = Bar(dial, "Fill", {10, 10}, {240, 20}, kGold);
}

}  // namespace

void RegisterTemplates() {
    HudParts::RegisterSprites();
    engine::Resources::RegisterTemplate(kBoardRow, BoardRow);
    engine::Resources::RegisterTemplate(kBoardCell, BoardCell);
    engine::Resources::RegisterTemplate(kProgressMarker, ProgressMarker);
}

void Build(GameObject& root) {
    engine::RectTransform& area = HudParts::Fill(root, "Hud");
    GameObject& hud = area.gameObject();
    // Follows the race camera's racer.
    hud.AddComponent<VOXA::EntityUIControllerBasic>();
    Card(hud);
    Board(hud);
    ProgressBar(hud);
    Dashboard(hud);
    TouchControls(hud);
}

}  // namespace game::RaceHud
