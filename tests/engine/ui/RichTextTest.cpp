// Rich text markup into styled runs, and what a text label shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/UiWorld.h"

namespace {

using engine::Color;
using engine::TextRun;
using engine::TextStyle;

// Checks how rich text markup is split into runs of one style each, and how a text label shows,
// upper-cases and measures its string. The parser test walks a table that pairs a source string
// with the runs it must give, comparing text, size, colour, weight, slant and sprite run by run.
// The label tests put a Text on a canvas, change its settings and read back the plain text, the
// runs and the preferred sizes without stepping the world.
struct ExpectedRun {
    // Not explicit, so a table row can write a run as a braced list and name just what the markup
    // changes. The default size has to stay equal to base.size in the test below, or the rows that
    // leave it out fail.
    ExpectedRun(std::string text, float size = 20.0f, Color color = Color::white, bool bold = false,
                bool italic = false, std::string sprite = {})
        : text(std::move(text)),
          size(size),
          color(color),
          bold(bold),
          italic(italic),
          sprite(std::move(sprite)) {}
    std::string text;
    float size;
    Color color;
    bool bold;
    bool italic;
    std::string sprite;
};

struct MarkupCase {
    const char* source;
    std::vector<ExpectedRun> runs;
};

TEST(RichText, MarkupBecomesStyledRuns) {
    // Hex 80 is 128, so the alpha is 128/255, about 0.502 and not exactly a half.
    const Color halfRed{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};
    // Relative sizes build on the enclosing size, not the base: 20 + 4 = 24, and -8 inside that
    // gives 16. A tag that is unknown or has a bad value stays in the text as letters, while a
    // closing tag with nothing to close vanishes and the text on both sides joins into one run.
    const MarkupCase cases[] = {
        {"plain", {{"plain"}}},
        {"a<b>b</b>c", {{"a"}, {"b", 20, Color::white, true}, {"c"}}},
        {"<size=30>big</size> small", {{"big", 30}, {" small"}}},
        {"<size=50%>half</size>", {{"half", 10}}},
        {"<size=+4>up<size=-8>down</size></size>", {{"up", 24}, {"down", 16}}},
        {"<size=12px>px</size>", {{"px", 12}}},
        {"<color=#FF000080>red</color>", {{"red", 20, halfRed}}},
        {"<color=blue>b</color><COLOR=\"red\">r</color>",
         {{"b", 20, Color::blue}, {"r", 20, Color::red}}},
        {"<b><i>both</i></b>", {{"both", 20, Color::white, true, true}}},
        {"<b>never closed", {{"never closed", 20, Color::white, true}}},
        {"stray</b> close", {{"stray close"}}},
        {"<unknown>x", {{"<unknown>x"}}},
        {"<size=abc>x", {{"<size=abc>x"}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x"}}},
        {"1 < 2 > 0", {{"1 < 2 > 0"}}},
        {"a<br>b", {{"a\nb"}}},
        {"Cash 100 <sprite=0>", {{"Cash 100 "}, {"", 20, Color::white, false, false, "0"}}},
        {"<sprite name=\"coin\">x", {{"", 20, Color::white, false, false, "coin"}, {"x"}}},
    };
    TextStyle base;
    base.size = 20.0f;
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.source);
        const std::vector<TextRun> runs = engine::ParseRichText(c.source, base);
        // Stops this test on a wrong count, since the loop indexes both lists with the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_FLOAT_EQ(runs[i].style.size, c.runs[i].size);
            EXPECT_EQ(runs[i].style.color, c.runs[i].color);
            EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
            EXPECT_EQ(runs[i].style.italic, c.runs[i].italic);
            EXPECT_EQ(runs[i].sprite, c.runs[i].sprite);
        }
    }
}

class TextTest : public testing_support::UiWorld {};

TEST_F(TextTest, LabelShowsPlainTextUpperCasedWhenAsked) {
    engine::Canvas& canvas = MakeCanvas();
    auto& text = MakeFill("label", canvas).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(18);
    text.SetColor(Color::yellow);
    text.SetText("Win <color=#00FF00FF>1,250</color> <b>cash</b>!");
    EXPECT_EQ(text.plainText(), "Win 1,250 cash!");
    // The runs are "Win ", "1,250", " ", "cash" and "!", so index 3 is the bold word.
    ASSERT_EQ(text.runs().size(), 5u);
    EXPECT_EQ(text.runs()[0].style.color, Color::yellow);
    EXPECT_EQ(text.runs()[1].style.color, Color::green);
    EXPECT_FLOAT_EQ(text.runs()[3].style.size, 18.0f);
    EXPECT_TRUE(text.runs()[3].style.bold);

    text.SetUpperCase(true);
    EXPECT_EQ(text.plainText(), "WIN 1,250 CASH!");
    // Upper-casing affects what is shown; the source string keeps its case and its tags.
    EXPECT_EQ(text.text(), "Win <color=#00FF00FF>1,250</color> <b>cash</b>!");

    text.SetUpperCase(false);
    // With rich text off the tags count as ordinary letters, so the shown text equals the source.
    text.SetSupportRichText(false);
    EXPECT_EQ(text.plainText(), text.text());
}

TEST_F(TextTest, EstimatedSizeWrapsAtTheRectWidth) {
    engine::Canvas& canvas = MakeCanvas();
    testing_support::RectSpec spec;
    spec.size = {100.0f, 40.0f};
    auto& text = MakeRect("label", canvas, spec).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetText("aaaa bbbb cccc");  // 14 characters of 10 units
    EXPECT_FLOAT_EQ(text.preferredWidth(), 140.0f);
    // Wrapped at 100: "aaaa bbbb" (90) then "cccc".
    EXPECT_FLOAT_EQ(text.preferredHeight(), 40.0f);
    // Without wrapping the 140 units stay on one line, and the height falls from two lines of 20
    // to one.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 20.0f);
}

}  // namespace
