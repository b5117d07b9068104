/*
 * Draws a car's live figures in the lower left of the screen, with a pedal and gear panel beside
 * them. Draw first collects the text lines, because which ones appear depends on the wheel set and
 * the driven axles, and the box is sized from their count. It then paints both panels through the
 * overlay's shared colour, which it saves before and restores after. Nothing is kept between
 * calls, and the car is only read.
 */
#include "game/race/physics_car/car_debug_overlay.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/text_table.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/services/debug_overlay.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/physics_car/car_wheel.hpp"
#include "game/race/physics_car/physics_car_texts.hpp"
#include "game/race/physics_car/wheel_set.hpp"

namespace vex::CarDebugOverlay {
namespace {

// Layout sizes in screen pixels; both panels stand on the same bottom margin.
constexpr float kMargin = 10.0f;
constexpr float kLineHeight = 18.0f;
constexpr float kValuesWidth = 360.0f;
constexpr float kPedalsWidth = 130.0f;
constexpr float kPedalsHeight = 96.0f;
constexpr float kBarWidth = 100.0f;  // a full pedal fills 100 pixels

std::string Label(std::string_view key) {
  return Texts::Get(key);
}

// The collider's value for one wheel, 0 for a wheel that is missing.
template <class Read>
float Value(const WheelSet& wheels, int index, Read read) {
  // Either the wheel or its collider can be absent, and both cases end in 0, so callers can ask
  // for any of the four indexes without checking.
  const CarWheel* wheel = wheels.WheelAt(index);
  const PhysicsWheel* collider = wheel ? wheel->collider.Get() : nullptr;
  return collider ? read(*collider) : 0.0f;
}

// `left` is the first of two neighbouring wheel indexes: 0 covers wheels 0 and 1, 2 covers wheels
// 2 and 3. Each pair of numbers is printed in that order.
std::string AxleLine(const WheelSet& wheels, std::string_view axle, int left) {
  const auto rpm = [](const PhysicsWheel& w) { return w.GetRpm(); };
  const auto motor = [](const PhysicsWheel& w) { return w.GetMotorTorque(); };
  const auto brake = [](const PhysicsWheel& w) { return w.GetBrakeTorque(); };
  return fmt::format("{}: {} {:.0f} / {:.0f}  {} {:.0f} / {:.0f}  {} {:.0f} / {:.0f}", Label(axle),
                     Label(PhysicsCarTexts::kOverlayRpm), Value(wheels, left, rpm),
                     Value(wheels, left + 1, rpm), Label(PhysicsCarTexts::kOverlayMotorTorque),
                     Value(wheels, left, motor), Value(wheels, left + 1, motor),
                     Label(PhysicsCarTexts::kOverlayBrakeTorque), Value(wheels, left, brake),
                     Value(wheels, left + 1, brake));
}

std::string SlipLine(const WheelSet& wheels, bool sideways) {
  // Starts at zero, so a missing wheel still fills its column and the others keep their places.
  float slips[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (const CarWheel* wheel = wheels.WheelAt(i)) {
      // + 0 turns the -0 of a small negative slip rounded up into 0.
      slips[i] = sideways ? wheel->sideSlip : std::ceil(wheel->forwardSlip) + 0.0f;
    }
  }
  // Side slips are angles in radians: rounded up they would all read 0 or 1.
  if (sideways) {
    return fmt::format("{}: {:.2f} {:.2f} {:.2f} {:.2f}", Label(PhysicsCarTexts::kOverlaySideSlip),
                       slips[0], slips[1], slips[2], slips[3]);
  }
  return fmt::format("{}: {:.0f} {:.0f} {:.0f} {:.0f}", Label(PhysicsCarTexts::kOverlayForwardSlip),
                     slips[0], slips[1], slips[2], slips[3]);
}

float GroundForce(const WheelSet& wheels, int index) {
  return Value(wheels, index, [](const PhysicsWheel& w) {
    WheelHit hit;
    // A wheel without ground contact shows 0, and its unfilled hit is not read.
    return w.GetGroundHit(hit) ? hit.force : 0.0f;
  });
}

}  // namespace

void Draw(const CarPhysics& car) {
  // Room for the fullest case: four engine and speed lines, two driven axles, two slip lines and
  // one ground force line. A further line needs a larger array.
  std::string lines[9];
  int count = 0;
  // Rounded up before formatting, so a small torque such as 0.2 shows as 1 instead of 0.
  lines[count++] = fmt::format("{}: {:.0f}", Label(PhysicsCarTexts::kOverlayEngineTorque),
                               std::ceil(car.EngineTorque()));
  lines[count++] = fmt::format("{}: {:.0f}", Label(PhysicsCarTexts::kOverlayInertiaTorque),
                               std::ceil(car.InertiaTorque()));
  lines[count++] = fmt::format("{}: {:.0f}", Label(PhysicsCarTexts::kOverlayEngineBraking),
                               std::ceil(car.EngineBraking()));
  lines[count++] = fmt::format("{}: {:.1f}", Label(PhysicsCarTexts::kOverlaySpeed), car.Speed());
  // A car without a wheel set shows just the first four lines.
  if (const WheelSet* wheels = car.Wheels()) {
    // An axle that is not driven gets no line, and the later lines move up.
    if (car.frontWheelsDriven) {
      lines[count++] = AxleLine(*wheels, PhysicsCarTexts::kOverlayFrontWheels, 0);
    }
    if (car.rearWheelsDriven) {
      lines[count++] = AxleLine(*wheels, PhysicsCarTexts::kOverlayRearWheels, 2);
    }
    lines[count++] = SlipLine(*wheels, true);
    lines[count++] = SlipLine(*wheels, false);
    // Shows wheels 2 and 3 only, whichever axle is driven.
    lines[count++] = fmt::format("{}: {:.0f} / {:.0f}", Label(PhysicsCarTexts::kOverlayGroundForce),
                                 GroundForce(*wheels, 2), GroundForce(*wheels, 3));
  }

  // The colour is shared overlay state, so it is read before the first change.
  const Color before = DebugOverlay::GetColor();
  const float bottom = DebugOverlay::ScreenSize().y - kMargin;
  // Nine lines give 9 * 18 + 10 = 172 pixels. On a screen 720 high the bottom edge is at 710 and
  // the box starts at 538, so it grows upwards as lines are added.
  const float height = static_cast<float>(count) * kLineHeight + kMargin;
  const Rect values(kMargin, bottom - height, kValuesWidth, height);
  DebugOverlay::SetColor(Color::Black());
  DebugOverlay::Box(values);
  DebugOverlay::SetColor(Color::White());
  for (int i = 0; i < count; ++i) {
    // The inset of 5 on each side uses up the extra 10 pixels in the box's height and width.
    DebugOverlay::Label(Rect(values.x + 5.0f, values.y + 5.0f + static_cast<float>(i) * kLineHeight,
                             kValuesWidth - 10.0f, kLineHeight),
                        lines[i]);
  }

  // Placed one margin right of the values box, at x = 10 + 360 + 10 = 380, and aligned with its
  // bottom edge.
  const Rect pedals(values.x + kValuesWidth + kMargin, bottom - kPedalsHeight, kPedalsWidth,
                    kPedalsHeight);
  DebugOverlay::Box(pedals);
  // Centres the 100 pixel bars in the 130 pixel panel, with 15 left on each side.
  const float left = pedals.x + 15.0f;
  DebugOverlay::Label(Rect(left, pedals.y + 4.0f, kBarWidth, kLineHeight),
                      Label(PhysicsCarTexts::kOverlayPedals));
  // The button serves as a frame for the gear number; nothing here reacts to a press.
  DebugOverlay::Button(Rect(left, pedals.y + 24.0f, kBarWidth, 22.0f), std::to_string(car.Gear()));
  DebugOverlay::SetColor(Color::Blue());
  // Blue is the brake and red below it the throttle; the bars have no captions, so the colours
  // tell them apart.
  DebugOverlay::Bar(Rect(left, pedals.y + 52.0f, kBarWidth, 14.0f), car.BrakeInput());
  DebugOverlay::SetColor(Color::Red());
  DebugOverlay::Bar(Rect(left, pedals.y + 72.0f, kBarWidth, 14.0f), car.ThrottleInput());
  // Without this, whatever the overlay draws next would come out red.
  DebugOverlay::SetColor(before);
}

}  // namespace vex::CarDebugOverlay
