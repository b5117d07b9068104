#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/vehicle_setup/input/singleton.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks.hpp"

namespace vex {

// Makes one skidmarks mesh per ground of the ground table when it is created, and hands each
// wheel's mark to the mesh of the ground the wheel stands on.
class TORV_SkidmarksManager : public TORV_Singleton<TORV_SkidmarksManager> {
 public:
  // The mark's index on its ground's mesh, or -1 for none. A request for another ground than the
  // last request's makes no mark (one ground is remembered for all wheels), so the wheel starts
  // a new track with its next mark.
  int AddSkidMark(const Vector3& position, const Vector3& normal, float intensity, float width,
                  int lastIndex, int groundIndex);
  void CleanAll();
  void Clean(int groundIndex);

  // One per ground of the table, in its order; empty for a ground without a skidmark template.
  std::vector<Ref<TORV_Skidmarks>> skidmarks;
  std::vector<int> lastIndexes;
  int lastGroundIndex = 0;

 protected:
  void Awake() override;
};

}  // namespace vex
