/*
 * Builds the cheat panel entirely in code. Small helpers make a box, a caption, a button and an
 * input field, each one resting on Box for its placement, and Build calls them to fill one root
 * object. Two tables, one for values and one for single presses, drive the rows, so a new cheat is
 * mostly a new table line. The toggle button, the input fields and the content object are stored
 * in the CheatTools component, and a click travels from a button through a guarding lambda to one
 * of that component's methods.
 */
#include "game/Scripts/Cheat/CheatToolsPanel.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Shared by the toggle button and the rows, so changing it also moves the content down and makes
// it taller.
constexpr float kRowHeight = 44.0f;
constexpr float kWidth = 460.0f;
const Color kBackground{0.05f, 0.05f, 0.08f, 0.9f};
const Color kField{0.18f, 0.18f, 0.22f, 1.0f};
const Color kButton{0.85f, 0.55f, 0.1f, 1.0f};

// A box of `size` whose top-left corner stands at `topLeft` from the parent's top-left.
engine::RectTransform& Box(GameObject& parent, const std::string& name, const Vector2& topLeft,
                           const Vector2& size) {
    GameObject& object = GameObject::Create(name);
    // Parented with false so that the new object keeps its local values instead of its world
    // placement.
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors sit on the parent's top-left corner, so the box keeps its size and offset when
    // the parent is resized.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    // Callers measure y downwards while the interface's y axis points up, hence the sign change: a
    // top-left of (12, 64) becomes an anchored position of (12, -64).
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rect;
}

// Lays a text over the whole of its parent's box; callers pass the parent's own size so that the
// alignment centres it there.
engine::Text& Caption(GameObject& parent, const std::string& text, const Vector2& size,
                      engine::TextAnchor alignment) {
    auto& rect = Box(parent, "Text", {0.0f, 0.0f}, size);
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(20);
    label.SetAlignment(alignment);
    // The label covers its parent, so it must not take the pointer events meant for the button or
    // field below.
    label.SetRaycastTarget(false);
    return label;
}

