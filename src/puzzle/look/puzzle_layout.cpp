#include "puzzle/look/puzzle_layout.h"

#include "puzzle/look/board_effects.h"
#include "puzzle/tutorial/tutorial_text_panel.h"

namespace Vorn {
namespace {

constexpr float CELL = 92;
constexpr float RIM = 19;
constexpr Vec2 CELLS{PuzzleGrid::COLUMN, PuzzleGrid::ROW};
constexpr int EFFECT_ORDER = 5;
constexpr int TUTORIAL_ORDER = 6;

// A box over the cells, in which one unit is a cell and the origin is the middle of the bottom left one.
Layout CellSpace(Layout frame, std::string name) {
    Object& space = frame.GetObject().AddChild(std::move(name));
    space.SetAnchors({.pivot = 0.5f / CELLS});
    space.SetSizeDelta(CELLS);
    space.SetLocalScale(CELL);
    space.SetLocalPosition((1.0f - CELLS) * CELL / 2.0f);
    return space;
}

// An object without a size at the origin of such a space, so that its children are placed by cell.
Layout Layer(Layout space, std::string name) {
    Object& layer = space.GetObject().AddChild(std::move(name));
    layer.SetAnchors({0.5f / CELLS, 0.5f / CELLS});
    return layer;
}

void BuildTextPanel(Layout area, Puzzle& puzzle) {
    constexpr float ABOVE_THE_CARDS = 278;
    constexpr float ANY_SCREEN = 8000;
    auto root = area.Box("Tutorial").With<Canvas>(TUTORIAL_ORDER);
    auto& panel = root.Add<TutorialTextPanel>();
    panel.puzzel = puzzle;

    auto screen =
        root.Screen("TutorialTextPanel", Screen::Transition::Pop).Size(700, 156).Pin(Anchor::TOP, {0, ABOVE_THE_CARDS});
    panel.screen = screen;
    screen.Panel("Speech", Surface::Pale).Fill({90, 0, 0, 0});
    screen.Image("Trainer", "Unit/icon/knight").Size(180).Pin(Anchor::LEFT, {66, 8});
    panel.text = screen.Text("text", Theme::ON_PALE).Fill({152, 18, 24, 18}).Wrap().Align(Anchor::TOP_LEFT);
    panel.hand = screen.Icon("ico_hand", 60).Named("hand").Pin(Anchor::BOTTOM_RIGHT, {-40, 22}).With<Hover>(7, 0.7f);
    panel.button = root.Tappable("tutorialButton").Size(ANY_SCREEN).At(Anchor::CENTER).Hidden();
}

void BuildPointer(Layout frame, Layout effects, TutorialPointer& pointer) {
    pointer.highlight = frame.Image("highlight", "Puzzle/highlight").Hidden();
    Layout hand = Layout{effects.GetObject().AddChild("target")}.Hidden();
    hand.Icon("ico_hand_up", 1.2f).Pin(Anchor::CENTER, {0.16f, -0.56f});
    pointer.target = hand;
}

}  // namespace

Puzzle& BuildPuzzle(Layout area) {
    const Vec2 size = CELLS * CELL + 2 * RIM;
    Layout frame = area.Box("Puzzle").Size(size.x, size.y).At(Anchor::CENTER).Image("Frame", "Puzzle/board");
    Layout board = CellSpace(frame, "Board").With<Mask>().With<PointerTarget>();
    auto& puzzle = board.Add<Puzzle>();
    auto& view = board.Add<BoardView>();
    auto& pointer = board.Add<TutorialPointer>();
    pointer.puzzle = puzzle;
    pointer.board = view;

    view.shaken = frame;
    view.blocks = Layer(board, "Blocks");
    pointer.seperator = board.Box("seperator").With<ColorFill>(Theme::BACKDROP).Hidden();
    view.liftedBlocks = Layer(board, "LiftedBlocks");
    puzzle.onWarning.Add(&board.Box("warningPanel").Add<PuzzleWarningPanel>(), &PuzzleWarningPanel::SetWarning);
    // The canvas takes the effects over the cards. It stays outside the cell space, since its scale is the one at which
    // particles are rasterised.
    Layout effects = Layer(CellSpace(frame.Box("Overlay").With<Canvas>(EFFECT_ORDER), "Cells"), "Effects");
    view.effectTransform = effects;

    BuildPointer(frame, effects, pointer);
    BuildTextPanel(area, puzzle);
    return puzzle;
}

}  // namespace Vorn
