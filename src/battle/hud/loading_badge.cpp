/*
 * Counts loading steps and lights as many lights as there are steps done.
 */
#include "battle/hud/loading_badge.h"

#include "engine/audio/audio.h"

namespace Vorn {

void LoadingBadge::Progress() {
    // There may be fewer sounds than steps; the extra steps pass silently.
    if (progress < loadingSfx.size()) World::Get<Audio>().Play(loadingSfx[progress]);
    ++progress;
    ShowLights();
}

void LoadingBadge::Complete() {
    progress = lights.size();
    if (effect) effect->SetActive(true);
    ShowLights();
}

void LoadingBadge::ShowLights() {
    for (size_t i = 0; i < lights.size(); ++i) lights[i]->SetActive(i < progress);
}

}  // namespace Vorn
