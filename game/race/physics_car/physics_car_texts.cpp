/*
 * Fills the shared text table with the physical car's overlay labels, replay header texts and
 * emission property name, by walking one constant list of key and text pairs.
 */
#include "game/race/physics_car/physics_car_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterPhysicsCarTexts() {
  using namespace PhysicsCarTexts;
  // A key added to the header needs a row here too, since the loop below sets only what this list
  // holds.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kEmissionProperty, "_EmissionStrength"},
      {kRecordingHeader1, "distance"},
      {kRecordingHeader2, "interval"},
      {kRecordingHeader3, "reserved"},
      {kOverlayEngineTorque, "Engine torque"},
      {kOverlayInertiaTorque, "Inertia torque"},
      {kOverlayEngineBraking, "Engine braking"},
      {kOverlaySpeed, "Speed"},
      {kOverlayFrontWheels, "Front wheels"},
      {kOverlayRearWheels, "Rear wheels"},
      {kOverlayRpm, "rpm"},
      {kOverlayMotorTorque, "motor"},
      {kOverlayBrakeTorque, "brake"},
      {kOverlaySideSlip, "Side slip"},
      {kOverlayForwardSlip, "Forward slip"},
      {kOverlayGroundForce, "Rear ground force"},
      {kOverlayPedals, "Gear and pedals"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
