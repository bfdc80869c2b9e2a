/*
 * Builds the controls by composing simpler pieces and handing the parts to the control's
 * component. Buttons and toggles all start in Pressable, which puts a face inside the touch area
 * and redirects new children to it. From then on, Width, Height and Flex still act on the outside,
 * while AsRow, Padding and whatever is made in the control act on the face. The rest put their
 * component on a plate or child and return it with that piece.
 */
#include "frame/kit/layout.h"

namespace Vorn {
namespace {

// The lip at the bottom of a button is not part of its face.
constexpr Edges BUTTON_PADDING{16, 12, 16, 4};

bool IsInRow(const Object& object) {
    const auto* stack = object.Parent()->Get<StackGroup>();
    return stack && stack->direction == StackGroup::Row;
}

}  // namespace

// The body stands in this source file, so it can be used for Button and Toggle here; a call from
// another source file would not link without an explicit instantiation.
template <class T>
Piece<T> Kit::Pressable(const char* sound) const {
    auto& button = Add<T>();
    button.clickSound = sound;
    // The face is what shrinks, so that the area under the finger does not. The row hands its measure on to the
    // outside.
    button.face = Layout{*object}.AsRow().Box("Face").Flex();
    return {Inside(*button.face), button};
}

Piece<Button> Kit::AsTappable() const {
    return Pressable<Vorn::Button>(Theme::TAP_SOUND);
}

Piece<Button> Kit::Tappable(std::string name) const {
    return Child(std::move(name)).AsTappable();
}

Piece<Button> Kit::Button(std::string name, Tone tone) const {
    const auto button = Tappable(std::move(name)).Height(Theme::BUTTON_HEIGHT).AsRow(8).Padding(BUTTON_PADDING);
    button->face->Add<Vorn::Image>(Theme::SpriteOf(tone));
    // The share spreads buttons evenly along a row. A Width given later sets it back to 0.
    return IsInRow(button.GetObject()) ? button.Flex() : button;
}

Piece<Button> Kit::Button(std::string name, const Term& term, Tone tone) const {
    const auto button = Button(std::move(name), tone);
    // Text names the object after its term, so it is renamed to give the label the same name on
    // every such button.
    button->label = button.Text(term, Theme::HEADING).Named("Label");
    return button;
}

Piece<Button> Kit::PriceButton(std::string name, std::optional<Term> caption, Tone tone) const {
    // Turns the face's row into a column and keeps the button's padding. The negative spacing
    // draws caption and price 4 closer than touching.
    const auto button = Button(std::move(name), tone).AsColumn(-4);
    if (caption) button.Text(*caption, Theme::SMALL).Named("Caption");
    button->label = button.Text("PriceTmt", Theme::Outlined(caption ? 31 : 34));
    return button;
}

Piece<Button> Kit::IconButton(std::string name, std::string_view icon, float size, Tone tone) const {
    // Size also cancels the share that a button gets in a row, so the button stays square. At the
    // default 84 the icon is about 55 wide and sits about 4 above the middle, clear of the lip.
    const auto button = Button(std::move(name), tone).Size(size);
    button.Icon(icon, size * 0.66f).Pin(Anchor::CENTER, {0, size * 0.045f});
    return button;
}

Piece<Toggle> Kit::Tab(std::string name, const Term& term) const {
    const auto tab = Child(std::move(name)).Pressable<Toggle>(Theme::TAB_SOUND).Height(70).Flex();
    tab->exclusive = true;
    // The face has no group of its own here, so both marks and the label fill it and lie over one
    // another.
    tab->offMark = tab.Image("Off", "UI/kit/tab_off");
    tab->onMark = tab.Image("On", "UI/kit/tab_on");
    tab->label = tab.Text(term).Named("Label").Fill(Edges::Axes(12, 6));
    return tab;
}

Piece<Toggle> Kit::Checkbox(std::string name, const Term& term) const {
    const auto checkbox = Child(std::move(name)).Pressable<Toggle>(Theme::TOGGLE_SOUND).Height(68).AsRow();
    checkbox->label = checkbox.Text(term).Named("Label").Align(Anchor::LEFT).Flex();
    // The face is a row and would set the two marks side by side. This box has no group, so both
    // fill the same 60 by 60 square.
    const Layout mark = checkbox.Box("Mark").Size(60);
    checkbox->offMark = mark.Image("Off", "UI/kit/check_off");
    checkbox->onMark = mark.Image("On", "UI/kit/check_on");
    return checkbox;
}

Piece<InputField> Kit::Input(std::string name, const Term& placeholder, bool multiLine) const {
    const auto plate = Image(std::move(name), "UI/kit/input").Height(multiLine ? 280 : 80);
    const Edges margin = Edges::Axes(22, multiLine ? 18 : 10);
    TextStyle style = Theme::ON_PALE;
    style.wrap = multiLine;
    style.alignment = multiLine ? Anchor::TOP_LEFT : Anchor::LEFT;

    const Layout area = plate.Box("Area").With<Mask>();
    // Hint and text share one style and margin, so typed text appears exactly where the hint
    // stood.
    const Handle<Object> hint =
        area.Text(placeholder, style).Named("Placeholder").Tint(Theme::INK.WithAlpha(0.45f)).Fill(margin);
    const auto text = area.Text("Text", style).Fill(margin);
    // The caret is a child of the text, so its position is relative to the text's own area.
    const Handle<Object> caret = text.Box("Caret").Size(3).With<ColorFill>(Theme::INK);

    auto& field = plate.Add<InputField>();
    field.multiLine = multiLine;
    field.label = text;
    field.placeholder = hint;
    field.caret = caret;
    return {plate, field};
}

Piece<ValueBar> Kit::Bar(std::string name, Color color, bool showsNumbers) const {
    const auto back = Image(std::move(name), "UI/kit/bar_back").Height(showsNumbers ? 36 : 26);
    auto& bar = back.Add<ValueBar>();
    bar.glideSpeed = 10;
    // The track insets the fill by 4 on each side, which leaves 18 of the 26 height, or 28 of 36
    // with numbers.
    bar.fill = back.Box("Track").Fill(Edges::All(4)).Image("Fill", "UI/kit/bar_fill").Tint(color);
    if (showsNumbers) bar.label = back.Text("Numbers", Theme::SMALL);
    return {back, bar};
}

Piece<BadgeWidget> Kit::Badge(std::string name) const {
    // The middle lies 8 inside the corner both ways, so the 42 wide dot sticks out by 21 - 8 = 13.
    const auto dot = Image(std::move(name), "UI/kit/badge_red").Size(42).Pin(Anchor::TOP_RIGHT, {-8, -8}).Hidden();
    auto& badge = dot.Add<BadgeWidget>();
    badge.iconImg = dot;
    badge.countTmt = dot.Text("Count", Theme::SMALL).Fill(Edges::All(4));
    return {dot, badge};
}

Piece<RecyclingList> Kit::List(std::string name, bool horizontal) const {
    const Kit child = Child(std::move(name));
    auto& list = RecyclingList::AddTo(child.GetObject(), horizontal);
    list.spacing = 10;
    return {child, list};
}

Piece<ScrollView> Kit::Scroll(std::string name) const {
    const Kit child = Child(std::move(name));
    auto& view = ScrollView::AddTo(child.GetObject());
    // The fitter lets the column grow with its children. The returned piece builds into that
    // column, but its size and place are those of the outer view.
    Layout{*view.content}.AsColumn().With<ContentFitter>();
    return {child.Inside(*view.content), view};
}

}  // namespace Vorn
