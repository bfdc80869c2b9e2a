/*
 * Presents the tutorial's frames: one component types the text and takes the tap, the other shades
 * the board and drags a hand along the swap. Both follow the tutorial's two frame events from
 * OnCreated on, and the pointer also polls CurrentGuide in each late frame. A tap goes back to the
 * tutorial through TutorialCleared, whose event then hides both.
 */
#include "puzzle/tutorial/tutorial_text_panel.h"

#include "engine/text/utf8.h"

namespace Vorn {
namespace {

// Where a rich text can be cut without splitting a character or a tag.
std::vector<size_t> CutsOf(std::string_view text) {
    // Offset 0 stands for the empty text, and the last cut is the full length. For "a<b>c" the
    // cuts are 0, 1, 4 and 5.
    std::vector<size_t> cuts{0};
    for (std::string_view rest = text; !rest.empty(); cuts.push_back(text.size() - rest.size())) {
        // Without a closing '>' find returns npos, which wraps to 0 when one is added, so the '<'
        // counts as a plain character.
        if (Utf8::Next(rest) == U'<') rest.remove_prefix(rest.find('>') + 1);
    }
    return cuts;
}

}  // namespace

void TutorialTextPanel::OnCreated() {
    puzzel->Tutorial().onFrameStarted.Add(this, &TutorialTextPanel::Show);
    puzzel->Tutorial().onFrameCleared.Add(this, &TutorialTextPanel::Hide);
    button->onClick.Add(this, &TutorialTextPanel::OnTap);
}

void TutorialTextPanel::Show() {
    const PuzzleTutorial& tutorial = puzzel->Tutorial();
    screen->Show();
    button->GetObject().SetActive(tutorial.WaitsForTap());
    button->SetInteractable(false);
    hand->SetActive(false);
    // The delay equals the typing time below, so the tap is accepted about when the text is
    // complete.
    if (tutorial.WaitsForTap()) AcceptClear(1);
    Type(tutorial.Text(), 1);
}

void TutorialTextPanel::Hide() {
    frameWork.EndWork();
    button->GetObject().SetActive(false);
    screen->Hide();
}

void TutorialTextPanel::AcceptClear(float delay) {
    Delay(frameWork, delay, [this] {
        button->SetInteractable(true);
        hand->SetActive(true);
    });
}

void TutorialTextPanel::Type(const std::string& whole, float duration) {
    text->SetText("");
    // The closure owns its copy of the text, since the tween outlives this call. With the four
    // cuts 0, 1, 4 and 5, t runs over the indexes 0 to 3, and t = 1 shows the whole text.
    const auto type = [this, cuts = CutsOf(whole), whole](float t) {
        text->SetText(whole.substr(0, cuts[RoundToInt(t * static_cast<float>(cuts.size() - 1))]));
    };
    Tween(frameWork, duration, type).SetEase(Ease::Linear);
}

void TutorialTextPanel::OnTap() {
    button->SetInteractable(false);
    hand->SetActive(false);
    screen->Hide();
    Delay(frameWork, 0.5f, [this] { puzzel->Tutorial().TutorialCleared(); });
}

void TutorialPointer::OnCreated() {
    puzzle->Tutorial().onFrameStarted.Add(this, &TutorialPointer::OnFrameStarted);
    puzzle->Tutorial().onFrameCleared.Add(this, [this] { seperator->SetActive(false); });
}

void TutorialPointer::OnFrameStarted() {
    seperator->SetActive(true);
    if (puzzle->Tutorial().ShowsBoard()) Highlight();
}

void TutorialPointer::Highlight() {
    seperator->SetActive(false);
    highlight->SetActive(true);
    Tweens::Scale(*highlight, 0.9f, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete(this, [this] {
        const PuzzleTutorial& tutorial = puzzle->Tutorial();
        highlight->SetActive(false);
        // The frame may have been completed during the animation, so the shade returns only if one
        // is still open.
        seperator->SetActive(tutorial.IsFramePlaying() && !tutorial.IsBetweenFrames());
    });
}

void TutorialPointer::OnLateFrame(float dt) {
    constexpr float PERIOD = 1.3f;
    if (puzzle->StateName() == "Blitz") seperator->SetActive(false);
    const auto& guide = puzzle->Tutorial().CurrentGuide();
    // The hand's active state serves as the memory of the last frame, so the blocks are lifted or
    // lowered only when a guide appears or goes.
    if (guide.has_value() != target->IsActive()) {
        target->SetActive(guide.has_value());
        board->Lift(guide ? guide->cells : std::span<const Coordinate>{});
        pointingTime = 0;
    }
    if (!guide) return;

    // It rests on the block, drags, and rests again.
    pointingTime = std::fmod(pointingTime + dt, PERIOD);
    // The hand rests for the first quarter of the period, drags during the middle half and rests
    // for the last quarter: the clamped value leaves 0 at 0.325 s and reaches 1 at 0.975 s.
    const float dragged = Eased(Ease::InOutSine, Clamp01(pointingTime / PERIOD * 2 - 0.5f));
    target->SetLocalPosition(glm::mix(guide->move.from.Position(), guide->move.to.Position(), dragged));
}

}  // namespace Vorn
