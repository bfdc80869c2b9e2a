/*
 * Turns a text with optional tags into positioned glyphs, in two stages. SetText parses the tags
 * away, measures glyphs in ems and marks where lines may end, none of which depends on the font
 * size. Fit then breaks lines at ever smaller sizes until the text fits or the smallest size is
 * reached, and Place gives the glyphs their pens in the box's units. Since advances are in ems,
 * each trial size only divides the box by it and breaks the lines anew.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <linebreak.h>

#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace Vorn {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float SLACK = 0.01f;  // Keeps a text that is given exactly its own size from being found too large.
constexpr std::string_view LESS_THAN_TAG = "<lt>";

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes a tag that consists of the opening, a number and '>'. With `digits` the number has to be exactly that long.
std::optional<int> TakeNumberTag(std::string_view& text, std::string_view opening, int base, int digits = 0) {
    // Works on a copy, so that a failed match leaves the text untouched for the next kind of tag
    // or for plain reading.
    std::string_view rest = text;
    if (!Take(rest, opening)) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number, base);
    // from_chars accepts a minus sign, and "<#-12345>" would otherwise pass as six digits.
    if (rest.starts_with('-') || (digits > 0 && end - rest.data() != digits)) return std::nullopt;
    rest.remove_prefix(end - rest.data());
    if (error != std::errc{} || !Take(rest, ">")) return std::nullopt;
    text = rest;
    return number;
}

bool TakeColorTag(std::string_view& text, std::vector<Color>& colors) {
    auto rgb = TakeNumberTag(text, "<#", 16, 6);
    if (!rgb) rgb = TakeNumberTag(text, "<color=#", 16, 6);
    if (rgb) {
        colors.push_back(Color::Hex(*rgb));
        return true;
    }
    if (!Take(text, "</color>")) return false;
    // Colors nest: closing one brings back the color around it. A closing tag too many is
    // swallowed without effect.
    if (!colors.empty()) colors.pop_back();
    return true;
}

Sprite InlineSprite(int index) {
    const auto& names = World::Get<SpriteLibrary>().inlineSprites;
    const auto found = names.find(index);
    return LoadSprite(found == names.end() ? fmt::format("<sprite index={}>", index) : found->second);
}

bool IsHangul(char32_t c) {
    return c >= U'가' && c <= U'힣';
}

// The longest that a 64-bit integer prints.
constexpr size_t NUMBER_GLYPHS = 20;

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\n';
}

}  // namespace

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    // "a<b" becomes "a<lt>b", which Parse reads back as a single '<'. Literal text must not go
    // through here, as it would show the tag.
    for (const char& c : text) escaped += c == '<' ? LESS_THAN_TAG : std::string_view{&c, 1};
    return escaped;
}

void TextLayout::SetText(std::string_view text, const TextStyle& textStyle) {
    style = textStyle;
    fittedBox.reset();
    Parse(text);
    // Without wrapping no glyph gets `breakAfter`, and BreakLines ends lines only at '\n'.
    if (style.wrap) FindBreaks();
}

void TextLayout::Parse(std::string_view text) {
    auto& fonts = World::Get<Fonts>();
    std::vector<Color> colors;
    glyphs.clear();
    // Room for any number from the first text on, so that a label whose count changes keeps the block it has.
    glyphs.reserve(std::max(glyphs.capacity(), NUMBER_GLYPHS));
    while (!text.empty()) {
        const bool tag = !style.literal && text.front() == '<';
        if (tag && TakeColorTag(text, colors)) continue;
        // A '<' that opens no known tag falls through to here and below, and is then shown like
        // any other character.
        if (const auto index = tag ? TakeNumberTag(text, "<sprite index=", 10) : std::nullopt) {
            glyphs.push_back({PICTURE, InlineSprite(*index), std::nullopt, INLINE_SPRITE_SIZE});
            continue;
        }
        char32_t c = tag && Take(text, LESS_THAN_TAG) ? U'<' : Utf8::Next(text);
        // Tabs, carriage returns and other control characters become spaces.
        if (c < U' ' && c != U'\n') c = U' ';
        glyphs.push_back({c, nullptr, colors.empty() ? std::nullopt : std::optional{colors.back()},
                          c == U'\n' ? 0 : fonts.Advance(c)});
    }
}

void TextLayout::FindBreaks() {
    if (glyphs.empty()) return;
    // A static initialiser runs once, so the library's tables are set up before the first use and
    // not again.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> characters;
    characters.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs) characters.push_back(glyph.character);
    std::vector<char> breaks(glyphs.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());

    // Looks at pairs of neighbours, so the last glyph never gets a break after it; BreakLines
    // closes the last line itself.
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        // Korean may break between any two syllables but reads far better broken at spaces, and an icon stays with its
        // number.
        const auto clings = [](char32_t c) { return IsHangul(c) || c == TextLayout::PICTURE; };
        // A blank is exempt on the left side only: the break after a space survives before Hangul
        // or a picture, while one between two syllables is dropped.
        const bool joined = !IsBlank(characters[i]) && (clings(characters[i]) || clings(characters[i + 1]));
        glyphs[i].breakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !joined;
    }
}

// The line's range keeps its trailing blanks, so they still get pens, but its width leaves them
// out, so they do not shift aligned text.
void TextLayout::AddLine(size_t begin, size_t end) {
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsBlank(glyphs[visibleEnd - 1].character)) --visibleEnd;
    float width = 0;
    for (size_t i = begin; i < visibleEnd; ++i) width += glyphs[i].advance;
    lines.push_back({begin, end, width});
}

// Greedy: fills a line until a glyph no longer fits, then returns to the last allowed break. With
// glyphs 1 em wide and a limit of 3, "ab cd" fails at 'c' and goes back to the break after the
// space, giving "ab " and "cd". "abcd" has no break to return to, so it is cut before 'd' and the
// result is true.
bool TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    bool splitWord = false;
    size_t begin = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size();) {
        const Glyph& glyph = glyphs[i];
        // Requiring `i > begin` gives each line at least one glyph, without which a limit narrower
        // than a glyph would loop forever. Blanks may hang over the edge.
        const bool tooLong =
            style.wrap && i > begin && !IsBlank(glyph.character) && width + glyph.advance > maxWidth + SLACK;
        if (tooLong || glyph.character == U'\n') {
            splitWord |= tooLong && lastBreak <= begin;
            i = !tooLong ? i + 1 : lastBreak > begin ? lastBreak : i;
            AddLine(std::exchange(begin, i), i);
            width = 0;
        } else {
            width += glyph.advance;
            ++i;
            if (glyph.breakAfter) lastBreak = i;
        }
    }
    // Added even when empty, so `lines` has at least one entry, which the maximum in Extent needs.
    AddLine(begin, glyphs.size());
    return splitWord;
}

Vec2 TextLayout::Extent() const {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * Fonts::LINE_HEIGHT};
}

// Rebuilds `lines` but not the pens, so what the last Fit placed stays valid.
float TextLayout::PreferredWidth() {
    BreakLines(UNLIMITED);
    return Extent().x * style.size;
}

float TextLayout::PreferredHeight(float width) {
    BreakLines(width / style.size);
    return Extent().y * style.size;
}

void TextLayout::Fit(Vec2 box) {
    constexpr float SHRINK_STEP = 0.95f;
    // Only SetText clears `fittedBox`, so fitting the same box again costs nothing.
    if (std::exchange(fittedBox, box) == box) return;

    const float smallest = style.size * style.minScale;
    // With size 28 and a least share of 0.55 it tries 28, 26.6, 25.27 and so on, down to 15.4
    // exactly. A split word also makes it shrink, but is accepted at the smallest size.
    for (fontSize = style.size;; fontSize = std::max(smallest, fontSize * SHRINK_STEP)) {
        const bool splitWord = BreakLines(box.x / fontSize);
        overflows = !glyphs.empty() && glm::any(glm::greaterThan(Extent(), box / fontSize + SLACK));
        if ((!overflows && !splitWord) || fontSize <= std::max(smallest, 1.0f)) break;
    }
    Place(box);
}

void TextLayout::Place(Vec2 box) {
    const Vec2 extent = Extent() * fontSize;
    // In a box 100 wide, a text 60 wide with alignment 0.5 starts at 20. A text larger than the
    // box gets a negative corner and spills over on both sides.
    const Vec2 corner = (box - extent) * style.alignment;
    bounds = Rect::FromCorners(corner, corner + extent);

    // At font size 50 the first baseline lies 46 below the top, and each further one 60 lower.
    float baseline = bounds.Max().y - Fonts::BASELINE * fontSize;
    for (const Line& line : lines) {
        // Each line is aligned by its own width. After the loops `endPen` stands behind the last
        // glyph, where PenAt takes it from.
        endPen = {(box.x - line.width * fontSize) * style.alignment.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            glyphs[i].pen = endPen;
            endPen.x += glyphs[i].advance * fontSize;
        }
        baseline -= Fonts::LINE_HEIGHT * fontSize;
    }
}

std::string TextLayout::PlainText() const {
    std::u32string plain;
    for (const Glyph& glyph : glyphs) {
        if (glyph.character != PICTURE) plain += glyph.character;
    }
    return Utf8::Encode(plain);
}

}  // namespace Vorn
