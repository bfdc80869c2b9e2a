#include "battle/scenes/field.h"

#include "engine/nav/path_grid.h"
#include "engine/physics/rigid_body.h"

namespace Vorn {
namespace {

constexpr float SPAWN_DISTANCE = 6;
// About the width of an average unit, so that a standing one closes the room it takes.
constexpr float NODE_SIZE = 0.8f;

// Every point faces the other side.
Object& AddPoint(Object& parent, std::string name, float x, float z) {
    Object& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(Vec3{x, 0, z});
    point.SetLocalRotation(LookRotation({-x, 0, 0}));
    return point;
}

}  // namespace

void BuildField(Battlefield& field) {
    Object& ground = field.GetObject().AddChild("Field");
    ground.Add<PathGrid>(FIELD_AREA, NODE_SIZE);
    ground.Add<Fence>(FIELD_AREA);
    field.playerTowerPoint = AddPoint(ground, "PlayerTowerPoint", -TOWER_DISTANCE, 0);
    field.enemyTowerPoint = AddPoint(ground, "EnemyTowerPoint", TOWER_DISTANCE, 0);
    for (const float lane : SPAWN_LANES) {
        field.playerPoints.emplace_back(AddPoint(ground, "PlayerPoint", -SPAWN_DISTANCE, lane));
        field.enemyPoints.emplace_back(AddPoint(ground, "EnemyPoint", SPAWN_DISTANCE, lane));
    }
}

}  // namespace Vorn
