#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/physics_material.hpp"

namespace vex {

// Tyre grip, skid threshold, wheel damping and skid sound of one ground. The threshold is on a
// wheel's total slip: |forward slip| (slip ratio) + |sideways slip| (slip angle in radians).
struct GroundMaterialFrictions {
  std::shared_ptr<PhysicsMaterial> groundMaterial;
  float forwardStiffness = 1.f;
  float sidewaysStiffness = 1.f;
  float slip = 0.25f;
  float damp = 1.f;
  float volume = 1.f;
  std::shared_ptr<AudioClip> groundSound;
  // Templates (prefab names; empty for none): the dust a skidding wheel throws up here, and the
  // mesh of this ground's skidmarks (its root carries a TORV_Skidmarks).
  std::string groundParticles;
  std::string skidmark;
};

// The ground entry of one terrain texture layer.
struct SplatmapIndexes {
  int index = 0;
};

// Maps the layers of terrains whose collider has `groundMaterial` to ground entries.
struct TerrainFrictions {
  std::shared_ptr<PhysicsMaterial> groundMaterial;
  std::vector<SplatmapIndexes> splatmapIndexes;
};

// The package's table of grounds, loaded once by name from the resources. Entry 0 of
// `frictions` is the default ground.
class TORV_GroundMaterials {
 public:
  static std::shared_ptr<TORV_GroundMaterials> instance;

  std::vector<GroundMaterialFrictions> frictions;
  std::vector<TerrainFrictions> terrainFrictions;

  // Same rule as TORV_Settings::Instance (a default table with one default ground answers while
  // the resources have none).
  static std::shared_ptr<TORV_GroundMaterials> Instance();

  // The entry of a ground index; the default entry for an index outside the table.
  const GroundMaterialFrictions& Ground(int index) const;

  // Puts back to its default every value of an entry that is not finite or is negative, one log
  // line per entry.
  void Validate();
};

}  // namespace vex
