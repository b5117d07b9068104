/*
 * Provides a colour value type whose arithmetic works on the four channels independently and can
 * run at compile time. The compound operators hold the arithmetic, and the free operators apply
 * them to a by-value copy, so their operands stay unchanged. Alpha is treated like any other
 * channel throughout, and only FromBytes and Lerp clamp their inputs.
 */
#pragma once

#include "engine/math/mathf.hpp"

namespace vex {

// A linear RGBA colour, each channel nominally 0..1 (arithmetic may leave that range).
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  // A default colour is opaque black, not the transparent black of Clear().
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // From 8-bit channels (0..255, as colour pickers and stored colours give them); values
  // outside that range are clamped.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Clamping happens on the integers before the division: (300, -5, 51) becomes (1, 0, 0.2) with
    // alpha 1. No gamma curve is applied. A byte of 128 gives about 0.502, so it does not compare
    // equal to the 0.5 of Gray().
    return {Mathf::Clamp(r, 0, 255) / 255.0f, Mathf::Clamp(g, 0, 255) / 255.0f,
            Mathf::Clamp(b, 0, 255) / 255.0f, Mathf::Clamp(a, 0, 255) / 255.0f};
  }

  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    // A t outside 0..1 extrapolates: black to white at 1.5 gives 1.5 in red, green and blue.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }

  constexpr Color& operator+=(const Color& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    a += o.a;
    return *this;
  }
  constexpr Color& operator-=(const Color& o) {
    r -= o.r;
    g -= o.g;
    b -= o.b;
    a -= o.a;
    return *this;
  }
  // Channel by channel, as a tint.
  constexpr Color& operator*=(const Color& o) {
    // Each channel reads only its own counterpart, so multiplying a colour by itself works.
    r *= o.r;
    g *= o.g;
    b *= o.b;
    a *= o.a;
    return *this;
  }
  constexpr Color& operator*=(float s) {
    // Alpha is scaled as well: White() * 0.5f is half transparent, unlike Gray().
    r *= s;
    g *= s;
    b *= s;
    a *= s;
    return *this;
  }
  constexpr Color& operator/=(float s) {
    // The divisor is a copy, so c /= c.r divides all channels by the original red.
    r /= s;
    g /= s;
    b /= s;
    a /= s;
    return *this;
  }
};

constexpr Color operator+(Color x, const Color& y) {
  return x += y;
}
constexpr Color operator-(Color x, const Color& y) {
  return x -= y;
}
constexpr Color operator*(Color x, const Color& y) {
  return x *= y;
}
constexpr Color operator*(Color c, float s) {
  return c *= s;
}
constexpr Color operator*(float s, Color c) {
  return c *= s;
}
constexpr Color operator/(Color c, float s) {
  return c /= s;
}
// Equal when the squared differences of the four channels sum to less than 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
  // One channel off by 0.000009 still counts as equal (8.1e-11), while one 8-bit step, about
  // 0.0039, does not. Such equality is not transitive, and a NaN channel makes a colour unequal
  // even to itself.
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

}  // namespace vex
