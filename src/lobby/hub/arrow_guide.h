#pragma once

#include <array>

#include "frame/kit/layout.h"

namespace Vorn {

// A hand that shows a new player what to press. It can dim and block all the rest of the screen.
class ArrowGuide : public Component {
public:
    // Under the parent, and from then on always over the target.
    static ArrowGuide& Create(Object& parent, Object& target);

    // The size of the hole and of its frame.
    void Setup(int width, int height, bool block);
    void Click() { ShowHand(true); }
    void Up() { ShowHand(false); }
    void SetOrder(int sortingOrder) { canvas->sortOrder = sortingOrder; }

private:
    void OnLateFrame(float) override;
    void ShowHand(bool pressing);

    std::array<Handle<Object>, 4> masks;
    Handle<Object> handImg;
    Handle<Object> handUpImg;
    Handle<Canvas> canvas;
    Handle<Object> target;
};

}  // namespace Vorn
