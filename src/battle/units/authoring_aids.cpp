/*
 * Drives a model by hand and keeps a formation of previews in step with its points. Each physics
 * step reads the arrow keys, moves the body, then turns and animates the object. The formation is
 * a list that grows and shrinks at its end, and each frame copies the points' positions and
 * rotations onto their previews.
 */
#include "battle/units/authoring_aids.h"

#include "battle/units/unit.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Vorn {
namespace {

float Axis(Key less, Key more) {
    const Input& input = World::Get<Input>();
    return (input.IsKeyHeld(more) ? 1.0f : 0.0f) - (input.IsKeyHeld(less) ? 1.0f : 0.0f);
}

std::optional<Vec3> GroundBelowPointer() {
    if (Camera::Running().empty()) return std::nullopt;
    return Camera::Running().front()->ScreenToGround(World::Get<Input>().PointerPosition());
}

}  // namespace

void UnitMovement::OnPhysicsStep(float dt) {
    // Up leads away from the camera, which stands at +z.
    const Vec3 direction = Normalized(Vec3{Axis(Key::Left, Key::Right), 0, Axis(Key::Up, Key::Down)});
    const Vec3 position = GetObject().Position() + direction * speed * dt;
    GetObject().GetOrAdd<RigidBody>().MoveTo(position);
    const auto aim = GroundBelowPointer();
    // Without a running camera or a ground point, the unit faces the way it walks.
    Turn(aim ? *aim - position : direction);
    Animate(direction != Vec3{0});
}

void UnitMovement::Turn(Vec3 direction) {
    direction.y = 0;
    // A zero direction, as when no key is held and nothing is aimed at, keeps the last rotation.
    if (Normalized(direction) != Vec3{0}) GetObject().SetRotation(LookRotation(direction));
}

void UnitMovement::Animate(bool running) {
    // The exchange stores the new value, so a clip starts only when running begins or ends.
    if (std::exchange(isRunning, running) == running) return;
    if (Model* model = GetObject().GetInChildren<Model>()) model->Play(running ? UnitState::RUN : UnitState::IDLE);
}

void UnitPoints::SetUnit(int count) {
    while (UnitCount() < count) AddPlace();
    while (UnitCount() > std::max(count, 0)) RemovePlace();
}

void UnitPoints::Clear() {
    Log::Info("Clear(), {}", UnitCount());
    SetUnit(0);
}

void UnitPoints::AddPlace() {
    // The count before the push is the name: with two places the next is "2". Removing from the
    // end leaves no gaps.
    Place place{Group("Points").AddChild(std::to_string(UnitCount())), nullptr};
    if (unitObjectTemplate) {
        auto& unit = unitObjectTemplate->Instantiate<Unit>(&Group("Units"));
        unit.Initialize(nullptr, UnitSide::Player, UnitCount(), unitRefTemplate);
        place.preview = unit.GetObject();
    }
    places.push_back(place);
}

void UnitPoints::RemovePlace() {
    const Place& place = places.back();
    // The model is pooled, so it goes back before the unit's object is destroyed.
    if (place.preview) place.preview->Get<Unit>()->ClearModel();
    for (Object* object : {place.point, place.preview}) {
        if (object) object->Destroy();
    }
    places.pop_back();
}

void UnitPoints::OnFrame(float) {
    for (const auto& [point, preview] : places) {
        if (!point || !preview) continue;
        preview->Get<Unit>()->MoveTo(point->Position());
        preview->SetRotation(point->Rotation());
    }
}

Object& UnitPoints::Group(const char* name) {
    Object* group = GetObject().Find(name);
    return group ? *group : GetObject().AddChild(name);
}

}  // namespace Vorn
