#pragma once

#include <string>

#include "puzzle/board/random_generator.h"
#include "puzzle/board/runs.h"

namespace Vorn {

class Puzzle;

// The first battle's script. Each frame pauses the fight and shows a text, until a tap or a swap completes it; the next
// follows when the board is stable again. A TutorialTextPanel shows it.
class PuzzleTutorial {
public:
    // The swap to make, and the blocks to pick out.
    struct Guide {
        Move move;
        std::vector<Coordinate> cells;
    };

    explicit PuzzleTutorial(Puzzle& puzzle) : puzzle(puzzle) {}

    // Fixes the first colours, which the script relies on.
    void Prepare(RandomGenerator& generator, std::string name);
    void Update();
    // Completes the frame that is playing, if any.
    void TutorialCleared();
    void ToturialEnded();

    bool IsFramePlaying() const { return isTutorialPlaying; }
    // From a frame's completion until the next. No swap is taken then.
    bool IsBetweenFrames() const { return isTutorialPlayed; }
    int FrameId() const { return frameId; }
    std::string Text() const;
    bool WaitsForTap() const;
    bool ShowsBoard() const;
    // Nothing unless a frame waits for a swap on a stable board.
    const std::optional<Guide>& CurrentGuide() const { return guide; }

    // Whether a full gauge may start its blitz now. A frame allows only the one that it was started for.
    bool TakeBlitz();
    void ResetBlitz() { isReadyTutorialBlitz = playTutorialBlitz = false; }

    Event<> onFrameStarted;
    Event<> onFrameCleared;

private:
    void StartTutorial();
    void Advance();
    void TutorialFrame();
    std::optional<Guide> FindGuide() const;

    Puzzle& puzzle;
    std::string playerName;
    std::optional<Guide> guide;
    int frameId = 0;
    bool isTutoriaReady = false;
    bool isTutorialPlaying = false;
    bool isTutorialPlayed = false;
    bool isReadyTutorialBlitz = false;
    bool playTutorialBlitz = false;
};

}  // namespace Vorn
