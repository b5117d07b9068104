#pragma once

namespace vex {

class TORV_GroundMaterials;
class TORV_Settings;

// The package's shipped sounds, synthesised once: four engine layers (each an on and an off loop),
// engine start, gear shifts, crashes, reverse whine, wind, brakes, turbo and blow-off, nitro,
// exhaust pops, a tyre going flat, pumped up and rolling flat, and a skid for every ground of the
// demo table.
class TORV_DemoSounds {
 public:
  // The settings' default clips, which a vehicle's audio takes when it is set up.
  static void FillSettings(TORV_Settings& settings);
  // The skid sound of each ground of the demo table, by its index.
  static void FillGrounds(TORV_GroundMaterials& grounds);
};

}  // namespace vex
