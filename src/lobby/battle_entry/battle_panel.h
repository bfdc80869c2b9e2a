#pragma once

#include "lobby/hub/arrow_guide.h"
#include "protocol/tables/stages.h"
#include "session/lobby_topics.h"

namespace Vorn {

// A button that leads into a match. It is grey, and counts down, while the battle cool-down runs.
class CoolingButton : public Component, public IRefreshable {
public:
    Handle<Button> button;
    Handle<Image> icon;
    Handle<Label> coolTimeTxt;
    Handle<Label> limitLbl;

    virtual void Setup();
    void OnRefresh() override { Setup(); }

protected:
    virtual void OnClick() = 0;

    bool possible = true;

private:
    void OnCreated() override;
    void OnFirstFrame() override { Setup(); }
    void OnFrame(float) override;
    void ShowCoolTime();

    bool needUpdate = false;
};

class BattleButton : public CoolingButton {
    void OnClick() override;
};

class BlitzButton : public CoolingButton {
public:
    void Setup() override;
    void OnClick() override;
};

// The home page's way into a match.
class BattlePanel : public Component {
public:
    Handle<BattleButton> battleButton;
    Handle<Label> battleTxt;

    // Starts a normal search.
    void OnClickStart();
    // Points the arrow guide at the battle button.
    void Guide();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void EndGuide();

    Handle<ArrowGuide> guide;
};

// Plays the first tutorial stage again. It is there only in the first league.
class BattleTutorialButton : public Component {
public:
    void OnClick();

private:
    void OnFirstFrame() override;
    void RecvAdventureStartRes();

    Ref<StageData> tutorialStageData;
};

}  // namespace Vorn
