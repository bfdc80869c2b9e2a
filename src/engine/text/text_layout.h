#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Vorn {

struct TextStyle {
    float size = 28;
    // Text that does not fit shrinks, down to this share of its size.
    float minScale = 0.55f;
    Color color;
    float outline = 0;  // In ems, like the shadow. Above 0.13 it leaves gaps around dots.
    float shadow = 0;   // How far a second outline is dropped below the first.
    Color outlineColor = Color::Black();
    Vec2 alignment{0.5f};  // (0, 0) is the bottom left.
    bool wrap = false;
    // Rich text knows <#RRGGBB>, <color=#RRGGBB>, </color> and <sprite index=N>. Literal text is for names.
    bool literal = false;

    bool operator==(const TextStyle&) const = default;
};

// Makes a text read as itself inside rich text.
std::string EscapeRichText(std::string_view text);

// Breaks a text into lines and places its glyphs. It needs no graphics context.
class TextLayout {
public:
    static constexpr float INLINE_SPRITE_SIZE = 1.15f;  // In ems.
    static constexpr char32_t PICTURE = U'\uFFFC';      // The character of an inline sprite.

    struct Glyph {
        char32_t character;
        Sprite sprite;
        std::optional<Color> color;
        float advance;            // In ems.
        bool breakAfter = false;  // A line may end here.
        Vec2 pen{0};              // On the baseline, from the box's bottom left.
    };

    void SetText(std::string_view text, const TextStyle& textStyle);
    // Unshrunk: on lines that break only where the text says so, and on lines of that width.
    float PreferredWidth();
    float PreferredHeight(float width);

    // Places the glyphs in a box of that size.
    void Fit(Vec2 box);
    std::span<const Glyph> Glyphs() const { return glyphs; }
    const TextStyle& Style() const { return style; }
    float FontSize() const { return fontSize; }
    bool Overflows() const { return overflows; }
    Rect Bounds() const { return bounds; }
    // The pen before that glyph, or after the last.
    Vec2 PenAt(size_t index) const { return index < glyphs.size() ? glyphs[index].pen : endPen; }

    std::string PlainText() const;

private:
    struct Line {
        size_t begin, end;
        float width;  // In ems, without trailing blanks.
    };

    void Parse(std::string_view text);
    void FindBreaks();
    // Fills `lines`, and answers whether a word had to be split.
    bool BreakLines(float maxWidth);
    void AddLine(size_t begin, size_t end);
    Vec2 Extent() const;
    void Place(Vec2 box);

    TextStyle style;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::optional<Vec2> fittedBox;
    Rect bounds;
    Vec2 endPen{0};
    float fontSize = 0;
    bool overflows = false;
};

}  // namespace Vorn
