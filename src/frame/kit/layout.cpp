/*
 * Builds a screen's object tree piece by piece: a call adds a child under the current piece's
 * content, attaches a component and returns both, so that calls can be chained. Sizing and placing
 * act on the piece's object, while groups and new children go to its content, which may lie
 * deeper. A length is recorded twice, in the LayoutElement and in the object's own size. Later
 * calls overwrite earlier ones, so a Width goes after Fill, not before it.
 */
#include "frame/kit/layout.h"

#include "frame/ui/fitters.h"

namespace Vorn {
namespace {

LayoutElement& ElementOf(Object& object) {
    return object.GetOrAdd<LayoutElement>();
}

// An existing fitter is switched on or off and never removed; none is added just to be disabled.
void FitToContent(Object& object, bool fit) {
    if (auto* fitter = object.Get<ContentFitter>()) {
        fitter->SetEnabled(fit);
    } else if (fit) {
        object.Add<ContentFitter>();
    }
}

// Keeps a stage, which cannot live among the UI's objects, in step with the piece that shows it.
class StageKeeper : public Component {
public:
    // The stage starts inactive and waits for OnEnabled, so it is not active before the piece that
    // shows it.
    explicit StageKeeper(Object& stage) : stage(stage) { stage.SetActive(false); }

private:
    void OnEnabled() override { SetStageActive(true); }
    void OnDisabled() override { SetStageActive(false); }
    void OnDestroyed() override {
        if (stage) stage->Destroy();
    }
    void SetStageActive(bool active) {
        if (stage) stage->SetActive(active);
    }

