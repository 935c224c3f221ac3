/*
 * Plain float value types for vectors, colours, rectangles and 2D affine transforms, plus linear
 * interpolation. They hold no shared state, and the operations return new values instead of
 * changing their operands. Default values are zero vectors and rectangles, opaque white and the
 * identity transform.
 */
#pragma once
// Small value types shared by the engine, the tweening package and the UI toolkit.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares exactly, so values reached through different arithmetic may differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // Packs as 0xRRGGBBAA, so opaque red gives 0xFF0000FF; channels outside 0..1 are clamped.
    uint32_t ToRGBA8() const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // The right and bottom edges are excluded, so a point on the seam of two adjacent rectangles
    // belongs to one of them. With x 0 and width 10, 10 is outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // Without overlap the width or height is 0, though x and y still hold the larger of the two
    // origins.
    Rect Intersect(const Rect& o) const;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix2D Rotate(float degrees);
    // Translate(5, 0) * Scale(2, 2) takes x 3 to 11; the reversed product takes it to 16.
    Matrix2D operator*(const Matrix2D& o) const;  // this after o
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Gives nullopt when the determinant is almost zero, as after scaling an axis by 0.
    std::optional<Matrix2D> Inverse() const;
    // This is the length of the transformed x axis, so the sign is lost: Scale(-2, 1) reports 2
    // here and 180 degrees of rotation.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float RotationDegrees() const;
    bool IsAxisAligned() const { return b == 0 && c == 0; }
    constexpr bool operator==(const Matrix2D&) const = default;
};

// t is not clamped: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
