/*
 * Float vector arithmetic on values, used for both positions and directions. Functions that divide
 * by a length first check for a zero or tiny one and return a defined result instead: a zero
 * vector, a zero angle or the target. The plain division operators have no such check, so their
 * callers must rule out zero.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact comparison; use Distance for tolerance.
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Lengths up to 1e-5 give the zero vector, which Quaternion::AngleAxis tests for to return the
    // identity.
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : zero(); }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the operands sets the sign: right cross up is forward, up cross right is
        // back.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returns target itself once within reach, so repeated steps land on it exactly. From 0 to
        // 10 with maxDelta 3 the steps are 3, 6, 9, then 10. The zero check matters for a negative
        // maxDelta, where 0 / 0 would follow.
        return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
    }
    static Vector3 Project(Vector3 v, Vector3 n) {
        float s = Dot(n, n);
        // Dividing by n's squared length lets n have any length: (3, 4, 0) onto (2, 0, 0) gives 6
        // / 4 = 1.5 times n, or (3, 0, 0).
        return s < 1e-12f ? zero() : n * (Dot(v, n) / s);
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Spherical interpolation of directions: rotates and interpolates the length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 Min(Vector3 a, Vector3 b) { return {MinOf(a.x, b.x), MinOf(a.y, b.y), MinOf(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {MaxOf(a.x, b.x), MaxOf(a.y, b.y), MaxOf(a.z, b.z)}; }

private:
    // std::fmin and std::fmax as the C library computes them (a NaN yields the other value;
    // of two zeros the second), without the call the compiler leaves for them.
    static float MinOf(float a, float b) {
        // Only a NaN differs from itself; without this test a NaN in b would be returned, as a < b
        // is then false.
        if (b != b) return a;
        if (a != a) return b;
        return a < b ? a : b;
    }
    static float MaxOf(float a, float b) {
        if (b != b) return a;
        if (a != a) return b;
        return a > b ? a : b;
    }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
