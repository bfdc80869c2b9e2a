/*
 * Fills both cards on creation from the session, taking the opponent from a user record in a
 * Challenge or Competition and from stage data otherwise.
 */
#include "battle/hud/loading_view.h"

#include <numeric>

#include "session/session_mgr.h"

namespace Vorn {
namespace {

float RateOf(const PuzzleInfo::SpiritRecord& record) {
    // Starting from 0.0 makes the sum run in double, and it is narrowed only once.
    const auto spirit =
        static_cast<float>(std::accumulate(record.BlockSpirits.begin(), record.BlockSpirits.end(), 0.0));
    return spirit / (record.End - record.Start);
}

void ShowRate(Label& label, float rate) {
    label.GetObject().Parent()->SetActive(true);
    // A record of no length divides by zero, and the infinity or NaN is shown as 0.
    label.SetText(fmt::format("{:.7g}", std::isfinite(rate) ? rate : 0));
}

}  // namespace

void LoadingView::OnCreated() {
    const SessionMgr& session = *SessionMgr::Instance();
    const BattleSession& match = session.battleSession;
    player->Setup(session.sessionUserInfo);
    if (match.battleType != BattleType::Challenge && match.battleType != BattleType::Competition)
        return opponent->Setup(match.stageData);

    opponent->Setup(match.battleInfo->UserInfo);
    ShowRate(*playerPps, session.GetPps());
    ShowRate(*opponentPps, RateOf(*match.battleInfo->Puzzle->TotalRecord));
}

}  // namespace Vorn
