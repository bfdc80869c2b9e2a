#pragma once

#include "battle/match/battle.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"
#include "devtools/viewers/capture_tools.h"
#include "protocol/tables/shops.h"

namespace Vorn {

// Shows one thing at its object, and aims the camera so that it fills the capture tool's rectangle.
class DevViewer : public Component {
public:
    Handle<CaptureTool> capture;

protected:
    void ShowForCapture(const char* iconFolder, const std::string& icon);

private:
    void FrameSubject() const;
};

// A unit's whole summon, animating without a battle.
class DevUnit : public DevViewer {
public:
    void OnUnitDataSelected(const Ref<UnitData>& row);
    void SetStateOfUnits(std::string_view state);

private:
    void OnFirstFrame() override;
    void OnFrame(float) override;
    void OnDestroyed() override { Clear(); }
    void Clear();

    std::vector<Handle<Unit>> units;
};

class DevTower : public DevViewer {
public:
    Handle<Tower> tower;

    void OnTowerDataSelected(const Ref<TowerData>& row);
};

class DevTreasure : public DevViewer {
public:
    void OnTreasureDataSelected(const Ref<TreasureData>& row);
};

// Summons any unit into a match whose towers cannot fall.
class DevFight : public Component {
public:
    Handle<Battle> battleObject;
    int playerUnitIndex = 0;
    int enemyUnitIndex = 0;

    void OnUnitDataSelected(const Ref<UnitData>& row);
    void OnUnitSideToggled(bool on) { unitSideToggle = on; }
    // One of every family: the odd groups against the even ones.
    void OnBench();

private:
    void OnFirstFrame() override { battleObject->MakeTowersInvicible(); }

    bool unitSideToggle = true;  // On the player's side.
};

}  // namespace Vorn
