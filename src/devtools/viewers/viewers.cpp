#include "devtools/viewers/viewers.h"

#include "battle/match/battle_pools.h"
#include "engine/render/model.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {
namespace {

constexpr int DECK_SLOTS = VornConstants::DECK_UNIT_COUNT;

// What all the models at rest cover, as seen along the camera's axes.
Rect SceneExtent(Quat view) {
    Vec2 min{1e6f}, max{-1e6f};
    for (const Model* model : Model::Running()) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local = glm::mix(model->Data()->boundsMin, model->Data()->boundsMax,
                                        Vec3{corner & 1, corner >> 1 & 1, corner >> 2});
            const Vec2 point = glm::conjugate(view) * model->GetObject().ToWorld(local);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void DevViewer::ShowForCapture(const char* iconFolder, const std::string& icon) {
    // A figure pops in, so it is framed once more at its full size.
    constexpr float ENTRANCE_SECONDS = 0.35f;
    capture->SetOutput(iconFolder, icon);
    FrameSubject();
    Delay(this, ENTRANCE_SECONDS, [this] { FrameSubject(); });
}

void DevViewer::FrameSubject() const {
    const Quat view = EulerRotation({-14, -25, 0});
    const Rect extent = SceneExtent(view);
    if (extent.IsEmpty()) return;

    const Rect area = capture->Area();
    const float unitsPerPixel = std::max(extent.width / area.width, extent.height / area.height);
    Camera& camera = *capture->camera;
    camera.orthographicHeight = CaptureTool::VIEW.y * unitsPerPixel;
    camera.GetObject().SetLocalRotation(view);
    camera.GetObject().SetLocalPosition(
        view * Vec3{extent.Center() - (area.Center() - CaptureTool::VIEW / 2.0f) * unitsPerPixel, camera.farPlane / 2});
}

void DevUnit::OnFirstFrame() {
    LockstepMgr::Instance()->Initialize();
}

void DevUnit::OnFrame(float) {
    LockstepMgr& clock = *LockstepMgr::Instance();
    for (clock.OnUpdate(); clock.IsProceedable(); clock.Proceed()) {
        for (Unit* unit : units) unit->OnUpdateDelta(LockstepMgr::FRAME_MS);
    }
    // An attack goes on until another state is chosen.
    for (Unit* unit : units) {
        UnitAnimator& animator = unit->Animation();
        if (animator.IsCurrentAnimation("Attack") && animator.IsAnimationFinished()) animator.Play("Attack");
    }
}

void DevUnit::Clear() {
    for (Unit* unit : std::exchange(units, {})) {
        if (unit) unit->Vanish();
    }
}

void DevUnit::OnUnitDataSelected(const Ref<UnitData>& row) {
    Clear();
    const Template& recipe = *World::Get<Templates>().Find(UNIT_TEMPLATE);
    for (int body = 0; body < std::min(row->SpawnCount, Battlefield::MAX_LIVE_UNITS); ++body) {
        const Placement place = FormationPlacement(GetObject(), *row, body);
        Object& object = BattlePool(POOL_BATTLE).Spawn(recipe, nullptr, place.position, place.rotation);
        units.emplace_back(object.Get<Unit>())->Initialize(nullptr, UnitSide::Player, 0, row);
    }
    ShowForCapture(Global::RES_UNIT_ICON, row->Icon);
}

void DevUnit::SetStateOfUnits(std::string_view state) {
    for (Unit* unit : units) unit->PlayAnimator(state);
}

void DevTower::OnTowerDataSelected(const Ref<TowerData>& row) {
    tower->Load(row);
    for (Model* model : GetObject().GetAllInChildren<Model>()) model->teamColor = Theme::PLAYER;
    ShowForCapture(Global::RES_TOWER_ICON, row->Icon);
}

void DevTreasure::OnTreasureDataSelected(const Ref<TreasureData>& row) {
    GetObject().DestroyChildren();
    GetObject().AddChild("Treasure").Add<Model>(Global::RES_PROP + row->ModelName);
    ShowForCapture(Global::RES_TREASURE_ICON, row->Icon);
}

void DevFight::OnUnitDataSelected(const Ref<UnitData>& row) {
    if (unitSideToggle) {
        battleObject->SpawnPlayerUnit(playerUnitIndex % DECK_SLOTS, row);
    } else {
        battleObject->SpawnEnemyUnit(enemyUnitIndex % DECK_SLOTS, row);
    }
    // Pausing again stops the new unit's animation too.
    if (battleObject->IsPaused()) battleObject->PauseFight();
}

void DevFight::OnBench() {
    for (const Ref<UnitData>& row : DataMgr::Instance()->Units()) {
        if (row->Level != 1) continue;
        row->Group % 2 ? battleObject->SpawnEnemyUnit(DECK_SLOTS - 1, row)
                       : battleObject->SpawnPlayerUnit(DECK_SLOTS - 1, row);
    }
}

}  // namespace Vorn
