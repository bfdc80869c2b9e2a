/*
 * Tries out the assets named by newly received tables. DataMgr::SessionGameData calls
 * CheckGameData once the tables are in place and before they are cached. CheckRows walks one table
 * and hands each row to a function that looks up its templates or pictures, with LoadSkills
 * following the skill ids of units and towers. The results are dropped, as the look-ups are made
 * only for their loading.
 */
#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "frame/app.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

void LoadTemplate(const char* folder, const std::string& name) {
    // An empty name is skipped, since the path would be the bare folder.
    if (!name.empty()) World::Get<Templates>().Find(folder + name);
}

void LoadPicture(const char* folder, const std::string& name) {
    World::Get<SpriteLibrary>().Find(folder + name);
}

void LoadSkills(const DataMgr& data, const List<int>& ids) {
    for (const int id : ids) {
        const auto skill = data.GetSkillData(id);
        LoadTemplate(Global::RES_AMMO, skill->Projectile);
        LoadTemplate(Global::RES_EFFECT, skill->TargetEffect);
    }
}

template <class Row, class Load>
void CheckRows(std::string_view kind, const List<Ref<Row>>& rows, Load load) {
    for (const Ref<Row>& row : rows) {
        if (!row) continue;
        // Logged before the load, so the last such line ahead of an error tells which row caused
        // it.
        Log::Info("CheckGameData(), {} data checking : {}", kind, row->Id);
        load(*row);
    }
}

}  // namespace

// Loads every asset that the tables name, so that a developer's log shows at which row one goes wrong.
void DataMgr::CheckGameData() const {
    if (!App::Dev() || World::Get<Device>().IsPhone()) return;
    CheckRows("Unit", Units(), [this](const UnitData& unit) {
        LoadTemplate(Global::RES_UNIT_MODEL, unit.ModelName);
        LoadTemplate(Global::RES_UNIT_POINT, unit.SpawnPoint);
        LoadSkills(*this, unit.SkillIDs);
    });
    Log::Info("CheckGameData(), Unit data checked.");
    CheckRows("Tower", Towers(), [this](const TowerData& tower) {
        LoadTemplate(Global::RES_TOWER_MODEL, tower.ModelName);
        LoadSkills(*this, tower.SkillIds);
    });
    CheckRows("Tower attribute", gameData->TowerAttribData,
              [](const TowerAttribData& attribute) { LoadPicture(Global::RES_UI_ICON, attribute.Icon); });
    // This covers two tables, the towers and their attributes.
    Log::Info("CheckGameData(), Tower data checked.");
    CheckRows("Region", gameData->RegionData,
              [](const RegionData& region) { LoadPicture(Global::RES_UI_FLAG, region.Icon); });
    Log::Info("CheckGameData(), Region data checked.");
}

}  // namespace Vorn
