#pragma once
// A graphic that shows a string in a named font: size, style, alignment, line spacing, wrap
// and overflow modes, optional rich text markup (see RichText.h) and an upper-casing option.
// runs() gives the styled pieces the renderer draws; plainText() the text as shown without
// markup. Until fonts are measured by the renderer, the preferred size comes from a simple
// estimate (half an em per character) that a font back end replaces with SetMeasure.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    // The size the runs take: unwrapped when wrapWidth <= 0, else wrapped to that width.
    using Measure = std::function<Vector2(const std::vector<TextRun>& runs, float lineSpacing,
                                          float wrapWidth)>;

    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich);
    // Shows every letter in upper case (the stored text keeps its case).
    bool upperCase() const { return upperCase_; }
    void SetUpperCase(bool upper);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool fit) { bestFit_ = fit; }
    int resizeTextMinSize() const { return bestFitMin_; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextSizes(int min, int max);

    void SetColor(const Color& color) override;

    // The styled pieces as shown (markup applied, upper-cased when asked).
    const std::vector<TextRun>& runs() const;
    std::string plainText() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    // Replaces the size estimate (a font back end); an empty function restores it.
    static void SetMeasure(Measure measure);
    static Vector2 EstimateSize(const std::vector<TextRun>& runs, float lineSpacing,
                                float wrapWidth);

private:
    void Invalidate() { parsed_ = false; }

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    bool upperCase_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace engine
