#pragma once

#include <string_view>

namespace vex {

class TORV_GroundMaterials;
class TORV_Settings;

// The package's shipped effect templates: collision and rim sparks, tyre smoke and dust of every
// ground of the demo table, the skidmark mesh of a ground and the blurred wheel disc.
class TORV_DemoEffects {
 public:
  static constexpr std::string_view kContactSparks = "TORV Contact Sparks";
  static constexpr std::string_view kScratchSparks = "TORV Scratch Sparks";
  static constexpr std::string_view kWheelSparkles = "TORV Wheel Sparkles";
  static constexpr std::string_view kTyreSmoke = "TORV Tyre Smoke";
  static constexpr std::string_view kGrassDust = "TORV Grass Dust";
  static constexpr std::string_view kSandDust = "TORV Sand Dust";
  static constexpr std::string_view kGravelDust = "TORV Gravel Dust";
  static constexpr std::string_view kSkidmarks = "TORV Skidmarks";
  static constexpr std::string_view kBlurredWheel = "TORV Blurred Wheel";

  // Registers the templates as prefabs (idempotent).
  static void RegisterTemplates();
  // The settings' spark and blur templates.
  static void FillSettings(TORV_Settings& settings);
  // Each ground's dust and skidmark templates, by its index in the demo table.
  static void FillGrounds(TORV_GroundMaterials& grounds);
};

}  // namespace vex
