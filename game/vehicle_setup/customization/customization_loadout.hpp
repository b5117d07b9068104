#pragma once

#include <memory>
#include <tuple>

#include "engine/math/color.hpp"
#include "engine/storage/json_field.hpp"
#include "engine/storage/json_math_shapes.hpp"

namespace vex {

class TORV_Component;

// The handling and suspension part of a loadout. The front and rear values are per axle; a
// suspension target is kept as the setting (0..1) that the physics takes as one minus it.
struct TORV_CustomizationData {
  bool initialized = false;  // holds the vehicle's own values or later choices
  float suspensionDistanceFront = 0.2f;
  float suspensionDistanceRear = 0.2f;
  float suspensionSpringForceFront = 55000.f;
  float suspensionSpringForceRear = 55000.f;
  float suspensionDamperFront = 3500.f;
  float suspensionDamperRear = 3500.f;
  float suspensionTargetFront = 0.5f;
  float suspensionTargetRear = 0.5f;
  float cambersFront = 0.f;
  float cambersRear = 0.f;
  // Carried with the stored record as they were read; nothing in the package uses them.
  float gearShiftingThreshold = 0.8f;
  float clutchThreshold = 0.1f;
  bool counterSteering = true;
  bool steeringLimiter = true;
  bool ABS = false;
  bool ESP = false;
  bool TCS = false;
  bool SH = false;
  bool NOS = false;
  bool revLimiter = false;
  bool automaticTransmission = false;
  Color headlightColor{1.f, 1.f, 1.f, 1.f};
  Color wheelSmokeColor{1.f, 1.f, 1.f, 1.f};

  static constexpr auto JsonFields() {
    using D = TORV_CustomizationData;
    return std::tuple{JsonField("initialized", &D::initialized),
                      JsonField("suspensionDistanceFront", &D::suspensionDistanceFront),
                      JsonField("suspensionDistanceRear", &D::suspensionDistanceRear),
                      JsonField("suspensionSpringForceFront", &D::suspensionSpringForceFront),
                      JsonField("suspensionSpringForceRear", &D::suspensionSpringForceRear),
                      JsonField("suspensionDamperFront", &D::suspensionDamperFront),
                      JsonField("suspensionDamperRear", &D::suspensionDamperRear),
                      JsonField("suspensionTargetFront", &D::suspensionTargetFront),
                      JsonField("suspensionTargetRear", &D::suspensionTargetRear),
                      JsonField("cambersFront", &D::cambersFront),
                      JsonField("cambersRear", &D::cambersRear),
                      JsonField("gearShiftingThreshold", &D::gearShiftingThreshold),
                      JsonField("clutchThreshold", &D::clutchThreshold),
                      JsonField("counterSteering", &D::counterSteering),
                      JsonField("steeringLimiter", &D::steeringLimiter),
                      JsonField("ABS", &D::ABS),
                      JsonField("ESP", &D::ESP),
                      JsonField("TCS", &D::TCS),
                      JsonField("SH", &D::SH),
                      JsonField("NOS", &D::NOS),
                      JsonField("revLimiter", &D::revLimiter),
                      JsonField("automaticTransmission", &D::automaticTransmission),
                      JsonField("headlightColor", &D::headlightColor),
                      JsonField("wheelSmokeColor", &D::wheelSmokeColor)};
  }
};

// The saved customization of one vehicle: paint, the chosen parts (-1: none), the five upgrade
// levels and the handling record, stored as JSON text by the vehicle's customizer.
class TORV_CustomizationLoadout {
 public:
  // The paint of a new loadout: no paint chosen, the body keeps its own colours.
  static constexpr Color kNoPaint{1.f, 1.f, 1.f, 0.f};
  static bool IsChosenPaint(const Color& paint) { return !(paint == kNoPaint); }

  // Copies the state of one customization manager into the loadout; other components are
  // ignored.
  void UpdateFrom(TORV_Component& component);

  Color paint = kNoPaint;
  int spoiler = -1;
  int siren = -1;
  int wheel = -1;
  int engineLevel = 0;
  int handlingLevel = 0;
  int brakeLevel = 0;
  int speedLevel = 0;
  int nosLevel = 0;
  int decalIndexFront = -1;
  int decalIndexBack = -1;
  int decalIndexLeft = -1;
  int decalIndexRight = -1;
  int neonIndex = -1;
  // Shared with the vehicle's customization-data manager while it applies the record.
  std::shared_ptr<TORV_CustomizationData> customizationData =
      std::make_shared<TORV_CustomizationData>();

  static constexpr auto JsonFields() {
    using L = TORV_CustomizationLoadout;
    return std::tuple{JsonField("paint", &L::paint),
                      JsonField("spoiler", &L::spoiler),
                      JsonField("siren", &L::siren),
                      JsonField("wheel", &L::wheel),
                      JsonField("engineLevel", &L::engineLevel),
                      JsonField("handlingLevel", &L::handlingLevel),
                      JsonField("brakeLevel", &L::brakeLevel),
                      JsonField("speedLevel", &L::speedLevel),
                      JsonField("nosLevel", &L::nosLevel),
                      JsonField("decalIndexFront", &L::decalIndexFront),
                      JsonField("decalIndexBack", &L::decalIndexBack),
                      JsonField("decalIndexLeft", &L::decalIndexLeft),
                      JsonField("decalIndexRight", &L::decalIndexRight),
                      JsonField("neonIndex", &L::neonIndex),
                      JsonField("customizationData", &L::customizationData)};
  }
};

}  // namespace vex
