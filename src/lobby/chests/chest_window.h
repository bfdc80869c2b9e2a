#pragma once

#include <deque>

#include "engine/render/model.h"
#include "frame/effects/effect_scripts.h"
#include "frame/reward_presentation.h"
#include "widgets/reward_widgets.h"
#include "widgets/unit_info_widget.h"

namespace Vorn {

// The card that leaps out of the chest, turns over and shows one reward.
class ChestCard : public Component {
public:
    static constexpr float DEFAULT_SKIP_DELAY = 0.3f;
    static constexpr float AMOUNT_MIN_DELAY = 0.1f;
    static constexpr float AMOUNT_MAX_DELAY = 0.5f;

    Handle<Object> skel;  // What moves: it holds the reverse and both faces.
    Handle<Object> reverse;
    Handle<ResourceWidget> resourceWidget;
    Handle<UnitInfoWidget> unitInfoWidget;
    Handle<Label> rewardName;
    Handle<Label> rewardCount;
    Handle<Image> halo;
    Handle<ParticleSystem> burst;
    Vec2 chestOffset{0};  // Where it starts from.

    Event<> onSettled;  // The player has had time to see the reward.

    void Open(const Ref<Resource>& res);
    // Cuts the leap short.
    void OpenNow() { animation.Kill(true); }

private:
    void OnEnabled() override { HideAll(); }
    void HideAll();
    void Reveal();
    void RevealUnit(const UnitData& unit);

    Ref<Resource> resource;
    Tween animation;
    Lifetime reveal;
};

// On a chest's model: its clip's events start and stop the light that pours out.
class TreasurePart : public Component {
public:
    explicit TreasurePart(ParticleActivator& openEffect) : openEffect(openEffect) {}

    void OnEffectStart() { openEffect->Activate(); }
    void OnEffectEnd();

private:
    void OnCreated() override;

    Handle<ParticleActivator> openEffect;
};

// Opens a chest, one reward a tap. At the end the currencies fly to their counters.
class ChestWindow : public Component, public IChestWindow {
public:
    Handle<Camera> camera;  // The chest stands below its subject.
    Handle<ChestCard> card;
    Handle<ParticleActivator> openEffect;
    Handle<BadgeWidget> badge;
    Handle<Object> hint;

    void Reset() override;
    void SetTreasureId(int id) override;
    void SetRewards(const List<Ref<Resource>>& list) override;
    void SetEnableSkip(bool enable);
    void OnClick();

private:
    void OnCreated() override;
    void DestroyChest();
    void RevealNext();
    void Finish();
    void ShowRewardsLeft();

    Handle<Model> chest;
    std::deque<Ref<Resource>> rewardList;  // Still to be revealed.
    List<Ref<Resource>> rewards;
    bool enableSkip = false;   // A tap goes on to the next.
    bool isSkippable = false;  // A tap cuts the running reveal short.
};

}  // namespace Vorn
