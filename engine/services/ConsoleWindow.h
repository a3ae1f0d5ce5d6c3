#pragma once
// The developer console's window over the game: the backquote key (`) opens and closes it;
// while open, typed text goes to its command line, Enter runs the line, Backspace deletes, the
// up and down arrows walk the lines run before, and the console's last output lines show above.
// Put it on a persistent object; it builds its own canvas, drawn over everything else.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Text;

class ConsoleWindow : public Behaviour {
public:
    static constexpr int kShownLines = 12;

    bool isOpen() const { return open_; }
    void SetOpen(bool open);
    // Told when the window opens (true) or closes (false), so that the game can stop reading the
    // keys typed into it.
    void SetOpenListener(std::function<void(bool)> listener) {
        openListener_ = std::move(listener);
    }
    const std::string& line() const { return line_; }

    void Awake() override;
    void Update() override;

    // The typed text of one frame and its editing keys, as Update reads them from the keyboard
    // (tests feed them directly).
    void Type(const std::string& text);
    void Submit();
    void Erase();
    void Recall(int step);

private:
    void Refresh();

    Ref<GameObject> panel_;
    Ref<Text> log_;
    Ref<Text> prompt_;
    std::function<void(bool)> openListener_;
    bool open_ = false;
    std::string line_;
    std::vector<std::string> history_;
    int recalled_ = -1;
};

}  // namespace engine
