/*
 * Implements the number conversions, which all end in one saturating cast, and the geometry
 * helpers, which answer degenerate input with a neutral value.
 */
#include "engine/base/math.h"

#include <cmath>
#include <limits>

namespace Vorn {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let this through, and casting it to an int is undefined. 3e9, by contrast,
    // becomes 2147483647.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec3 Normalized(Vec3 vector) {
    constexpr float SHORTEST = 1e-5f;
    const float length = glm::length(vector);
    return length > SHORTEST && std::isfinite(length) ? vector / length : Vec3{0};
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    // The comparison can be exact because Normalized gives a true zero for a direction that it
    // rejects.
    if (forward == Vec3{0}) return NO_ROTATION;
    const float yaw = std::atan2(forward.x, forward.z);
    // A positive turn about x tips +z downwards, hence the minus: straight up is a pitch of -90
    // degrees. The clamp keeps a rounding error from taking asin out of its range.
    const float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    return glm::angleAxis(yaw, Vec3{0, 1, 0}) * glm::angleAxis(pitch, Vec3{1, 0, 0});
}

Quat EulerRotation(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns is the same as scaling before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Without the outer max, rectangles apart would give a negative size. Spans of 0 to 2 and 5 to
    // 6 give 5 to 5, which is empty.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

}  // namespace Vorn
