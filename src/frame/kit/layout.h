#pragma once

#include <optional>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup.h"
#include "engine/ui/recycling_list.h"
#include "frame/kit/badge_widget.h"
#include "frame/kit/motions.h"
#include "frame/kit/theme.h"

// The kit that screens are built from:
//
//     void BuildQuitDialog(Layout ui) {
//         auto window = ui.Window("QuitDialog", Term{"LBL_QuitTitle"});
//         auto& dialog = window.Add<QuitDialog>();
//         window.Paragraph(Term{"LBL_QuitMsg"});
//         auto row = window.Row();
//         dialog.closeButton = row.Button("closeButton", Term{"LBL_Stay"}, Tone::Neutral);
//         dialog.quitButton = row.Button("quitButton", Term{"LBL_Quit"}, Tone::Danger);
//     }
//
// A piece in a row or column is placed by it: measured along it and stretched across it, unless given a Width or
// Height. Anywhere else a piece fills its parent until it is given a size or a place. A function that takes a Layout is
// a Builder, so it serves as a scene or a Template as it is.
namespace Vorn {

template <class T>
class Piece;
class WindowPiece;
using Layout = Piece<Object>;

namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

struct WindowStyle {
    float width = Theme::WINDOW_WIDTH;
    // A tall window takes the screen's height, for a list: give that Flex(). Any other is as high as its content.
    bool tall = false;
    bool closable = true;
};

// What every piece can do: make further pieces inside itself.
class Kit {
public:
    Kit(Object& object) : object(&object), content(&object) {}

    Object& GetObject() const { return *object; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }

    // Structure.
    Piece<Vorn::Canvas> Canvas(std::string name, int sortOrder = 0) const;
    Layout SafeArea() const;
    Layout Box(std::string name = "Box") const;
    Layout Row(std::string name = "Row", float spacing = Theme::GAP) const;
    Layout Column(std::string name = "Column", float spacing = Theme::GAP) const;
    Piece<GridGroup> Grid(std::string name, Vec2 cellSize, int columns = 0, float spacing = Theme::GAP) const;
    Layout Spacer() const;  // Takes the room that is left in a row or column.
    Layout Instance(const Template& recipe) const;

    // Screens start hidden. One made by Screen fills its parent and catches no pointer of itself.
    Piece<Vorn::Screen> Screen(std::string name,
                               Vorn::Screen::Transition transition = Vorn::Screen::Transition::Fade) const;
    // A modal window over a dimmed backdrop. What is made in it goes into a column below the title.
    WindowPiece Window(std::string name, std::optional<Term> title, WindowStyle style = {}) const;
    // Makes the root of a popup template such a window, with a message below the title.
    WindowPiece AsPopup(bool closable = false) const;

    // Pictures.
    Piece<Vorn::Image> Image(std::string name, std::string_view sprite = "") const;
    Piece<Vorn::Image> Icon(std::string_view icon, float size) const;  // From "UI/icon/", and named after it.
    Piece<Vorn::Image> Panel(std::string name, Surface surface = Surface::Raised) const;
    Piece<Vorn::Image> Background(
        std::string_view sprite = "UI/kit/background") const;              // Opaque, and catches the pointer.
    Piece<Vorn::Image> Rays(float size, Color color = Theme::GOLD) const;  // A turning sunburst to set behind a prize.
    Piece<ParticleSystem> Particles(std::string name, ParticleSettings settings) const;
    // A 3D view. Put the models below the camera's `subject`; they come and go with the piece.
    Piece<Camera> Stage(std::string name) const;

    // Text.
    Piece<Label> Text(std::string name, const TextStyle& style = Theme::BODY) const;
    Piece<Label> Text(const Term& term, const TextStyle& style = Theme::BODY) const;
    Piece<Label> Paragraph(const Term& term) const;
    // An icon and a number on a dark plate. The piece is the plate, and converts to the number's label.
    Piece<Label> Counter(std::string name, std::string_view icon) const;

    // Controls. Buttons share a row evenly unless given a Width.
    Piece<Vorn::Button> Button(std::string name, const Term& term, Tone tone = Tone::Confirm) const;
    // An empty face: what is made in it goes into a centred row.
    Piece<Vorn::Button> Button(std::string name, Tone tone) const;
    // The button's `label`, named "PriceTmt", takes the price; a caption stands above it.
    Piece<Vorn::Button> PriceButton(std::string name, std::optional<Term> caption = std::nullopt,
                                    Tone tone = Tone::Pay) const;
    Piece<Vorn::Button> IconButton(std::string name, std::string_view icon, float size = 84,
                                   Tone tone = Tone::Neutral) const;
    // A button with no look of its own, such as a card: what is made in it presses in.
    Piece<Vorn::Button> Tappable(std::string name) const;
    Piece<Vorn::Button> AsTappable() const;
    Piece<Toggle> Tab(std::string name, const Term& term) const;  // Tabs of one parent exclude each other.
    Piece<Toggle> Checkbox(std::string name, const Term& term) const;
    Piece<InputField> Input(std::string name, const Term& placeholder, bool multiLine = false) const;
    Piece<ValueBar> Bar(std::string name, Color color, bool showsNumbers = false) const;
    Piece<BadgeWidget> Badge(std::string name = "Badge") const;  // On the top right corner, and hidden.
    Piece<RecyclingList> List(std::string name, bool horizontal = false) const;
    Piece<ScrollView> Scroll(std::string name) const;  // What is made in it goes into a column that scrolls.

protected:
    void SetLength(int axis, float length) const;
    void SetFlex(float flex) const;
    void PlaceAt(Vec2 anchor, Vec2 pivot, Vec2 offset) const;
    void Stretch(Edges margin) const;
    void Dock(float side, float height, Edges margin) const;
    void Stack(StackGroup::Direction direction, float spacing) const;
    LayoutGroup& Group() const;
    Kit Inside(Object& newContent) const;

