#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/screen.h"
#include "puzzle/look/board_view.h"

namespace Vorn {

// The trainer's speech. In a frame that a tap completes, its button covers the screen.
class TutorialTextPanel : public Component {
public:
    Handle<Puzzle> puzzel;
    Handle<Screen> screen;
    Handle<Label> text;
    Handle<Button> button;
    Handle<Object> hand;

private:
    void OnCreated() override;
    void Show();
    void Hide();
    void AcceptClear(float delay);
    void Type(const std::string& whole, float duration);
    void OnTap();

    Lifetime frameWork;
};

// Shades the board during a frame, and shows the swap to make.
class TutorialPointer : public Component {
public:
    Handle<Puzzle> puzzle;
    Handle<BoardView> board;
    Handle<Object> seperator;
    Handle<Object> highlight;
    Handle<Object> target;  // The hand, whose fingertip is its origin.

private:
    void OnCreated() override;
    void OnLateFrame(float dt) override;
    void OnFrameStarted();
    void Highlight();

    float pointingTime = 0;
};

}  // namespace Vorn
