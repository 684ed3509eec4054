#pragma once
// A UI text in DejaVu Sans with the rich-text tags the game writes: <color=#RRGGBB[AA]> or a name,
// <size=N>, <size=N%>, <b>, <i>, <alpha=#AA>, and <sprite name="x"> drawn as a small icon of the
// sprite table. Word wrapping, alignment and a visible-character limit (typed-out speech) apply.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t);

    float fontSize() const { return fontSize_; }
    void SetFontSize(float s);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool enableWordWrapping() const { return wordWrap_; }
    void SetEnableWordWrapping(bool v);
    bool richText() const { return richText_; }
    void SetRichText(bool v);
    // Characters drawn from the start (sprites count as one); the rest stays laid out but unseen.
    int maxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int n) { maxVisible_ = n; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);

    // The text without tags; sprites read as one private-use character each.
    std::string GetParsedText() const;
    // Characters after parsing (sprites included), as counted for maxVisibleCharacters.
    int characterCount() const;

    // The size the text needs: unwrapped width, and height at the current width (wrapping on).
    float preferredWidth() const override;
    float preferredHeight() const override;
    glm::vec2 GetPreferredValues(float width) const;

    // The laid-out characters in the rectangle's local space (tests and hit checks read it).
    const TextLayout::Result& layout() const;

    void Draw(UiDrawContext& ctx) const override;

private:
    void Invalidate() {
        layoutValid_ = false;
        parsedValid_ = false;
    }
    const std::vector<RichChar>& parsed() const;

    std::string text_;
    float fontSize_ = 36.0f;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrap_ = true;
    bool richText_ = true;
    int maxVisible_ = 99999;
    float lineSpacing_ = 0.0f;

    mutable std::vector<RichChar> parsed_;
    mutable bool parsedValid_ = false;
    mutable TextLayout::Result layout_;
    mutable bool layoutValid_ = false;
    mutable glm::vec2 layoutSize_{-1.0f};
    mutable uint64_t layoutFontsVersion_ = 0;
};

}  // namespace engine
