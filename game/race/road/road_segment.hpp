#pragma once

#include <array>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"

namespace vex {

// A small set of car ids kept in a vector: adding and removing allocate nothing once it has
// held as many ids as it will.
class IdSet {
 public:
  IdSet() { ids_.reserve(64); }
  bool Contains(int id) const;
  void Add(int id);
  void Remove(int id);
  void Clear() { ids_.clear(); }
  std::size_t Size() const { return ids_.size(); }
  const std::vector<int>& Ids() const { return ids_; }

 private:
  std::vector<int> ids_;
};

// Where a segment meets its neighbour, from its centre (far end) or to its centre (near end).
struct SegmentJoint {
  Vector3 offset;
  Quaternion rotation = Quaternion::Identity();
};

// One straight stretch of road along +z, laid end to end with the others by the road builder. It
// offers the traffic a grid of spawn cells (4 lanes by slots along the segment) in shuffled
// order and keeps the ids of the traffic cars driving on it.
class RoadSegment : public Behaviour {
 public:
  static constexpr int kLaneCount = 4;

  // Scene fields.
  float length = 61.85915f;
  Ref<Collider> roadCollider;
  // Taken out of the road for good once passed.
  bool notReusable = false;
  int slotSpacing = 16;

  int Kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  const SegmentJoint& FarJoint() const { return farJoint_; }
  const SegmentJoint& NearJoint() const { return nearJoint_; }
  const std::array<float, kLaneCount>& LaneOffsets() const { return laneOffsets_; }
  int SlotCount() const { return static_cast<int>(slotOffsets_.size()); }

  // The spawn cells of the chosen lanes, each once, row by row, lanes in random order within a
  // row and a random slot per lane and row. laneHalf: 0 all lanes, 1 lanes 0-1, 2 lanes 2-3.
  // Lane 3 is left out unless laneMode is 3. The positions go into `out` (cleared first).
  void SpawnPositions(int laneMode, int laneHalf, std::vector<Vector3>& out);

  // Traffic car ids on this segment: [0] lanes 0-1, [1] lanes 2-3.
  std::array<IdSet, 2> occupants;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShuffleSlots();
  void Measure();

  int kind_ = 0;
  SegmentJoint farJoint_;
  SegmentJoint nearJoint_;
  std::array<float, kLaneCount> laneOffsets_{};
  std::vector<float> slotOffsets_;
  std::array<std::vector<int>, kLaneCount> laneSlots_;
  std::vector<int> laneOrder_;
  bool slotsShuffled_ = false;
};

// Shuffles in place: for each i, swap with a uniform pick from [i, n).
void ShuffleInts(std::vector<int>& values);

}  // namespace vex