    Handle<Object> stage;
};

}  // namespace

// Filling is the default that holds until a size or place is given. The element is added only if
// the content has a group by now, so call AsRow or AsColumn before making the children.
Kit Kit::Child(std::string name) const {
    Object& child = content->AddChild(std::move(name));
    child.Fill();
    if (content->Get<LayoutGroup>()) child.Add<LayoutElement>();
    return child;
}

// Only the content changes: the copy still sizes and places the outer object, while new children
// land in newContent.
Kit Kit::Inside(Object& newContent) const {
    Kit inside = *this;
    inside.content = &newContent;
    return inside;
}

// Axis 0 is the width and 1 the height.
void Kit::SetLength(int axis, float length) const {
    LayoutElement& element = ElementOf(*object);
    element.preferred[axis] = length;
    // A length along the parent's stack cancels any share of the spare room, or the piece would
    // still grow past it. Flex called afterwards sets the share again.
    if (const auto* stack = object->Parent()->Get<StackGroup>();
        stack && axis == (stack->direction == StackGroup::Row ? 0 : 1))
        element.flex = 0;

    Anchors anchors = object->GetAnchors();
    // A stretched axis is first pinned to the parent's middle, so that the length stands alone and
    // is not added to the parent's span. An axis already held at one point keeps its anchor.
    if (anchors.min[axis] != anchors.max[axis]) anchors.min[axis] = anchors.max[axis] = 0.5f;
    Vec2 size = object->SizeDelta();
    size[axis] = length;
    object->SetAnchors(anchors);
    object->SetSizeDelta(size);
}

void Kit::SetFlex(float flex) const {
    ElementOf(*object).flex = flex;
}

void Kit::PlaceAt(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
    ElementOf(*object).ignored = true;
    object->SetAnchors({anchor, anchor, pivot});
    object->SetLocalPosition(offset);
    FitToContent(*object, object->Get<IMeasurable>() != nullptr);
}

void Kit::Stretch(Edges margin) const {
    ElementOf(*object).ignored = true;
    object->Fill(margin);
}

// The side is 1 for the top and 0 for the bottom, and only that side's vertical margin counts. At
// the top, a height of 84 with a top margin of -26 gives a bottom of 26 - 84 = -58, so the strip
// runs from 58 below the parent's edge to 26 above it.
void Kit::Dock(float side, float height, Edges margin) const {
    ElementOf(*object).ignored = true;
    ElementOf(*object).preferred.y = height;
    object->SetAnchors({{0, side}, {1, side}});
    const float bottom = side > 0 ? -margin.top - height : margin.bottom;
    object->SetOffsets({margin.left, bottom}, {-margin.right, bottom + height});
}

void Kit::Stack(StackGroup::Direction direction, float spacing) const {
    auto* existing = content->Get<StackGroup>();
    // An existing group is turned round instead of doubled, which keeps its padding and alignment.
    StackGroup& group = existing ? *existing : content->Add<StackGroup>(direction);
    group.direction = direction;
    group.spacing = spacing;
    // For a box that was placed before it became a stack, PlaceAt may have found nothing to
    // measure, so the fitter is switched on here.
    if (const auto* element = content->Get<LayoutElement>(); element && element->ignored) FitToContent(*content, true);
}

// Padding and Align come through here, so they throw on a piece that was not made a row, column or
// grid first.
LayoutGroup& Kit::Group() const {
    if (auto* group = content->Get<LayoutGroup>()) return *group;
    throw std::logic_error("\"" + object->name + "\" is no row, column or grid");
}

Piece<Canvas> Kit::Canvas(std::string name, int sortOrder) const {
    const Kit child = Child(std::move(name));
    return {child, child.Add<Vorn::Canvas>(sortOrder)};
}

Layout Kit::SafeArea() const {
    return Box("SafeArea").With<SafeAreaScaler>();
}

Layout Kit::Box(std::string name) const {
    return Child(std::move(name));
}

Layout Kit::Row(std::string name, float spacing) const {
    return Box(std::move(name)).AsRow(spacing);
}

Layout Kit::Column(std::string name, float spacing) const {
    return Box(std::move(name)).AsColumn(spacing);
}

Piece<GridGroup> Kit::Grid(std::string name, Vec2 cellSize, int columns, float spacing) const {
    const Kit child = Child(std::move(name));
    auto& grid = child.Add<GridGroup>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = Vec2{spacing};
    return {child, grid};
}

Layout Kit::Spacer() const {
    return Box("Spacer").Flex();
}

Layout Kit::Instance(const Template& recipe) const {
    return recipe.Instantiate(content);
}

Piece<Image> Kit::Image(std::string name, std::string_view sprite) const {
    const Kit child = Child(std::move(name));
    return {child, sprite.empty() ? child.Add<Vorn::Image>() : child.Add<Vorn::Image>(sprite)};
}

Piece<Image> Kit::Icon(std::string_view icon, float size) const {
    return Image(std::string{icon}, fmt::format("UI/icon/{}", icon)).Size(size);
}

Piece<Image> Kit::Panel(std::string name, Surface surface) const {
    return Image(std::move(name), Theme::SpriteOf(surface));
}

Piece<Image> Kit::Background(std::string_view sprite) const {
    const auto background = Image("Background", sprite).Fill().With<FullArea>().With<PointerTarget>();
    background->covers = background->opaque = true;
    return background;
}

Piece<Image> Kit::Rays(float size, Color color) const {
    constexpr float DEGREES_A_SECOND = -18;
    return Image("Rays", "UI/kit/rays").Size(size).Pin(Anchor::CENTER).Tint(color).With<Spinner>(DEGREES_A_SECOND);
}

Piece<ParticleSystem> Kit::Particles(std::string name, ParticleSettings settings) const {
    const Layout child = Box(std::move(name)).Size(0).Pin(Anchor::CENTER);
    return {child, child.Add<ParticleSystem>(std::move(settings))};
}

Piece<Camera> Kit::Stage(std::string name) const {
    constexpr int STAGE_LAYER = 30;  // Which no other camera sees.
    Object& stage = Object::Create(name + "Stage");
    stage.layer = STAGE_LAYER;
    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.subject = stage;
    // The keeper ties the separate stage to the box, and destroying the stage takes the camera
    // below it along. Sizing the returned piece sizes the box, while `->` reaches the camera.
    return {Box(std::move(name)).With<StageKeeper>(stage).With<CameraView>(camera), camera};
}

Piece<Label> Kit::Text(std::string name, const TextStyle& style) const {
    const Kit child = Child(std::move(name));
    return {child, child.Add<Label>(style)};
}

Piece<Label> Kit::Text(const Term& term, const TextStyle& style) const {
    // Keeps what follows the last slash: "Shop/Buy" gives "Buy". Without a slash, rfind returns
    // npos, and adding 1 wraps it to 0, so the whole name is kept.
    const auto text = Text(term.name.substr(term.name.rfind('/') + 1), style);
    text->SetTerm(term);
    return text;
}

Piece<Label> Kit::Paragraph(const Term& term) const {
    return Text(term).Wrap();
}

Piece<Label> Kit::Counter(std::string name, std::string_view icon) const {
    const auto plate = Panel(std::move(name), Surface::Pill).Height(46).AsRow().Padding({48, 0, 16, 0});
    const auto amount = plate.Text("Amount", Theme::Outlined(26)).Flex();
    // Pinning takes the icon out of the row. Its middle is 18 from the left edge, so at 56 wide it
    // spans -10 to 46 and clears the number, which starts at the padding of 48.
    plate.Icon(icon, 56).Pin(Anchor::LEFT, {18, 0});
    return {plate, *amount};
}

}  // namespace Vorn
