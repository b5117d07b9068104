#pragma once

#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"

namespace vex {

// Angle span over value span, or 1 when either span is 0.
float NeedleRatio(float angleSpan, float valueSpan);

// A dial needle in three straight segments through two breakpoints, rate limited; it turns its
// needle object about the object's up axis.
class DialNeedle : public Behaviour {
 public:
  void SetValue(float v);
  float AngleOf(float v) const;

  Ref<GameObject> needle;
  float angleAtMin = 135.0f;
  float angleAtFirst = 180.0f;
  float angleAtSecond = 200.0f;
  float angleAtMax = 300.0f;
  float minValue = 0.0f;
  float firstBreak = 50.0f;
  float secondBreak = 80.0f;
  float maxValue = 105.0f;
  float maxRate = 9000.0f;  // value units per second

  float slope1 = 1.0f;
  float slope2 = 1.0f;
  float slope3 = 1.0f;
  float value = 0.0f;
  bool firstAfterEnable = false;

 protected:
  void Awake() override;
  void OnEnable() override { firstAfterEnable = true; }
};

// An engine speed needle: rate limited, clamped, and blinking above its warning value.
class RevNeedle : public Behaviour {
 public:
  void SetValue(float v);
  float AngleOf(float v) const;

  Color colour = Color::White();
  float blinkPeriod = 0.1f;
  float minValue = 0.0f;
  float midValue = 50.0f;
  float maxValue = 9000.0f;
  float warnValue = 12000.0f;
  float angleAtMin = 0.0f;
  float angleAtMid = 500.0f;  // 500 means no middle point
  float angleAtMax = 1.0f;
  float maxRate = 9000.0f;

  float value = 0.0f;
  float blinkTimer = 0.0f;
  bool firstAfterEnable = false;
  float spanRatio = 1.0f;  // angle per value unit without a middle point

 protected:
  void Awake() override;
  void OnEnable() override { firstAfterEnable = true; }
};

// A needle whose value trembles a little, with a warning timer above its warning values.
class JitterNeedle : public Behaviour {
 public:
  void SetValue(float v);

  std::array<Color, 3> colours{Color::White(), Color::White(), Color::White()};
  float warnA = 0.0f;
  float warnB = 0.0f;
  float blinkPeriod = 0.0f;
  float angleAtMin = 135.0f;
  float angleAtMax = -135.0f;
  float minValue = 0.0f;
  float maxValue = 105.0f;

  float value = 0.0f;
  float jitterOffset = 0.0f;
  float jitterTimer = 0.0f;
  float warningTimer = 0.0f;
};

// A needle that only keeps its value within range.
class PlainNeedle : public Behaviour {
 public:
  void SetValue(float v);

  float angleAtMin = 135.0f;
  float angleAtMax = -135.0f;
  float minValue = 0.0f;
  float maxValue = 105.0f;

  float value = 0.0f;
};

}  // namespace vex
