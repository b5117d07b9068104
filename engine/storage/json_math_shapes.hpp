#pragma once

#include <tuple>

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/storage/json_field.hpp"

namespace vex {

// The math types in stored records: vectors as {x,y,z}, quaternions as {x,y,z,w} and colours
// as {r,g,b,a}, all numbers.

template <>
struct JsonShape<Vector3> {
  static constexpr auto Fields() {
    return std::tuple{JsonField("x", &Vector3::x), JsonField("y", &Vector3::y),
                      JsonField("z", &Vector3::z)};
  }
};

template <>
struct JsonShape<Quaternion> {
  static constexpr auto Fields() {
    return std::tuple{JsonField("x", &Quaternion::x), JsonField("y", &Quaternion::y),
                      JsonField("z", &Quaternion::z), JsonField("w", &Quaternion::w)};
  }
};

template <>
struct JsonShape<Color> {
  static constexpr auto Fields() {
    return std::tuple{JsonField("r", &Color::r), JsonField("g", &Color::g),
                      JsonField("b", &Color::b), JsonField("a", &Color::a)};
  }
};

}  // namespace vex
