// Rich-text parsing with inline sprites, and what texts count and lay out.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// One row of the tag table: text is the markup given to the parser, plain is what must be left
// once the known tags are gone.
struct Case {
    const char* text;
    const char* plain;  // sprites as '#'
};

// Flattens parsed characters back into one UTF-8 string so that a whole parse is compared at once.
// Colour, size, boldness and sprite names are lost here, so the tests of those look at the
// RichChar fields instead.
std::string Plainish(const std::vector<RichChar>& cs) {
    std::string out;
    for (auto& c : cs) {
        if (c.isSprite()) out += '#';
        else AppendUtf8(out, c.codepoint);
    }
    return out;
}

TEST(RichTextTest, TagsAreTakenOutAndUnknownOnesStayAsText) {
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> <i>it</i>", "bold it"},
        {"ATK <color=orange>12</color>", "ATK 12"},
        {"<color=#f00>r</color><color=#FF000080>h</color>", "rh"},
        {"<size=50%>s</size><size=20>t</size>", "st"},
        {"<alpha=#00>gone</alpha>", "gone"},
        {"<sprite name=\"Coin\"> 150", "# 150"},
        {"<sprite name=Gem>x</sprite>", "#x"},
        {"a<u>b</u>", "a<u>b</u>"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nosuchcolour>x</color>", "<color=nosuchcolour>x"},
        {"open <b", "open <b"},
        {"<>", "<>"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Plainish(RichText::Parse(c.text, {})), c.plain) << c.text;
    // With the last argument false nothing is treated as a tag, so even a known one stays in the
    // text.
    EXPECT_EQ(Plainish(RichText::Parse("<b>x</b>", {}, false)), "<b>x</b>");
}

TEST(RichTextTest, StylesNestAndCloseInOrder) {
    RichTextStyle base;
    base.size = 40;
    base.color = {1, 1, 1, 1};
    const auto cs = RichText::Parse(
        "<color=#00ff00>g<color=red>r</color>g</color>w<size=50%><b>s<i>i</i></b></size>"
        "<alpha=#80>a</alpha><sprite name=\"UISprite\">",
        base);
    // One entry per visible character, in order: g, r, g, w, s, i, a, then the sprite. The indices
    // below rely on this, so a wrong count stops the test before they are used.
    ASSERT_EQ(cs.size(), 8u);
    EXPECT_EQ(cs[0].color, Color(0, 1, 0, 1));
    EXPECT_TRUE(cs[0].hasColor);
    EXPECT_EQ(cs[1].color, Color(1, 0, 0, 1));
    // Closing red goes back to the enclosing green, not to the base colour.
    EXPECT_EQ(cs[2].color, Color(0, 1, 0, 1));
    // Both colour tags are closed by the time w is read, so it no longer counts as having a colour
    // of its own.
    EXPECT_FALSE(cs[3].hasColor);
    // A percentage is taken of the base size: 50% of 40 is 20.
    EXPECT_FLOAT_EQ(cs[4].size, 20.0f);
    EXPECT_TRUE(cs[4].bold);
    EXPECT_FALSE(cs[4].italic);
    EXPECT_TRUE(cs[5].bold && cs[5].italic);
    EXPECT_FLOAT_EQ(cs[6].size, 40.0f);
    EXPECT_FALSE(cs[6].bold);
    // Hex 80 is 128 out of 255.
    EXPECT_NEAR(cs[6].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(cs[7].sprite, "UISprite");  // names keep their case
    EXPECT_FLOAT_EQ(cs[7].color.a, 1.0f);
    // Stray closing tags do nothing.
    EXPECT_EQ(Plainish(RichText::Parse("</b></color>x", base)), "x");
}

class TextTest : public hexpulse::test::UiFixture {};

TEST_F(TextTest, VisibleCharactersCountSpritesAsOne) {
    Canvas& c = MakeCanvas("Canvas");
    auto& t = Box("Label", c.transform(), {200, 400}, {300, 100}).AddComponent<Text>();
    t.SetText("<sprite name=\"Circle\"> <b>42</b>");
    // One sprite, one space and two digits; the bold tags add nothing.
    EXPECT_EQ(t.characterCount(), 4);
    // The three bytes are U+FFFC, the object replacement character, which holds the sprite's place
    // in the parsed text.
    EXPECT_EQ(t.GetParsedText(), "\xEF\xBF\xBC 42");
    t.SetRichText(false);
    // With rich text off the tags count too. The string is plain ASCII, so its byte size equals
    // its number of characters.
    EXPECT_EQ(t.characterCount(), static_cast<int>(t.text().size()));
}

TEST_F(TextTest, WrapsAtSpacesAndAligns) {
    Canvas& c = MakeCanvas("Canvas");
    auto& t = Box("Label", c.transform(), {200, 400}, {60, 300}).AddComponent<Text>();
    t.SetFontSize(20);
    t.SetText("aaa bbb ccc\nd");
    const auto& l = t.layout();
    EXPECT_EQ(l.lineCount, 4) << "three words wider than the box, then a forced break";
    // Each word starts its own line at the left edge of the box (rect x = -30).
    for (int idx : {0, 4, 8, 12}) {
        // Glyphs are found by their index in the text: 0, 4 and 8 begin the three words, and 12 is
        // the d after the line break at 11.
        const auto it =
            std::find_if(l.glyphs.begin(), l.glyphs.end(), [&](auto& g) { return g.index == idx; });
        ASSERT_NE(it, l.glyphs.end());
        EXPECT_FLOAT_EQ(it->rect.x, -30.0f) << idx;
    }
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(false);
    const auto& l2 = t.layout();
    // Without wrapping only the explicit line break is left to split the text.
    EXPECT_EQ(l2.lineCount, 2);
    EXPECT_GT(t.preferredWidth(), 60.0f);
    // Centred text spreads evenly about x 0, so the longest line starts half its width to the
    // left, beyond the box edge at -30.
    EXPECT_NEAR(l2.glyphs.front().rect.x, -t.preferredWidth() * 0.5f, 0.5f);
}

}  // namespace
