#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// A list of sections that takes the whole screen and scrolls behind a title bar.
struct ListWindow {
    static constexpr float BAR_HEIGHT = 112;
    static ListWindow Build(Layout ui, std::string name, const Term& title);

    Piece<Screen> screen;
    Piece<RecyclingList> list;
};

// The distance from the top of the list's view to the line that runs `offset` above its middle.
float DepthAboveMiddle(const RecyclingList& list, int offset);
// Scrolls that cell's top edge to that line.
void SnapAboveMiddle(RecyclingList& list, int dataIndex, int offset);

}  // namespace Vorn
