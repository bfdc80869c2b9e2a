#pragma once

#include "engine/render/painter.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout_group.h"

namespace Vorn {

// Text in its object's rectangle. It shrinks to fit, as far as its style allows.
class Label : public Graphic, public IMeasurable {
public:
    explicit Label(const TextStyle& style = {}) : style(style) {}

    TextStyle style;

    const std::string& Text() const { return text; }
    // Cheap when nothing changes, so it may be called in every frame.
    void SetText(std::string_view value);
    void SetNumber(int64_t value);
    // Shows the term's text, now and after a change of language.
    void SetTerm(const Term& value);

    // The text as it stands in the rectangle now.
    const TextLayout& Fitted();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;

private:
    void Show(std::string_view value);
    void Refresh();

    std::string text;
    std::string term;
    TextLayout layout;
    bool stale = true;
    bool followsLanguage = false;
    // Groups ask in every frame.
    float preferredWidth = 0;
    Vec2 lastMeasure{-1};
};

}  // namespace Vorn
