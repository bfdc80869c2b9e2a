/*
 * Builds the modal frame that list screens share, and turns an offset from the middle of the view
 * into a scroll position.
 */
#include "lobby/hub/list_window.h"

namespace Vorn {

ListWindow ListWindow::Build(Layout ui, std::string name, const Term& title) {
    constexpr float LIST_WIDTH = 690;
    const auto screen = ui.Screen(std::move(name));
    screen->modal = true;
    screen->showSound = Theme::OPEN_SOUND;
    screen->hideSound = Theme::CLOSE_SOUND;
    screen.Background();
    const auto list = screen.List("List").Width(LIST_WIDTH);
    list->spacing = 0;

    const Layout bar = screen.Box("Bar").AlongTop(BAR_HEIGHT).With<PointerTarget>();
    // The plate overhangs the bar at the sides and the top, while its lower edge stays flush with
    // the bar.
    bar.Image("Plate", "UI/lobby/bar").Fill({-200, 0, -200, -100});
    bar.Text(title, Theme::Outlined(50));
    const auto close = bar.IconButton("Close", "ico_back", 80).At(Anchor::LEFT, {16, 0});
    close->onClick.Add(*screen, [screen] { screen->Hide(); });
    return {screen, list};
}

float DepthAboveMiddle(const RecyclingList& list, int offset) {
    return std::trunc(list.scrollView->ViewLength() / 2) - static_cast<float>(offset);
}

// JumpTo is given a fraction of the view: with length 1000 and offset 100, the depth is 400 and
// the fraction 0.4.
void SnapAboveMiddle(RecyclingList& list, int dataIndex, int offset) {
    list.JumpTo(dataIndex, DepthAboveMiddle(list, offset) / list.scrollView->ViewLength());
}

}  // namespace Vorn
