#pragma once

#include "protocol/state/battle.h"
#include "protocol/tables/stages.h"

namespace Vorn {

enum class BattleType { Invalid, Stage, Challenge, Competition };

// The battle about to be played, handed from the screen that starts it to the battle's scenes.
struct BattleSession {
    bool isTutorial = false;
    bool IsBlitz = false;
    BattleType battleType = BattleType::Invalid;
    Ref<StageData> stageData;
    Ref<BattleInfo> battleInfo;

    void SetBattleType(BattleType type, bool tutorial) {
        battleType = type;
        isTutorial = tutorial;
    }

    // A stage always runs on the blitz timings.
    void SetStageBattle(Ref<StageData> stage) {
        stageData = std::move(stage);
        battleInfo = nullptr;
        IsBlitz = true;
    }

    void SetCompetitiveBattle(Ref<BattleInfo> opponent, bool blitz) {
        stageData = nullptr;
        battleInfo = std::move(opponent);
        IsBlitz = blitz;
    }
};

}  // namespace Vorn
