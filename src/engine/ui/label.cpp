/*
 * Keeps a text and its layout, and redoes the layout lazily. Setters merely mark the text stale;
 * measuring and painting go through Refresh, which rebuilds when the text or style has changed.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"

namespace Vorn {

void Label::SetText(std::string_view value) {
    // Without a term, the language listener leaves this text alone.
    term.clear();
    Show(value);
}

void Label::SetNumber(int64_t value) {
    SetText(fmt::format_int(value).c_str());
}

void Label::SetTerm(const Term& value) {
    term = value.name;
    Show(Translate(term));
    // The listener reads the current term, so one registration serves every later call.
    if (std::exchange(followsLanguage, true)) return;
    World::Get<Localization>().changed.Add(this, [this] {
        if (!term.empty()) Show(Translate(term));
    });
}

void Label::Show(std::string_view value) {
    if (text == value) return;
    text = value;
    stale = true;
}

void Label::Refresh() {
    // The style is a public field that can change without notice, hence the comparison.
    if (!std::exchange(stale, false) && style == layout.Style()) return;
    layout.SetText(text, style);
    preferredWidth = layout.PreferredWidth();
    // Forgets the cached height, as it belongs to the old text or style.
    lastMeasure.x = -1;
}

const TextLayout& Label::Fitted() {
    Refresh();
    layout.Fit(GetObject().Size());
    return layout;
}

float Label::PreferredWidth() {
    Refresh();
    return preferredWidth;
}

float Label::PreferredHeight(float width) {
    Refresh();
    if (width != lastMeasure.x) lastMeasure = {width, layout.PreferredHeight(width)};
    return lastMeasure.y;
}

void Label::Paint(Painter& painter) {
    if (!text.empty()) painter.DrawText(Fitted(), GetObject().LocalRect().Min());
}

}  // namespace Vorn