    Object* object;
    Object* content;  // The parent of what is made in this piece.

private:
    Kit Child(std::string name) const;
    template <class T>
    Piece<T> Pressable(const char* sound) const;
    WindowPiece AsWindow(Vorn::Screen& screen, std::optional<Term> title, WindowStyle style) const;
};

// An object under construction, with its main component. It converts to a Handle to either, and `->` reaches the
// component.
template <class T>
class Piece : public Kit {
public:
    Piece(Object& object) requires std::same_as<T, Object> : Kit(object), part(&object) {}
    Piece(const Kit& kit) requires std::same_as<T, Object> : Kit(kit), part(object) {}
    Piece(const Kit& kit, T& part) : Kit(kit), part(&part) {}

    T* operator->() const { return part; }
    T& operator*() const { return *part; }

    template <class U>
    requires std::same_as<U, Object> || std::derived_from<T, U>
    operator Handle<U>() const {
        if constexpr (std::same_as<U, Object>) {
            return object;
        } else {
            return part;
        }
    }

    // clang-format off
    Piece Width(float width) const { SetLength(0, width); return *this; }
    Piece Height(float height) const { SetLength(1, height); return *this; }
    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    // Its share of the room that the rest of its row or column leaves.
    Piece Flex(float share = 1) const { SetFlex(share); return *this; }

    // These four take the piece out of its row or column. Offsets run right and up.
    // Inside its parent, against that corner or side; as large as its content unless it has a size.
    Piece At(Vec2 anchor, Vec2 offset = Vec2{0}) const { PlaceAt(anchor, anchor, offset); return *this; }
    // The same, with its middle on that point.
    Piece Pin(Vec2 anchor, Vec2 offset = Vec2{0}) const { PlaceAt(anchor, Anchor::CENTER, offset); return *this; }
    Piece Fill(Edges margin = {}) const { Stretch(margin); return *this; }
    Piece AlongTop(float height, Edges margin = {}) const { Dock(1, height, margin); return *this; }
    Piece AlongBottom(float height, Edges margin = {}) const { Dock(0, height, margin); return *this; }

    // Makes any piece, such as a panel, a row or a column.
    Piece AsRow(float spacing = Theme::GAP) const { Stack(StackGroup::Row, spacing); return *this; }
    Piece AsColumn(float spacing = Theme::GAP) const { Stack(StackGroup::Column, spacing); return *this; }
    Piece Padding(Edges padding) const { Group().padding = padding; return *this; }
    Piece Padding(float padding = Theme::PADDING) const { return Padding(Edges::All(padding)); }

    // Where a label's text, or a group's children, sit.
    Piece Align(Vec2 alignment) const {
        if constexpr (std::same_as<T, Label>) part->style.alignment = alignment; else Group().alignment = alignment;
        return *this;
    }
    Piece Tint(Color color) const {
        if constexpr (std::same_as<T, Label>) part->style.color = color; else part->color = color;
        return *this;
    }
    Piece Wrap() const { part->style.wrap = true; return *this; }
    Piece Literal() const { part->style.literal = true; return *this; }

    Piece Named(std::string name) const { object->name = std::move(name); return *this; }
    Piece Hidden() const { object->SetActive(false); return *this; }
    Piece Shown() const { part->startsShown = true; return *this; }  // For a screen.
    template <class C, class... Args>
    Piece With(Args&&... args) const { Add<C>(std::forward<Args>(args)...); return *this; }
    // For a button: the method of the screen's component that a tap runs.
    template <class C, class Base, class Result>
    Piece OnClick(C& component, Result (Base::*method)()) const { part->onClick.Add(&component, method); return *this; }
    // clang-format on

private:
    T* part;
};

class WindowPiece : public Piece<Vorn::Screen> {
public:
    using Piece::Piece;

    Handle<Label> title;
    // It hides the window, and a tap on the backdrop and Back both press it. For another way to close, clear its
    // onClick.
    Handle<Vorn::Button> closeButton;
};

}  // namespace Vorn
