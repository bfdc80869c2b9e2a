/*
 * Checks how a text with tags becomes plain characters, colours and lines, and how it shrinks to a
 * box. `SetText` takes the text and its style; `Fit` then gives it a box, after which lines, font
 * size and overflow can be read. Widths are measured with the same layout code instead of being
 * written down, so the cases do not hang on the metrics of one font.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    static float WidthOf(std::string_view text) {
        TextLayout measured;
        measured.SetText(text, {});
        return measured.PreferredWidth();
    }

    // The lines of the text, unshrunk, in a box that is exactly as wide as `widest`.
    std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
        // With `minScale = 1` the text may not shrink, so what is too wide has to break.
        layout.SetText(text, {.minScale = 1, .wrap = true});
        layout.Fit({WidthOf(widest), 1000});
        std::vector<std::string> lines;
        float baseline = -1;
        for (const auto& glyph : layout.Glyphs()) {
            // A change of baseline starts a new line. The initial -1 has to differ from the first
            // glyph's baseline, or `lines.back()` would be called on an empty vector.
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
            lines.back() += glyph.character == TextLayout::PICTURE ? "#" : Utf8::Encode({&glyph.character, 1});
        }
        return lines;
    }

    World world;
    TextLayout layout;
};

TEST_F(TextLayoutTest, OnlyWellFormedTagsAreTaken) {
    // A tag that is taken vanishes from the plain text, and a malformed one stays as typed:
    // `<#FF00000>` has seven digits. The byte 0xFF is not UTF-8 and becomes U+FFFD; the tab
    // becomes a space.
    const std::pair<const char*, const char*> cases[]{
        {"<#FF0000>a<color=#00ff00>b</color>c", "abc"},
        {"</color>a", "a"},
        {"1<sprite index=2>2", "12"},
        {"a < b <3", "a < b <3"},
        {"<#1> <#-12345> <#FF00000>", "<#1> <#-12345> <#FF00000>"},
        {"<sprite index=> <sprite index=99999999999>", "<sprite index=> <sprite index=99999999999>"},
        {"<#FF0000", "<#FF0000"},
        {"a\xFF\tb", "a\uFFFD b"},
    };
    for (const auto& [text, plain] : cases) {
        layout.SetText(text, {});
        EXPECT_EQ(layout.PlainText(), plain);
    }
}

TEST_F(TextLayoutTest, ClosingAColourReturnsToTheOneBefore) {
    // The closing tag ends only the green, so "d" is red again and not without a colour.
    layout.SetText("a<#FF0000>b<color=#00FF00>c</color>d", {});
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : layout.Glyphs()) colors.push_back(glyph.color);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0xFF0000)));
}

TEST_F(TextLayoutTest, ANameCannotInjectTags) {
    const std::string name = "<#FF0000><lt><sprite index=1></color>";
    layout.SetText(name, {.literal = true});
    EXPECT_EQ(layout.PlainText(), name);
    layout.SetText("<color=#00FF00>" + EscapeRichText(name) + "</color>", {});
    EXPECT_EQ(layout.PlainText(), name);
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    // The box is as wide as "one two", yet the line keeps its trailing space: that space does not
    // count against the width.
    EXPECT_THAT(Wrap("one two three", "one two"), ElementsAre("one two ", "three"));
    EXPECT_THAT(Wrap("a\n\nb", "wide"), ElementsAre("a\n", "\n", "b"));
    EXPECT_THAT(Wrap("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // "바꾸" would still fit on the first line, but a Korean word is not split between syllables
    // while there is a space to break at.
    EXPECT_THAT(Wrap("보석을 바꾸세요", "보석을 바꾸"), ElementsAre("보석을 ", "바꾸세요"));
    EXPECT_THAT(Wrap("pay 250<sprite index=2>", "pay 250"), ElementsAre("pay ", "250#"));
}

TEST_F(TextLayoutTest, ShrinksToFitAndOverflowsOnlyAtItsSmallest) {
    const float width = WidthOf("Legendary");
    layout.SetText("Legendary", {.size = 28, .minScale = 0.5f});

    layout.Fit({width, layout.PreferredHeight(width)});
    EXPECT_EQ(layout.FontSize(), 28);
    EXPECT_FALSE(layout.Overflows());

    layout.Fit({width * 0.7f, 100});
    // The shrunk text may fill 0.66 to 0.70 of the full width, so it is inside the box and wastes
    // little of it.
    EXPECT_NEAR(layout.Bounds().width, width * 0.68f, width * 0.02f);
    EXPECT_FALSE(layout.Overflows());

    // The first box would need size 28 * 0.4 = 11.2, below the smallest, 28 * 0.5 = 14. Empty and
    // negative boxes end at the same size.
    for (const Vec2 box : {Vec2{width * 0.4f, 100}, Vec2{width, 10}, Vec2{0}, Vec2{-5}}) {
        layout.Fit(box);
        EXPECT_EQ(layout.FontSize(), 14);
        EXPECT_TRUE(layout.Overflows());
    }
}

TEST_F(TextLayoutTest, AnEmptyTextFitsAnywhereAndHasACaret) {
    layout.SetText("", {.alignment = {1, 0.5f}, .wrap = true});
    layout.Fit({80, 0});
    EXPECT_FALSE(layout.Overflows());
    // The horizontal alignment of 1 puts the caret at the right edge of the box, 80.
    EXPECT_EQ(layout.PenAt(0).x, 80);
}

TEST_F(TextLayoutTest, SyllablesThatTheDisplayFaceLeavesBlankAreStillDrawn) {
    for (const char32_t syllable : std::u32string_view{U"가똠뷁힣"}) {
        const Pixels pixels = World::Get<Fonts>().Rasterise(syllable, 32, 0).pixels;
        EXPECT_GT(std::ranges::count(pixels.data, 255, &Pixels::Rgba::a), 20);
    }
}

TEST(Utf8, TruncatesByUtf16UnitsWithoutSplittingACharacter) {
    EXPECT_EQ(Utf8::Utf16Length("a한😀"), 4U);
    EXPECT_EQ(Utf8::Truncate("a한😀", 4), "a한😀");
    // The emoji takes two UTF-16 units, so a limit of 3 would cut it in half; it is dropped whole.
    // In the next case the accent would be parted from its "e", so both go.
    EXPECT_EQ(Utf8::Truncate("a한😀", 3), "a한");
    EXPECT_EQ(Utf8::Truncate("ae\u0301", 2), "a");
    EXPECT_EQ(Utf8::Truncate("abc", 0), "");
}

}  // namespace
}  // namespace Vorn
