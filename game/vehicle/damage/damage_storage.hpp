#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/vehicle/damage/damage_data.hpp"

namespace vex {

class TORV_CarController;
class TORV_Damage;

// Keeps one vehicle's damage record in the key-value store as JSON, under its save name and a
// fixed suffix: at once, or with the heavy part (collecting or reading the text) in a
// background step. A record fits only a vehicle with the same deformable meshes (same vertex
// counts, same order) and the same number of wheels; one that does not fit is refused with one
// log line and the vehicle is left as it was.
//
// The record keeps its members in this order: originalMeshData, damagedMeshData (each mesh's
// vertices, as one text of little-endian 32-bit floats x, y, z per vertex in base64, so that a
// body of thousands of vertices stays a small record), originalWheelData, damagedWheelData
// ({x, y, z} positions and {x, y, z, w} rotations) and lightData (true for a broken lamp).
class TORV_DamageStorage {
 public:
  static std::string KeyFor(std::string_view saveName);

  // False (with the log line) when nothing was stored or loaded.
  static bool SaveDamageNow(TORV_CarController* carController, std::string_view saveName);
  static bool LoadDamageNow(TORV_CarController* carController, std::string_view saveName);
  static void SaveDamage(TORV_CarController* carController, std::string_view saveName);
  static void LoadDamage(TORV_CarController* carController, std::string_view saveName);
  static void DeleteDamage(std::string_view saveName);

  // The record as stored text, and back (nothing for text that is not such a record).
  static std::string Encode(const DamageData& record);
  static std::optional<DamageData> Decode(std::string_view text);

  // What a record must look like to fit a vehicle.
  struct Shape {
    std::vector<std::size_t> meshVertexCounts;
    std::size_t wheelCount = 0;
  };
  static Shape ShapeOf(TORV_Damage& damage);
  // Why `record` does not fit `shape`; empty when it fits.
  static std::string Misfit(const DamageData& record, const Shape& shape);
};

}  // namespace vex
