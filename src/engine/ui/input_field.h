#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace Vorn {

// Text that the player types. A tap gives it the keyboard; a press elsewhere takes that away.
class InputField : public Control {
public:
    Handle<Label> label;
    Handle<Object> placeholder;  // Active while there is no text.
    Handle<Object> caret;        // A child of the label.
    bool multiLine = false;
    size_t characterLimit = 0;  // In UTF-16 units; 0 for none.

    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;  // It has lost the keyboard.
    Event<const std::string&> onSubmit;   // Return, in a single line.

    std::string Text() const;
    void SetText(std::string_view value);

    bool HasFocus() const { return focused; }
    void Focus();
    void Blur();

private:
    void OnCreated() override;
    void OnDisabled() override { Blur(); }
    void OnLateFrame(float dt) override;
    void OnClick() override { Focus(); }
    void OnText(const TextEvent& event);
    void OnKey(Key key);
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void Show();

    std::u32string text;
    std::u32string composition;
    size_t cursor = 0;
    float blinkTime = 0;
    bool focused = false;
    Lifetime focus;
};

}  // namespace Vorn
