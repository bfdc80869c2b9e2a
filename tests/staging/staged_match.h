#pragma once

#include "battle/match/battle.h"
#include "engine/scene/world.h"
#include "protocol/game_data.h"
#include "server/local_server.h"
#include "tests/temporary_folder.h"

namespace Vorn {

// A match in the real arena with the shipped tables, without a login. Nobody summons anything unless told to.
class StagedMatch {
public:
    struct Setup {
        Vec2 screenSize{540, 960};
        std::string map = "MapMeadow";
        std::vector<int> deck{101, 501, 1001, 1301, 1901};
        int playerTower = 101;
        int enemyTower = 201;
    };

    explicit StagedMatch(const Setup& setup);

    // Loads the arena and runs its first frames.
    Battle& Enter();
    // Runs the countdown too.
    Battle& EnterFight();
    // Summons the families in turn on both sides until there are that many units.
    void Crowd(int count);
    // Before entering: the opponent becomes a shipped record, counted from the weakest.
    void ChallengeRecord(size_t rank);
    // A steady player swaps until the fight is over.
    void PlayOut();

    World world;
    const Ref<GameData> tables;

private:
    void Connect();

    TemporaryFolder serverData;
    Server::LocalServer server{{.dataDir = serverData.path}};
    Handle<Battle> battle;
    int summons = 0;
};

}  // namespace Vorn
