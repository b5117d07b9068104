#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/race/road/linked_deque.hpp"

namespace vex {

class Collider;
class GameObject;
class RoadSegment;
class Transform;

// The road sets of the environments: how many segment kinds each has and how many copies of
// each kind the road keeps.
struct RoadSet {
  char letter = 0;  // A, B, C or D; 0 for none
  int kindCount = 0;
  int doubledKind = -1;  // the one kind that has two copies, or -1

  int CopiesOf(int kind) const { return kind == doubledKind ? 2 : 1; }
  int SegmentCount() const { return kindCount + (doubledKind >= 0 ? 1 : 0); }
};

// Lays a straight road along +z from pooled segments: it keeps the far end up to
// 4 x buildDistance ahead of the player and the near end about 0.4 x buildDistance behind,
// announcing every laid segment to the traffic, and moves the checkpoint and finish markers of a
// career level to their distances. No segment is made after the build.
//
// The far end is always laid first: the near end grows backwards only once the far end is as
// far ahead as it should be, and when the next kind in the sequence is still laid, the next
// pooled kind takes its place. So the road never runs out under or ahead of the car however few
// segments an environment has.
class RoadManager : public Behaviour {
 public:
  // Scene fields.
  float buildDistance = 1100.f;
  Ref<Transform> liveHolder;
  Ref<Transform> poolHolder;

  static constexpr Vector3 kPoolPosition{0.f, 100000.f, 0.f};

  // The road set of an environment or of its night scene; none for any other name.
  static RoadSet RoadSetFor(const std::string& environment);
  // Every segment of the run, copies included, by its road collider.
  static RoadSegment* SegmentByCollider(const Collider* collider);

  void AddSegmentAddedListener(const Object* owner, std::function<void(RoadSegment&)> listener);
  void AddSegmentRemovedListener(const Object* owner, std::function<void(RoadSegment&)> listener);

  // The one-time build; later calls do nothing.
  void BuildRoad(const std::string& environment, Transform& player);
  // The first request of the scene wins.
  void ConfigureMarkers(int count, int spacing, float offset);

  bool IsBuilt() const { return built_; }
  float LaidLength() const { return laidLength_; }
  const LinkedDeque<RoadSegment*>& LiveSegments() const { return liveSegments_; }
  int MarkersPlaced() const { return markersPlaced_; }
  GameObject* IntermediateMarker() const { return intermediateMarker_.Get(); }
  GameObject* FinalMarker() const { return finalMarker_.Get(); }

  Event<RoadSegment&> SegmentAdded;
  Event<RoadSegment&> SegmentRemoved;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BuildSegmentPools();
  RoadSegment* TakeNextSegment();
  void AppendSegments(int n);
  void PrependSegments(int n);
  void RemoveNearSegments(int n);
  void RecycleSegment(RoadSegment& segment);
  void Lay(RoadSegment& segment, const Vector3& centre);
  void PlaceMarkers();
  float FarDistance() const;

  Ref<Transform> player_;
  std::string environment_;
  std::vector<std::vector<RoadSegment*>> segmentPools_;  // by kind
  LinkedDeque<RoadSegment*> liveSegments_;
  std::vector<int> kindSequence_;
  int sequenceIndex_ = 0;
  bool built_ = false;
  float laidLength_ = 0.f;
  int markerCount_ = 0;
  int markerSpacing_ = 0;
  int markersPlaced_ = 0;
  float markerOffset_ = 0.f;
  Ref<GameObject> intermediateMarker_;
  Ref<GameObject> finalMarker_;
};

}  // namespace vex
