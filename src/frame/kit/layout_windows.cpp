/*
 * Turns an object into a screen or a modal window. Window makes a new screen first, while AsPopup
 * works on the object it is called on; both then go through AsWindow, which lays a backdrop and a
 * plate under the root and wires the screen to them. The returned piece builds into the plate, but
 * its object is still the root that fills the parent.
 */
#include "engine/ui/canvas.h"
#include "frame/kit/layout.h"
#include "frame/ui/fitters.h"

namespace Vorn {
namespace {

constexpr float TITLE_HEIGHT = 84;
constexpr float TITLE_OVERHANG = 26;
constexpr float TALL_WINDOW_MARGIN = 84;
constexpr float WINDOW_PADDING = 30;

// A message may come from the server. However long it is, it shrinks before it pushes the buttons off the screen.
struct MessageLabel : Label {
    static constexpr float MAX_HEIGHT = 560;

    using Label::Label;
    float PreferredHeight(float width) override { return std::min(Label::PreferredHeight(width), MAX_HEIGHT); }
};

Piece<Image> BuildPlate(Layout root, bool titled, WindowStyle style) {
    // The banner reaches 84 - 26 = 58 into the plate, so the content starts below that plus the
    // usual padding.
    const float top = titled ? TITLE_HEIGHT - TITLE_OVERHANG + Theme::PADDING : WINDOW_PADDING + 10;
    const auto plate = root.Image("Plate", "UI/kit/window").With<PointerTarget>();
    // The column comes before the placing: AsColumn on a piece already filled would add a content
    // fitter, and a tall plate must keep the screen's height.
    plate.AsColumn(18).Padding({WINDOW_PADDING, WINDOW_PADDING + 4, WINDOW_PADDING, top}).Align(Anchor::TOP);
    // Width comes last because it replaces the stretched width that Fill leaves, while the height
    // stays stretched between the margins.
    return (style.tall ? plate.Fill(Edges::Axes(0, TALL_WINDOW_MARGIN)) : plate.At(Anchor::CENTER)).Width(style.width);
}

Handle<Label> BuildTitle(Layout plate, const Term& title) {
    const auto banner =
        plate.Image("Banner", "UI/kit/window_title").AlongTop(TITLE_HEIGHT, {64, 0, 64, -TITLE_OVERHANG});
    const auto text = banner.Text("Title", Theme::TITLE).Fill({44, 16, 44, 4});
    // AsPopup passes an unnamed term: the banner and label are still built, but the label is left
    // without a term.
    if (!title.name.empty()) text->SetTerm(title);
    return text;
}

Handle<Button> BuildCloseButton(Layout plate, Screen& screen, Button& backdrop) {
    const auto button = plate.Tappable("Close").Size(72).Pin(Anchor::TOP_RIGHT, {-22, -16});
    button.Image("Cross", "UI/kit/button_close");
    button->extraReach = 12;
    button->onClick.Add(screen, [&screen] { screen.Hide(); });
    backdrop.onClick.Add(&*button, &Button::Click);
    screen.onBack.Add(&*button, &Button::Click);
    return button;
}

}  // namespace

Piece<Screen> Kit::Screen(std::string name, Vorn::Screen::Transition transition) const {
    const Kit child = Child(std::move(name));
    auto& screen = child.Add<Vorn::Screen>();
    screen.transition = transition;
    return {child, screen};
}

WindowPiece Kit::Window(std::string name, std::optional<Term> title, WindowStyle style) const {
    const auto screen = Screen(std::move(name));
    return screen.AsWindow(*screen, std::move(title), style);
}

WindowPiece Kit::AsPopup(bool closable) const {
    auto& popup = Add<Popup>();
    WindowPiece window = AsWindow(popup, Term{}, {.width = 620, .closable = closable});
    popup.titleLabel = window.title;
    const auto panel = window.Panel("MessagePanel", Surface::Inset).AsColumn().Padding(Edges::Axes(24, 38));
    // Made without Text, which would add a plain Label that lacks the height cap.
    popup.messageLabel = panel.With<Mask>().Child("Message").Add<MessageLabel>(Theme::BODY);
    popup.messageLabel->style.wrap = true;
    return window;
}

WindowPiece Kit::AsWindow(Vorn::Screen& screen, std::optional<Term> title, WindowStyle style) const {
    const Layout root = Layout{*object}.Fill();
    const Layout backdrop = root.Box("Backdrop").With<FullArea>().With<ColorFill>(Theme::BACKDROP);
    const auto plate = BuildPlate(root, title.has_value(), style);
    screen.transition = Vorn::Screen::Transition::Pop;
    screen.body = plate;
    screen.modal = true;
    screen.showSound = Theme::OPEN_SOUND;
    screen.hideSound = Theme::CLOSE_SOUND;

    WindowPiece window{Inside(plate.GetObject()), screen};
    if (title) window.title = BuildTitle(plate, *title);
    if (style.closable) {
        window.closeButton = BuildCloseButton(plate, screen, backdrop.Add<Vorn::Button>());
    } else {
        // With nothing to close the window, the backdrop still has to catch taps, or they would
        // reach the screen beneath.
        backdrop.Add<PointerTarget>();
    }
    return window;
}

}  // namespace Vorn