// The image is added before the button because it serves as the button's target graphic, the part
// tinted for each state.
engine::Button& MakeButton(GameObject& parent, const std::string& name, const std::string& text,
                           const Vector2& topLeft, const Vector2& size,
                           std::function<void()> onClick) {
    auto& rect = Box(parent, name, topLeft, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(kButton);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    Caption(rect.gameObject(), text, size, engine::TextAnchor::MiddleCenter);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

engine::InputField& MakeField(GameObject& parent, const std::string& name, const Vector2& topLeft,
                              const Vector2& size, engine::InputField::ContentType type,
                              const std::string& hint) {
    auto& rect = Box(parent, name, topLeft, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(kField);
    auto& field = rect.gameObject().AddComponent<engine::InputField>();
    field.SetTargetGraphic(&image);
    field.SetContentType(type);
    field.SetCharacterLimit(10);
    // Two captions share the same box: this empty one shows what is typed, and the second, fainter
    // one shows the hint. The field needs both references before it can switch between them.
    engine::Text& text = Caption(rect.gameObject(), "", size, engine::TextAnchor::MiddleCenter);
    engine::Text& placeholder =
        Caption(rect.gameObject(), hint, size, engine::TextAnchor::MiddleCenter);
    placeholder.SetColor({1.0f, 1.0f, 1.0f, 0.4f});
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

}  // namespace

// Each call creates another complete panel, as nothing here looks for an existing one.
CheatTools& CheatToolsPanel::Build() {
    GameObject& root = GameObject::Create("CheatTools");
    engine::DontDestroyOnLoad(root);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    CheatTools& tools = root.AddComponent<CheatTools>();
    // The listeners hold this reference rather than a plain pointer, so a click after the
    // component is gone finds null and does nothing.
    const engine::Ref<CheatTools> self(tools);
    // Turns a CheatTools method into a click listener. The inner lambda copies both the reference
    // and the method pointer, since it is called long after Build has returned.
    auto call = [self](void (CheatTools::*handler)()) {
        return [self, handler] {
            if (CheatTools* target = self.get()) {
                (target->*handler)();
            }
        };
    };

    // The references are filled in after AddComponent has returned, so code that CheatTools runs
    // while being added cannot rely on them yet.
    tools.btnCheat = MakeButton(root, "BtnCheat", "CHEATS", {12.0f, 12.0f}, {120.0f, kRowHeight},
                                call(&CheatTools::ChangeState))
                         .gameObject();

    using Type = engine::InputField::ContentType;
    // One line of the value table: the field and apply members are pointers to members, which let
    // a single loop store each input in its own CheatTools member and bind its own method.
    struct ValueRow {
        const char* name;
        const char* hint;
        Type type;
        engine::Ref<engine::InputField> CheatTools::*field;
        void (CheatTools::*apply)();
        const char* button;
    };
    const ValueRow rows[] = {
        {"Cash", "cash to add", Type::IntegerNumber, &CheatTools::cashInput, &CheatTools::AddCash,
         "ADD CASH"},
        {"Level", "campaign level", Type::IntegerNumber, &CheatTools::levelInput,
         &CheatTools::SetLevel, "SET LEVEL"},
        {"Tutorial", "tutorial step", Type::IntegerNumber, &CheatTools::tutorialInput,
         &CheatTools::SetLevelTutorial, "SET STEP"},
        {"TimeScale", "time scale", Type::DecimalNumber, &CheatTools::timeScaleInput,
         &CheatTools::SetTimeScale, "SET SPEED"},
    };
    struct PressRow {
        const char* name;
        const char* text;
        void (CheatTools::*press)();
    };
    const PressRow presses[] = {
        {"NextDay", "NEXT DAY", &CheatTools::NextDay},
        {"FinishRace", "FINISH RACE", &CheatTools::FinishRace},
        {"UnlockAllBike", "UNLOCK ALL BIKES", &CheatTools::UnlockAllBike},
    };

    const float gap = 8.0f;
    // Counted from the tables so that the background grows with them.
    const int lines = static_cast<int>(std::size(rows) + std::size(presses));
    // One gap on top, then a row and a gap for each line: with 4 value rows and 3 press rows this
    // is 8 + 7 * 52 = 372.
    const float height = gap + static_cast<float>(lines) * (kRowHeight + gap);
    auto& content = Box(root, "Content", {12.0f, 12.0f + kRowHeight + gap}, {kWidth, height});
    content.gameObject().AddComponent<engine::Image>().SetColor(kBackground);
    tools.content = content.gameObject();

    // Three gaps surround two equal columns: (460 - 24) / 2 = 218. The button column then starts
    // at 16 + 218 = 234 and ends at 452, which leaves the last gap of 8.
    const float half = (kWidth - 3.0f * gap) * 0.5f;
    float y = gap;
    for (const ValueRow& row : rows) {
        // The table's member pointer selects which CheatTools reference receives the new field.
        // The suffix is a std::string because two plain character pointers cannot be added.
        tools.*row.field = MakeField(content.gameObject(), row.name + std::string("Input"),
                                     {gap, y}, {half, kRowHeight}, row.type, row.hint);
        MakeButton(content.gameObject(), row.name + std::string("Button"), row.button,
                   {2.0f * gap + half, y}, {half, kRowHeight}, call(row.apply));
        y += kRowHeight + gap;
    }
    // The press rows continue from the y reached by the value rows: those used 8, 60, 112 and 164,
    // so these start at 216.
    for (const PressRow& row : presses) {
        MakeButton(content.gameObject(), row.name, row.text, {gap, y},
                   {kWidth - 2.0f * gap, kRowHeight}, call(row.press));
        y += kRowHeight + gap;
    }
    // Hidden here, once the rows exist; the toggle button stays visible because it is a child of
    // the root and not of the content.
    content.gameObject().SetActive(false);
    return tools;
}
