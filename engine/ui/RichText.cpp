/*
 * Turns markup into styled runs in one pass over the source. Parser gathers plain characters in
 * pending_ and offers each bracketed part to Tag, which either changes the style state or refuses,
 * leaving the characters as text. Sizes and colours are stacks, bold and italic are depth
 * counters, and Current combines them with the base style. Text has to be flushed before the style
 * changes, since a run takes the style in force at the time of the flush.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast matters: std::tolower is undefined for negative values, which a plain char
        // above 127 can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Unquote(std::string_view text) {
    text = Trim(text);
    // Only a matching pair is removed; the length test keeps a lone quote character from counting
    // as both ends.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<float> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12abc" stops early and gives none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The size a <size=...> value asks for, given the size in force.
std::optional<float> ParseSize(std::string_view value, float current) {
    value = Unquote(value);
    if (value.empty()) {
        return std::nullopt;
    }
    // Noted before the suffixes are cut, so "+4px" is still relative.
    const bool relative = value.front() == '+' || value.front() == '-';
    if (value.ends_with('%')) {
        const auto percent = ParseNumber(value.substr(0, value.size() - 1));
        // With 20 in force, "150%" gives 30, as does "1.5em" below.
        return percent ? std::optional<float>(current * *percent / 100.0f) : std::nullopt;
    }
    if (value.ends_with("em")) {
        const auto em = ParseNumber(value.substr(0, value.size() - 2));
        return em ? std::optional<float>(current * *em) : std::nullopt;
    }
    if (value.ends_with("px")) {
        value.remove_suffix(2);
    }
    const auto number = ParseNumber(value);
    if (!number) {
        return std::nullopt;
    }
    // The number keeps its own minus sign, so adding covers both directions: from 20, "-4" gives
    // 16, while "-30" falls below zero and is refused.
    const float size = relative ? current + *number : *number;
    return size >= 0.0f ? std::optional<float>(size) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) {}

    std::vector<TextRun> Run(std::string_view source) {
        std::size_t i = 0;
        while (i < source.size()) {
            if (source[i] == '<') {
                const std::size_t close = source.find('>', i + 1);
                const std::size_t reopen = source.find('<', i + 1);
                // A '<' that meets another '<' before any '>' is plain text. In "a < b <b>c" the
                // first bracket is shown and the second one opens the tag.
                if (close != std::string_view::npos &&
                    (reopen == std::string_view::npos || reopen > close)) {
                    if (Tag(source.substr(i + 1, close - i - 1))) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            pending_ += source[i];
            ++i;
        }
        Flush();
        // Moving the runs out leaves the parser spent, so each parse needs a new one.
        return std::move(runs_);
    }

private:
    TextStyle Current() const {
        TextStyle style = base_;
        if (!sizes_.empty()) {
            style.size = sizes_.back();
        }
        if (!colors_.empty()) {
            style.color = colors_.back();
        }
        // The base style is a floor: closing tags cannot switch off bold or italic that the base
        // already has.
        style.bold = base_.bold || bold_ > 0;
        style.italic = base_.italic || italic_ > 0;
        return style;
    }

    void Flush() {
        if (pending_.empty()) {
            return;
        }
        const TextStyle style = Current();
        // Tags that cancel out leave no seam: "a<b></b>b" flushes "a", then "b" in an equal style,
        // and ends as one run "ab". A sprite run never takes text, even in the same style.
        if (!runs_.empty() && !runs_.back().isSprite() && runs_.back().style == style) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, style, {}});
        }
        pending_.clear();
    }

    // Applies a recognised tag and says so; anything else is left to be shown as text.
    bool Tag(std::string_view body) {
        // The name ends at the first '=' or space: "size=20" splits into "size" and "20", while
        // "size =20" splits at the space and so counts as having no value.
        const std::size_t split = body.find_first_of("= ");
        const std::string name = Lower(Trim(body.substr(0, split)));
        const std::string_view value =
            split == std::string_view::npos ? std::string_view{} : body.substr(split + 1);
        const bool hasValue = split != std::string_view::npos && body[split] == '=';

        if (name == "b" || name == "i") {
            // Anything after the name, even a space, makes this plain text.
            if (split != std::string_view::npos) {
                return false;
            }
            Flush();
            ++(name == "b" ? bold_ : italic_);
            return true;
        }
        if (name == "/b" || name == "/i") {
            Flush();
            int& depth = name == "/b" ? bold_ : italic_;
            // Stops at zero, so a stray closing tag cannot cancel a later opening one.
            depth = depth > 0 ? depth - 1 : 0;
            return true;
        }
        if (name == "br") {
            // No flush is needed, as the style stays the same and the newline simply joins the
            // pending text.
            pending_ += '\n';
            return true;
        }
        if (name == "size" && hasValue) {
            // Relative sizes build on the innermost open one: two nested "+4" tags over 14 give
            // 18, then 22. The value is checked before anything is flushed or pushed, so a refused
            // tag changes no state.
            const auto size = ParseSize(value, Current().size);
            if (!size) {
                return false;
            }
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        if (name == "color" && hasValue) {
            const auto color = ParseHtmlColor(Unquote(value));
            if (!color) {
                return false;
            }
            Flush();
            colors_.push_back(*color);
            return true;
        }
        if (name == "/size" || name == "/color") {
            Flush();
            auto pop = [](auto& stack) {
                if (!stack.empty()) {
                    stack.pop_back();
                }
            };
            if (name == "/size") {
                pop(sizes_);
            } else {
                pop(colors_);
            }
            return true;
        }
        if (name == "sprite") {
            // The rest is taken from the body rather than from value, because SpriteName needs to
            // see whether it starts with '='.
            const std::string sprite = SpriteName(body.substr(name.size()));
            if (sprite.empty()) {
                return false;
            }
            Flush();
            // The sprite keeps the style in force around it, and text that follows starts a new
            // run.
            runs_.push_back({{}, Current(), sprite});
            return true;
        }
        return false;
    }

    // "=3", " name=\"coin\"", " index=2", "=\"atlas\" index=2" -> "3", "coin", "2", "2".
    static std::string SpriteName(std::string_view rest) {
        std::string found;
        std::string_view text = Trim(rest);
        if (text.starts_with('=')) {
            text.remove_prefix(1);
            const std::size_t space = text.find(' ');
            // The value after a leading '=' is only a first choice. For "=\"atlas\" index=2" found
            // is "atlas" here, and the loop then replaces it with "2".
            found = std::string(Unquote(text.substr(0, space)));
            text = space == std::string_view::npos ? std::string_view{} : text.substr(space);
        }
        // Takes one key=value pair per turn. A later name or index overrides an earlier one, other
        // keys are skipped, and a word without '=' ends the search.
        while (!(text = Trim(text)).empty()) {
            const std::size_t equals = text.find('=');
            if (equals == std::string_view::npos) {
                break;
            }
            const std::string key = Lower(Trim(text.substr(0, equals)));
            std::string_view after = text.substr(equals + 1);
            const std::size_t space = after.find(' ');
            const std::string_view value = Unquote(after.substr(0, space));
            if (key == "name" || key == "index") {
                found = std::string(value);
            }
            text = space == std::string_view::npos ? std::string_view{} : after.substr(space);
        }
        return found;
    }

    TextStyle base_;
    std::vector<TextRun> runs_;
    std::string pending_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base) {
    return Parser(base).Run(source);
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        text += run.text;
    }
    return text;
}

}  // namespace engine
