/*
 * Runs the first battle's script as a state machine that Update polls. Prepare preloads the
 * colours and arms the start, and the next Update opens frame 0 unless the puzzle is stopping.
 * TutorialFrame opens each frame and pauses the fight; TutorialCleared completes it and resumes
 * the fight. Advance then waits for a stable board before it opens the next frame or, after the
 * last, ends the script. Between the two, isTutorialPlaying and isTutorialPlayed are both set.
 */
#include "puzzle/tutorial/puzzle_tutorial.h"

#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "puzzle/puzzle.h"

namespace Vorn {
namespace {

using HudPart = IPuzzleHost::HudPart;

// The first 42 are the starting board.
constexpr int COLORS[]{0, 1, 2, 4, 4, 0, 4, 3, 2, 0, 0, 3, 1, 0, 1, 2, 2, 0, 0, 3, 1, 2, 3, 0, 4, 1, 1, 2, 4, 0, 0,
                       1, 3, 2, 2, 2, 4, 2, 3, 1, 0, 4, 3, 4, 1, 0, 4, 2, 0, 2, 2, 4, 2, 1, 3, 3, 0, 3, 0, 2, 1, 0,
                       1, 4, 4, 2, 0, 0, 1, 1, 3, 2, 4, 4, 3, 3, 2, 1, 4, 3, 3, 1, 2, 4, 0, 1, 3, 2, 0, 4, 2};

// An index into Script, counted from zero: 12 is the blitz frame, so IsDemo holds for frames 0 to
// 11. Adding or removing a frame before it must move this number too.
constexpr int FIRST_FRAME_AFTER_DEMO = 12;

struct Frame {
    const char* term;
    std::optional<PuzzleTutorial::Guide> guide;  // Without one a tap completes the frame.
    std::optional<HudPart> highlight;
    bool showsBoard = false;
};

const std::vector<Frame>& Script() {
    using Guide = PuzzleTutorial::Guide;
    // The cells of a guide begin with the block that moves and include the place it moves to. In
    // match_four the block at 3,3 goes to 3,4, where it completes the line from 2,4 to 5,4.
    static const std::vector<Frame> script{
        {"welcome"},
        {.term = "board", .showsBoard = true},
        {.term = "cost", .highlight = HudPart::Cost},
        {.term = "deck", .highlight = HudPart::Deck},
        {"match_three", Guide{{{2, 4}, {1, 4}}, {{2, 4}, {1, 2}, {1, 3}, {1, 4}}}},
        {"match_four", Guide{{{3, 3}, {3, 4}}, {{3, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}}},
        {"fire_line", Guide{{{3, 5}, {2, 5}}, {{3, 5}, {2, 4}, {2, 5}, {2, 6}}}},
        {"match_corner", Guide{{{4, 4}, {3, 4}}, {{4, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 5}, {3, 6}}}},
        {"fire_bomb", Guide{{{1, 4}, {1, 3}}, {{1, 4}, {1, 1}, {1, 2}, {1, 3}}}},
        {"match_five", Guide{{{1, 3}, {2, 3}}, {{1, 3}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}}},
        {"fire_rainbow", Guide{{{3, 3}, {2, 3}}, {{3, 3}, {2, 3}}}},
        {"combine", Guide{{{2, 3}, {1, 3}}, {{2, 3}, {1, 3}}}},
        {.term = "blitz", .highlight = HudPart::Blitz},
        {"goal"},
        {"farewell"},
    };
    return script;
}

// A swap with a rainbow block counts without a match. Both ends must hold a block, as they are
// dereferenced directly.
bool Works(PuzzleGrid& grid, Move move) {
    PuzzleBlock& from = *grid.At(move.from);
    PuzzleBlock& to = *grid.At(move.to);
    return from.IsRainbowed() || to.IsRainbowed() || grid.SwapPanelPossible(&from, &to);
}

}  // namespace

void PuzzleTutorial::Prepare(RandomGenerator& generator, std::string name) {
    generator.Preload(COLORS);
    playerName = std::move(name);
    isTutoriaReady = true;
}

void PuzzleTutorial::Update() {
    // A frame would pause the fight, and with it the end of the match.
    if (puzzle.IsStopping()) return ToturialEnded();
    if (isTutoriaReady) StartTutorial();
    if (!isTutorialPlaying) return;

    if (!puzzle.Grid().IsStable()) {
        if (puzzle.Grid().blockSwaps.empty()) guide.reset();
    } else if (isTutorialPlayed) {
        Advance();
    } else if (!guide && !WaitsForTap()) {
        guide = FindGuide();
    }
}

void PuzzleTutorial::StartTutorial() {
    isTutoriaReady = false;
    puzzle.host->SetCameraArea(false);
    TutorialFrame();
}

void PuzzleTutorial::Advance() {
    // isReadyTutorialBlitz latches, so a full gauge grants one blitz, which TakeBlitz uses up; no
    // later frame grants another until ResetBlitz.
    if (!isReadyTutorialBlitz && puzzle.host->IsFullEnergy()) isReadyTutorialBlitz = playTutorialBlitz = true;
    if (frameId + 1 == std::ssize(Script())) return ToturialEnded();
    ++frameId;
    TutorialFrame();
    Log::Info("------------------------------ TUTORIAL{}", frameId);
}

void PuzzleTutorial::TutorialFrame() {
    isTutorialPlaying = true;
    isTutorialPlayed = false;
    puzzle.host->PauseFight();
    puzzle.host->IsDemo = frameId < FIRST_FRAME_AFTER_DEMO;
    if (const auto part = Script()[frameId].highlight) puzzle.host->Highlight(*part);
    onFrameStarted.Fire();
}

void PuzzleTutorial::TutorialCleared() {
    // The exchange lets one call per frame through, so a second one neither resumes the fight nor
    // fires the event again.
    if (!isTutorialPlaying || std::exchange(isTutorialPlayed, true)) return;
    guide.reset();
    puzzle.host->ResumeFight();
    onFrameCleared.Fire();
}

void PuzzleTutorial::ToturialEnded() {
    if (!isTutorialPlaying) return;
    // A frame that is still open is completed first, so that the fight is resumed and the
    // listeners clear their display.
    TutorialCleared();
    isTutorialPlaying = isTutorialPlayed = false;
    if (!puzzle.IsStopping()) puzzle.host->SetCameraArea(true);
}

// Needs a frame with a guide, which Update ensures through WaitsForTap. When no move is left it
// returns nothing, and Update asks again on its next call.
std::optional<PuzzleTutorial::Guide> PuzzleTutorial::FindGuide() const {
    const Guide& scripted = *Script()[frameId].guide;
    if (Works(puzzle.Grid(), scripted.move)) return scripted;
    // The player has left the script, and any swap will do.
    const auto moves = PossibleMoves(puzzle.Grid());
    if (moves.empty()) return std::nullopt;
    return Guide{moves.front(), {moves.front().from, moves.front().to}};
}

bool PuzzleTutorial::TakeBlitz() {
    return !isTutorialPlaying || std::exchange(playTutorialBlitz, false);
}

bool PuzzleTutorial::WaitsForTap() const {
    return !Script()[frameId].guide;
}

bool PuzzleTutorial::ShowsBoard() const {
    return Script()[frameId].showsBoard;
}

std::string PuzzleTutorial::Text() const {
    constexpr std::string_view NAME = "[A1]";
    std::string text = Translate(std::string{"Tutorial/"} + Script()[frameId].term);
    // Only the first marker is replaced. The player's name is escaped so that its characters are
    // not read as tags.
    if (const size_t at = text.find(NAME); at != text.npos) {
        text.replace(at, NAME.size(), playerName.empty() ? Translate("LBL_Guest") : EscapeRichText(playerName));
    }
    return text;
}

}  // namespace Vorn
