#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/screen.h"
#include "protocol/requests/battle.h"
#include "session/net/request.h"

namespace Vorn {

// Waits a moment, in which the player may cancel, and then finds an opponent.
class SearchWindow : public Component {
public:
    static constexpr float SEARCH_DELAY = 3;

    Handle<Object> magnifier;
    Handle<Button> cancelButton;
    Handle<Object> blitzLbl;
    Handle<Object> battleLbl;
    bool IsBlitz = false;

    void Init();
    void Fin();
    void OnCancel();

private:
    void Search();
    void StartTutorial();
    void SendBattleSearchReq();
    void RecvBattleSearchRes(const Reply<BattleSearchRes>& res);

    Tween magnifierPath;
    Task search;
    bool canceled = false;
};

}  // namespace Vorn
