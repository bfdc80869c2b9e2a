/*
 * Edits a line or block of text and mirrors it in a label. While focused it listens to typed text,
 * keys and presses; edits end in Insert or Erase, which change the text, redraw through Show and
 * report the change. Text and cursor count code points, whereas the character limit counts UTF-16
 * units. A syllable still being composed is kept apart from the text until it is committed or the
 * field loses focus.
 */
#include "engine/ui/input_field.h"

#include "engine/text/utf8.h"

namespace Vorn {

void InputField::OnCreated() {
    label->style.literal = true;
    Show();
}

std::string InputField::Text() const {
    return Utf8::Encode(text);
}

void InputField::SetText(std::string_view value) {
    // The old text goes first, so the character limit is measured against an empty field.
    const bool hadText = !std::exchange(text, {}).empty();
    cursor = 0;
    Insert(value);
    // Insert reports added characters alone, so emptying a field has to be reported here.
    if (hadText && value.empty()) onChanged.Fire("");
}

void InputField::Focus() {
    if (focused) return;
    focused = true;
    cursor = text.size();
    // All three listeners hang on the focus lifetime, so that Blur can drop them together.
    World::Get<Input>().onText.Add(focus, [this](const TextEvent& event) { OnText(event); });
    World::Get<Input>().onKeyDown.Add(focus, [this](Key key) { OnKey(key); });
    World::Get<Pointer>().onPress.Add(focus, [this](Object* pressed) {
        if (pressed != &GetObject()) Blur();
    });
    Show();
}

void InputField::Blur() {
    // Cleared before anything fires, so a listener that calls Blur again returns here, and the
    // Show inside Insert already hides the caret.
    if (!std::exchange(focused, false)) return;
    focus.EndWork();
    World::Get<Input>().typingArea.reset();
    // The syllable that was being composed counts as typed: the player sees it when pressing OK.
    Insert(Utf8::Encode(std::exchange(composition, {})));
    onEndEdit.Fire(Text());
}

void InputField::OnText(const TextEvent& event) {
    composition = event.composing ? Utf8::Decode(event.text) : U"";
    // While composing, this inserts nothing, but Insert still calls Show, which puts the new
    // composition in the label.
    Insert(event.composing ? "" : event.text);
}

void InputField::OnKey(Key key) {
    if (!composition.empty()) return;  // The keys are the input method's.
    switch (key) {
        // At cursor 0 the subtraction wraps to the largest size_t, which Erase rejects as out of
        // range.
        case Key::Backspace: return Erase(cursor - 1);
        case Key::Delete: return Erase(cursor);
        case Key::Return: return multiLine ? Insert("\n") : onSubmit.Fire(Text());
        case Key::Left: cursor -= cursor > 0; break;
        case Key::Right: cursor += cursor < text.size(); break;
        case Key::Home: cursor = 0; break;
        case Key::End: cursor = text.size(); break;
        default: break;
    }
    Show();
}

void InputField::Insert(std::string_view typed) {
    // With a limit of 10 and 8 units in use, 2 remain. The min keeps the subtraction from wrapping
    // when the text is already over the limit.
    if (characterLimit > 0)
        typed = Utf8::Truncate(typed, characterLimit - std::min(characterLimit, Utf8::Utf16Length(Text())));
    std::u32string added = Utf8::Decode(typed);
    std::erase_if(added, [this](char32_t c) { return c < U' ' && !(multiLine && c == U'\n'); });
    text.insert(cursor, added);
    cursor += added.size();
    Show();
    if (!added.empty()) onChanged.Fire(Text());
}

void InputField::Erase(size_t index) {
    if (index >= text.size()) return;
    text.erase(index, 1);
    cursor = index;
    Show();
    onChanged.Fire(Text());
}

void InputField::Show() {
    blinkTime = 0;
    // The composition is spliced into a copy, so Text() does not contain it.
    label->SetText(Utf8::Encode(std::u32string{text}.insert(cursor, composition)));
    if (placeholder) placeholder->SetActive(label->Text().empty());
    if (caret) caret->SetActive(focused);
}

void InputField::OnLateFrame(float dt) {
    constexpr float BLINK_PERIOD = 1;
    if (!focused) return;
    World::Get<Input>().typingArea = GetObject().WorldRect();
    if (!caret) return;

    const TextLayout& layout = label->Fitted();
    blinkTime = std::fmod(blinkTime + dt, BLINK_PERIOD);
    // Visible for the first half of each period. Show resets the time, so the caret is lit right
    // after an edit or a cursor key.
    caret->SetActive(blinkTime < BLINK_PERIOD / 2);
    caret->SetAnchors({Vec2{0}, Vec2{0}, {0, 0.2f}});
    caret->SetSizeDelta({caret->SizeDelta().x, layout.FontSize()});
    caret->SetLocalPosition(layout.PenAt(cursor + composition.size()));
}

}  // namespace Vorn
