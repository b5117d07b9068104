/*
 * Turns keys and mouse movement into named axis values. Update writes a raw and a current value
 * into every entry from the frame's InputState, so that must be sampled first; Value and RawValue
 * read the entries back through Strongest, which picks among axes sharing a name. One process-wide
 * instance holds both settings and values.
 */
#include "engine/input/input_axes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/input/ignore_case.hpp"
#include "engine/input/input_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

float KeyDirection(const InputAxis& axis, const InputState& state) {
  // An unassigned key counts as not held. Opposite keys cancel to 0, while a main and an
  // alternative key together still give 1.
  const auto held = [&](KeyCode key) { return key != KeyCode::None && state.KeyHeld(key); };
  float direction = 0.f;
  if (held(axis.positiveKey) || held(axis.altPositiveKey)) direction += 1.f;
  if (held(axis.negativeKey) || held(axis.altNegativeKey)) direction -= 1.f;
  return direction;
}

InputAxis KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                  KeyCode altPositive) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.negativeKey = negative;
  axis.positiveKey = positive;
  axis.altNegativeKey = altNegative;
  axis.altPositiveKey = altPositive;
  return axis;
}

InputAxis MouseAxis(std::string name, InputAxis::Kind kind, float sensitivity) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.kind = kind;
  axis.sensitivity = sensitivity;
  axis.deadZone = 0.f;
  return axis;
}

}  // namespace

InputAxes& InputAxes::Get() {
  static InputAxes* axes = [] {
    auto* created = new InputAxes();  // outlives static teardown
    // Assigning a fresh object brings back the default axes, zeroes the values and forgets which
    // unknown names were reported.
    StaticState::RegisterReset([] { *axes = InputAxes(); });
    return created;
  }();
  return *axes;
}

void InputAxes::UseDefaults() {
  axes_.clear();
  Define(KeyAxis("Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow));
  Define(KeyAxis("Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow));
  Define(MouseAxis("Mouse X", InputAxis::Kind::MouseX, 0.1f));
  Define(MouseAxis("Mouse Y", InputAxis::Kind::MouseY, 0.1f));
  Define(MouseAxis("Mouse ScrollWheel", InputAxis::Kind::MouseWheel, 0.1f));
}

void InputAxes::Define(InputAxis axis) {
  axes_.push_back(Entry{std::move(axis)});
}

void InputAxes::Remove(std::string_view name) {
  std::erase_if(axes_, [&](const Entry& e) { return EqualsIgnoringCase(e.settings.name, name); });
}

bool InputAxes::Has(std::string_view name) const {
  return std::any_of(axes_.begin(), axes_.end(),
                     [&](const Entry& e) { return EqualsIgnoringCase(e.settings.name, name); });
}

template <class Read>
float InputAxes::Strongest(std::string_view name, Read read) const {
  bool found = false;
  float best = 0.f;
  for (const Entry& entry : axes_) {
    if (!EqualsIgnoringCase(entry.settings.name, name)) continue;
    found = true;
    const float value = read(entry);
    // Sizes are compared but the sign is kept: 0.3 and -0.8 give -0.8. On equal sizes the earlier
    // axis wins.
    if (std::fabs(value) > std::fabs(best)) best = value;
  }
  // Reads may come every frame, so a name is reported once. This comparison is exact, so "fire"
  // and "Fire" are reported separately.
  if (!found &&
      std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
    reportedUnknown_.emplace_back(name);
    Log::Warning("Input axis \"{}\" is not configured; it reads 0", name);
  }
  return best;
}

float InputAxes::Value(std::string_view name) const {
  return Strongest(name, [](const Entry& e) {
    return std::fabs(e.value) < e.settings.deadZone ? 0.f : e.value;
  });
}

float InputAxes::RawValue(std::string_view name) const {
  return Strongest(name, [](const Entry& e) { return e.raw; });
}

void InputAxes::Update(float unscaledDelta) {
  const InputState& state = InputState::Get();
  for (Entry& entry : axes_) {
    const InputAxis& axis = entry.settings;
    const float sign = axis.invert ? -1.f : 1.f;
    switch (axis.kind) {
      case InputAxis::Kind::Keys: {
        const float target = KeyDirection(axis, state) * sign;
        entry.raw = target;
        // With snap, a value of -0.5 and a target of 1 restart from 0 instead of first easing back
        // through the negative range.
        if (axis.snap && target != 0.f && entry.value * target < 0.f) entry.value = 0.f;
        // At sensitivity 3 and a frame of 0.02 s the step is 0.06, so going from 0 to 1 takes 17
        // frames. When nothing is pressed, or opposite keys cancel, gravity sets the pace.
        const float rate = target != 0.f ? axis.sensitivity : axis.gravity;
        entry.value = Mathf::MoveTowards(entry.value, target, rate * unscaledDelta);
        break;
      }
      case InputAxis::Kind::MouseX:
        // Movement is already a per-frame amount, so it is neither smoothed nor scaled by time,
        // and it may exceed 1: 15 units at 0.1 give 1.5.
        entry.raw = entry.value = state.MouseDelta().x * axis.sensitivity * sign;
        break;
      case InputAxis::Kind::MouseY:
        entry.raw = entry.value = state.MouseDelta().y * axis.sensitivity * sign;
        break;
      case InputAxis::Kind::MouseWheel:
        entry.raw = entry.value = state.MouseScroll().y * axis.sensitivity * sign;
        break;
    }
  }
}

}  // namespace vex
