/*
 * Shows the towers' health and moves lost crowns across the screen. A tower's onCrownLost makes
 * its bar launch a token, which flies to the other side's flag and on arrival adds to that side's
 * count.
 */
#include "battle/hud/arena_top_widget.h"

#include "battle/hud/highlight.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace Vorn {

void TowerHpBar::Initialize(Tower& shown) {
    tower = shown;
    tower->onCrownLost.Add(this, &TowerHpBar::LaunchCrown);
    // Fills the bar once by hand so that Snap has the real health to jump to.
    OnLateFrame(0);
    hpBar->Snap();
}

void TowerHpBar::OnLateFrame(float) {
    if (!tower) return;
    hpBar->Set(tower->HealthPoint(), tower->HealthPointMax());
    hpTmt->SetNumber(RoundToInt(tower->HealthPoint()));
}

void TowerHpBar::LaunchCrown(int index) {
    auto& top = *GetObject().GetInParents<ArenaTopWidget>();
    // The index must have a place in crownPositions, since at() throws otherwise.
    Object& place = *crownPositions.at(index);
    place.SetActive(false);

    auto& token = crownTemplate.Instantiate<CrownPointSpirit>(&top.GetObject());
    token.GetObject().SetPosition(place.Position());
    token.Initialize(top, Battlefield::GetOppositeSide(tower->Side()));
}

void TowerHpBar::AddCrown() {
    crownPointTmt->SetNumber(++crownPoint);
    Bounce(*crownPointTmt->GetObject().Parent(), 1.5f);
    World::Get<Audio>().Play("crown");
}

void CrownPointSpirit::Initialize(ArenaTopWidget& target, UnitSide targetSide) {
    topWidget = target;
    side = targetSide;
    // The default 1.5 becomes 1 to 2 seconds, which spreads out crowns launched together.
    flyingDuration += Random::Range(-0.5f, 0.5f);

    GetObject().SetLocalScale(0.5f);
    Tweens::Scale(GetObject(), 1, flyingDuration);
    Tweens::Move(GetObject(), target.GetCrownFlag(side).Position(), flyingDuration)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this] { Arrive(); });
}

void CrownPointSpirit::Arrive() {
    // The count rises on landing, so CrownPoint lags behind the tower's loss.
    topWidget->AddCrown(side);
    GetObject().Destroy();
}

}  // namespace Vorn
