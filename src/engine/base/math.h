#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vorn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846f;
inline const Quat NO_ROTATION{1, 0, 0, 0};

// The float-to-int conversions. All of them saturate, and give 0 for a value that is not a number.
int TruncateToInt(double value);
int RoundToInt(double value);  // Halves go to the even neighbour.
int FloorToInt(double value);
int CeilToInt(double value);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// The rotation that turns +z towards the direction and keeps +y up.
Quat LookRotation(Vec3 direction);

// Angles in degrees, applied about z, then x, then y.
Quat EulerRotation(Vec3 degrees);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An axis-aligned rectangle; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The left and bottom edges belong to the rectangle, the others to its neighbours.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

// A distance from each side of a rectangle.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Edges Axes(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
    }

    bool operator==(const Edges&) const = default;
};

// Display values from 0 to 1; the alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Vorn
