/*
 * Divides a straight stretch of road into spawn slots and hands out spawn positions in random
 * order. Measuring fills the joints, the lane offsets and a list of slot numbers per lane;
 * shuffling then gives each lane its own order of slots. A request for positions combines a fresh
 * lane order per row with those lists and reshuffles the lists for the next request.
 */
#include "game/race/road/road_segment.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/common/run_tuning.hpp"

namespace vex {

bool IdSet::Contains(int id) const {
  return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void IdSet::Add(int id) {
  if (!Contains(id)) ids_.push_back(id);
}

// The last id takes the place of the removed one, so nothing else moves but the order of the ids
// changes.
void IdSet::Remove(int id) {
  auto it = std::find(ids_.begin(), ids_.end(), id);
  if (it == ids_.end()) return;
  *it = ids_.back();
  ids_.pop_back();
}

void ShuffleInts(std::vector<int>& values) {
  const int n = static_cast<int>(values.size());
  for (int i = 0; i < n; ++i) std::swap(values[i], values[RunRandom::Traffic().Range(i, n)]);
}

void RoadSegment::Awake() {
  Measure();
  laneOrder_.reserve(static_cast<std::size_t>(kLaneCount) * (SlotCount() + 2));
}

void RoadSegment::Measure() {
  farJoint_.offset = Vector3{0.f, 0.f, length / 2.f};
  nearJoint_.offset = Vector3{0.f, 0.f, length / 2.f};
  laneOffsets_ = RunTuning::lanePositions;
  // The length is cut to a whole number first: 61.85915 at spacing 16 gives 61 / 16 = 3 slots, at
  // about -30.9, -14.9 and 1.1 from the centre.
  const int slots = slotSpacing > 0 ? static_cast<int>(length) / slotSpacing : 0;
  slotOffsets_.resize(static_cast<std::size_t>(std::max(slots, 0)));
  for (int i = 0; i < SlotCount(); ++i) {
    slotOffsets_[i] = static_cast<float>(slotSpacing * i) - length / 2.f;
  }
  for (auto& lane : laneSlots_) {
    lane.resize(slotOffsets_.size());
    for (int i = 0; i < SlotCount(); ++i) lane[i] = i;
  }
  slotsShuffled_ = false;
}

void RoadSegment::Start() {
  ShuffleSlots();
}

void RoadSegment::ShuffleSlots() {
  if (!notReusable) {
    for (auto& lane : laneSlots_) ShuffleInts(lane);
  }
  slotsShuffled_ = true;
}

void RoadSegment::SpawnPositions(int laneMode, int laneHalf, std::vector<Vector3>& out) {
  out.clear();
  // Covers a request that comes before Start has run.
  if (!slotsShuffled_) ShuffleSlots();
  const int slots = SlotCount();
  const int cells = kLaneCount * slots;
  int lanes[kLaneCount] = {0, 1, 2, 3};
  int laneCount = kLaneCount;
  int count = cells;
  if (laneHalf == 1 || laneHalf == 2) {
    laneCount = 2;
    count = cells / 2;
    lanes[0] = laneHalf == 1 ? 0 : 2;
    lanes[1] = lanes[0] + 1;
  }
  std::vector<int>& order = laneOrder_;
  order.clear();
  // Each pass adds one row of lanes and shuffles just that row, so k / laneCount below is the row
  // and no lane comes twice in it.
  while (static_cast<int>(order.size()) < count) {
    const std::size_t start = order.size();
    order.insert(order.end(), lanes, lanes + laneCount);
    for (int i = 0; i < laneCount; ++i) {
      std::swap(order[start + i], order[start + RunRandom::Traffic().Range(i, laneCount)]);
    }
  }
  const Vector3 centre = GetTransform().GetPosition();
  for (int k = 0; k < count; ++k) {
    const int lane = order[k];
    const int row = k / laneCount;
    if (lane == 3 && laneMode != 3) continue;
    const int slot = laneSlots_[lane][row];
    out.push_back(Vector3{centre.x + laneOffsets_[lane], centre.y + RunTuning::spawnHeight,
                          centre.z + slotOffsets_[slot]});
  }
  for (auto& lane : laneSlots_) ShuffleInts(lane);
}

}  // namespace vex
