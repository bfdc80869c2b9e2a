#pragma once

#include "engine/ui/controls.h"
#include "lobby/battle_entry/battle_panel.h"
#include "protocol/requests/developer.h"

namespace Vorn {

class DevUser : public Component {
public:
    using ModType = DevUserReq::ModType;

    void LevelUp() { SendDevUserReq({.Level = ModType::Up}); }
    void LevelDown() { SendDevUserReq({.Level = ModType::Down}); }
    void CrownUp() { SendDevUserReq({.Crown = ModType::Up}); }
    void CrownDown() { SendDevUserReq({.Crown = ModType::Down}); }
    void RainbowUp() { SendDevUserReq({.Rainbow = ModType::Up}); }
    void RainbowDown() { SendDevUserReq({.Rainbow = ModType::Down}); }

private:
    void SendDevUserReq(DevUserReq request);
};

// Acts when the Button on its object is clicked.
class DevButton : public Component {
protected:
    void OnCreated() override;
    virtual void OnClick() = 0;

    Handle<Button> button;
};

// Has the server complete the player's missions.
class DevMissionButton : public DevButton {
    void OnClick() override;
};

// Forgets the account, so that the next login makes a new one.
class DevResetButton : public DevButton {
    void OnClick() override;
};

class DevSessionButton : public DevButton {
    void OnCreated() override;
    void OnClick() override;
};

class DevFacebookButton : public DevButton {
    void OnCreated() override;
    void OnClick() override;
    void ShowState();
};

// The lobby's tutorial button, in every league.
class DevBattleTutorialButton : public BattleTutorialButton {
    void OnFirstFrame() override {}
};

}  // namespace Vorn
