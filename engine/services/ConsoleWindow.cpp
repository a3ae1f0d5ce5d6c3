/*
 * Draws the developer console over the game and edits its command line from the keyboard. Awake
 * builds the canvas and leaves it closed; Update then applies each frame's keys to line_, and
 * Submit hands the line to DeveloperConsole, whose output Refresh copies back into the log text.
 * history_ and recalled_ let the arrow keys bring back earlier lines.
 */
#include "engine/services/ConsoleWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/services/DeveloperConsole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Above every game canvas.
constexpr int kSortingOrder = 1000;

RectTransform& Stretch(GameObject& object, Transform& parent, const Vector2& anchorMin,
                       const Vector2& anchorMax, const Vector2& offsetMin,
                       const Vector2& offsetMax) {
    object.transform().SetParent(&parent, false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

Text& Line(GameObject& parent, const char* name, const Vector2& anchorMin, const Vector2& anchorMax,
           const Vector2& offsetMin, const Vector2& offsetMax, TextAnchor alignment) {
    GameObject& object = GameObject::Create(name);
    Stretch(object, parent.transform(), anchorMin, anchorMax, offsetMin, offsetMax);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(18);
    text.SetAlignment(alignment);
    // Tags in a command or in the output show as plain characters instead of styling the text.
    text.SetSupportRichText(false);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void ConsoleWindow::Awake() {
    GameObject& canvasObject = GameObject::Create("ConsoleCanvas");
    canvasObject.transform().SetParent(&transform(), false);
    canvasObject.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    canvasObject.AddComponent<CanvasScaler>();

    GameObject& panel = GameObject::Create("ConsolePanel");
    Stretch(panel, canvasObject.transform(), {0, 0.55f}, {1, 1}, {0, 0}, {0, 0});
    auto& background = panel.AddComponent<Image>();
    background.SetColor(Color{0.02f, 0.02f, 0.04f, 0.82f});
    // The log keeps 40 units free at the bottom of the panel; the prompt fills 6 to 34 of them, so
    // the two never overlap.
    log_ = Line(panel, "Log", {0, 0}, {1, 1}, {12, 40}, {-12, -8}, TextAnchor::LowerLeft);
    prompt_ = Line(panel, "Prompt", {0, 0}, {1, 0}, {12, 6}, {-12, 34}, TextAnchor::MiddleLeft);
    panel_ = panel;
    // Comes after panel_ is set, since SetOpen hides the panel through it.
    SetOpen(false);
}

void ConsoleWindow::SetOpen(bool open) {
    // Compared before open_ is overwritten, so the listener hears of real changes only.
    const bool changed = open != open_;
    open_ = open;
    if (panel_) {
        panel_->SetActive(open);
    }
    Refresh();
    if (changed && openListener_) {
        openListener_(open);
    }
}

void ConsoleWindow::Update() {
    const auto* input = Engine::Instance().GetSystem<InputSystem>();
    const Keyboard* keyboard = input ? input->keyboard() : nullptr;
    if (keyboard == nullptr) {
        return;
    }
    if (keyboard->key(Key::Backquote).wasPressedThisFrame) {
        SetOpen(!open_);
        // The rest of the frame's input is dropped, so keys pressed along with the toggle do not
        // reach the command line.
        return;
    }
    if (!open_) {
        return;
    }
    // Text goes in before Enter is looked at, so characters typed in the same frame still belong
    // to the submitted command.
    Type(keyboard->text());
    if (keyboard->key(Key::Backspace).wasPressedThisFrame) {
        Erase();
    }
    if (keyboard->key(Key::UpArrow).wasPressedThisFrame) {
        Recall(1);
    } else if (keyboard->key(Key::DownArrow).wasPressedThisFrame) {
        Recall(-1);
    }
    if (keyboard->key(Key::Enter).wasPressedThisFrame ||
        keyboard->key(Key::NumpadEnter).wasPressedThisFrame) {
        Submit();
    }
    Refresh();
}

void ConsoleWindow::Type(const std::string& text) {
    for (const char c : text) {
        // The key that opens the window types its own character: not part of a command.
        if (c != '`' && c != '\n' && c != '\r') {
            line_.push_back(c);
        }
    }
}

void ConsoleWindow::Submit() {
    // An empty line or one of spaces only is dropped without reaching the console or the history.
    if (line_.find_first_not_of(' ') == std::string::npos) {
        line_.clear();
        return;
    }
    DeveloperConsole& console = DeveloperConsole::Instance();
    console.Print("> " + line_);
    console.Execute(line_);
    history_.push_back(line_);
    line_.clear();
    // The next Up starts from the newest line again.
    recalled_ = -1;
    Refresh();
}

void ConsoleWindow::Erase() {
    // Whole UTF-8 characters: continuation bytes go with their lead byte.
    while (!line_.empty()) {
        const auto byte = static_cast<unsigned char>(line_.back());
        line_.pop_back();
        // "é" is the bytes C3 A9: A9 masks to 80, so the loop goes on; C3 masks to C0, so it stops
        // with both removed.
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
}

void ConsoleWindow::Recall(int step) {
    if (history_.empty()) {
        return;
    }
    const int count = static_cast<int>(history_.size());
    // -1 means nothing is recalled. With three lines in history, Up gives 2, 1, 0, and one more Up
    // gives -1, which clears the line; Down from 2 gives 3, past the end, and clears it too.
    recalled_ = recalled_ < 0 ? (step > 0 ? count - 1 : -1) : recalled_ - step;
    if (recalled_ < 0 || recalled_ >= count) {
        recalled_ = -1;
        line_.clear();
        return;
    }
    // A copy, so editing the recalled line leaves the history as it was.
    line_ = history_[static_cast<std::size_t>(recalled_)];
}

void ConsoleWindow::Refresh() {
    // A closed window skips the text work; SetOpen calls this after setting open_, so the text is
    // current on opening.
    if (!open_) {
        return;
    }
    if (log_) {
        const auto& output = DeveloperConsole::Instance().output();
        // The sizes are unsigned: without the test, an output shorter than kShownLines would wrap
        // to a huge index and show nothing.
        const std::size_t first =
            output.size() > kShownLines ? output.size() - kShownLines : std::size_t{0};
        std::string shown;
        for (std::size_t i = first; i < output.size(); ++i) {
            shown += (shown.empty() ? "" : "\n") + output[i];
        }
        log_->SetText(std::move(shown));
    }
    if (prompt_) {
        prompt_->SetText("> " + line_ + "_");
    }
}

}  // namespace engine
