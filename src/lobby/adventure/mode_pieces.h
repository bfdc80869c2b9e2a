#pragma once

#include "frame/kit/layout.h"
#include "protocol/resource.h"
#include "session/lobby_topics.h"

// What the adventure and the challenge have in common.
namespace Vorn {

// The way into a mode that opens at some level, beside the battle button.
class ModeButton : public Component, public IRefreshable {
public:
    void Build(Layout slot, std::string_view iconName, const Term& caption, Tone tone);

protected:
    // Finds out whether the player may enter, and says from which level if not.
    void CheckLevel(bool reached, int limitLevel);
    void ShowOpen(bool open, bool hasReward);
    void OpenOrExplain(std::string_view screen) const;
    virtual void OnClick() = 0;

    Handle<Button> button;
    Handle<Label> coolTimeTxt;
    bool possible = false;

private:
    void OnFirstFrame() override { OnRefresh(); }

    Handle<Image> icon;
    Handle<Object> badgeEx;
    Handle<Label> limitLbl;
    Tone openTone = Tone::Neutral;
};

// A chest that can be pressed, and beckons, once it has been won.
class PrizeChestButton : public Component {
public:
    static Piece<PrizeChestButton> Build(Layout parent, std::string name, float fontSize);

    Handle<Button> button;

    void Setup(const Ref<Resource>& chest, bool rewardable, bool pulses);
    void SetClaimed(bool claimed);

private:
    Handle<Object> glow;
    Handle<Object> badge;
    Handle<Object> tick;
    Handle<Image> chestIcon;
    Handle<Label> chaestName;
};

// The first resource of a reward set.
Ref<Resource> FirstReward(int rewardId);
void Toast(std::string_view term);

}  // namespace Vorn
