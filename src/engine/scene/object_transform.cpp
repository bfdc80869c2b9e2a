/*
 * Works out where an object stands and how big it is, from its anchors, pivot, size delta,
 * position, rotation and scale. The world matrix and the size are cached: MarkMoved spreads
 * staleness down the tree, and the getters refresh on demand, asking the parent first. Positions
 * are kept relative to the anchor point.
 */
#include <cmath>

#include "engine/scene/object.h"

namespace Vorn {

void Object::MarkMoved() {
    // Nothing below a wholly stale object can be fresh, since refreshing asks the parent first.
    if (matrixStale && sizeStale) return;
    matrixStale = sizeStale = true;
    for (Object* child : children) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
    if (!matrixStale) return worldMatrix;
    const Mat4 local = Compose(position + Vec3{AnchorPoint(), 0}, rotation, scale);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    matrixStale = false;
    return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 world) const {
    const Vec3 local = glm::inverse(WorldMatrix()) * Vec4{world, 1};
    // Scaled to nothing, every local point is the same place.
    return std::isfinite(local.x + local.y + local.z) ? local : Vec3{0};
}

void Object::SetPosition(Vec3 value) {
    // WorldMatrix adds the anchor point to the position, so it is taken off here.
    SetLocalPosition(parent ? parent->ToLocal(value) - Vec3{AnchorPoint(), 0} : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec2 Object::AnchorSpan() const {
    return parent ? parent->Size() * (anchors.max - anchors.min) : Vec2{0};
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return Vec2{0};
    const Rect area = parent->LocalRect();
    return area.Min() + area.Size() * glm::mix(anchors.min, anchors.max, anchors.pivot);
}

Vec2 Object::Size() const {
    if (sizeStale) size = AnchorSpan() + sizeDelta;
    sizeStale = false;
    return size;
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    // The offsets count from the two anchor corners. On a parent 200 wide, Fill with left 10,
    // right 30 and pivot 0.5 gives a size delta of -40, hence a width of 160, and a position of
    // -10.
    SetSizeDelta(max - min);
    SetLocalPosition(glm::mix(min, max, anchors.pivot));
}

void Object::Fill(Edges margin) {
    SetAnchors({Vec2{0}, Vec2{1}, anchors.pivot});
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

Rect Object::LocalRect() const {
    const Vec2 extent = Size();
    return {-anchors.pivot.x * extent.x, -anchors.pivot.y * extent.y, extent.x, extent.y};
}

Rect Object::WorldRect() const {
    const Mat4& matrix = WorldMatrix();
    const Rect local = LocalRect();
    // Turned by 90 degrees, a 100 by 20 rectangle gets the extent 20 by 100.
    const Vec2 extent = glm::abs(Vec2{matrix[0]}) * local.width + glm::abs(Vec2{matrix[1]}) * local.height;
    return Rect::Around(ToWorld({local.Center(), 0}), extent);
}

}  // namespace Vorn
