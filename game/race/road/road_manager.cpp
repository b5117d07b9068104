/*
 * Keeps a stretch of road laid around the player out of a fixed stock of segments. BuildRoad fills
 * one pool per segment kind and lays the first segment at the origin; from then on Update adds at
 * the far end and adds or removes at the near end. Segments move between segmentPools_ and
 * liveSegments_, which is ordered from near to far, and listeners hear of each one laid or
 * removed. The collider map lets other code find the segment a collider belongs to.
 */
#include "game/race/road/road_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/road/road_segment.hpp"

namespace vex {
namespace {

std::unordered_map<Ref<Collider>, Ref<RoadSegment>>& SegmentsByCollider() {
  static std::unordered_map<Ref<Collider>, Ref<RoadSegment>> segments;
  return segments;
}

// The constant is there for its initialiser, which registers the clearing of the map with
// StaticState at program start.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { SegmentsByCollider().clear(); });
  return true;
}();

bool NamesEither(const std::string& name, std::string_view dayKey, std::string_view nightKey) {
  return name == Texts::Get(dayKey) || name == Texts::Get(nightKey);
}

}  // namespace

// Day and night names of an environment share one set. An unknown name gets a default RoadSet, and
// BuildSegmentPools warns when a set has no kinds.
RoadSet RoadManager::RoadSetFor(const std::string& environment) {
  using namespace DataTexts;
  if (NamesEither(environment, kEnvironment2, kNightScene2)) return RoadSet{'A', 15, 9};
  if (NamesEither(environment, kEnvironment0, kNightScene0)) return RoadSet{'B', 11, -1};
  if (NamesEither(environment, kEnvironment1, kNightScene1)) return RoadSet{'C', 11, -1};
  if (NamesEither(environment, RaceTexts::kWinterScene, RaceTexts::kWinterNightScene)) {
    return RoadSet{'D', 51, -1};
  }
  return RoadSet{};
}

RoadSegment* RoadManager::SegmentByCollider(const Collider* collider) {
  if (!collider) return nullptr;
  auto& segments = SegmentsByCollider();
  // The const_cast serves only to form the key; the collider is not changed.
  auto it = segments.find(Ref<Collider>(const_cast<Collider*>(collider)));
  return it == segments.end() ? nullptr : it->second.Get();
}

void RoadManager::Awake() {
  // The map is static and outlives a scene, so entries of an earlier road are dropped before new
  // ones are made.
  SegmentsByCollider() = {};
}

void RoadManager::AddSegmentAddedListener(const Object* owner,
                                          std::function<void(RoadSegment&)> listener) {
  SegmentAdded.Add(owner, std::move(listener));
}

void RoadManager::AddSegmentRemovedListener(const Object* owner,
                                            std::function<void(RoadSegment&)> listener) {
  SegmentRemoved.Add(owner, std::move(listener));
}

void RoadManager::ConfigureMarkers(int count, int spacing, float offset) {
  // The first call with a spacing other than 0 wins, and later calls change nothing.
  if (markerSpacing_ != 0) return;
  markerCount_ = count;
  markerSpacing_ = spacing;
  markerOffset_ = offset;
}

void RoadManager::BuildRoad(const std::string& environment, Transform& player) {
  if (built_) return;
  markersPlaced_ = 0;
  player_ = &player;
  environment_ = environment;
  sequenceIndex_ = 0;
  BuildSegmentPools();
  if (RoadSegment* first = TakeNextSegment()) {
    Lay(*first, Vector3::Zero());
    // The first segment is centred on the origin, so only half of it lies ahead. With segments of
    // 100, laidLength_ starts at 50 and is 150 after the first append.
    laidLength_ = first->length / 2.f;
    liveSegments_.PushBack(first);
    SegmentAdded.Raise(*first);
  }
  built_ = true;
}

void RoadManager::BuildSegmentPools() {
  const std::string current = LevelCatalog::Instance().CurrentEnvironment();
  const RoadSet set = RoadSetFor(current);
  if (set.kindCount == 0) {
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(RaceTexts::kNoRoadSet)), current));
  }
  segmentPools_.assign(static_cast<std::size_t>(set.kindCount), {});
  kindSequence_.resize(static_cast<std::size_t>(set.kindCount));
  // Room for the whole stock at once, so the queue need not grow while driving.
  liveSegments_.Reserve(static_cast<std::size_t>(set.SegmentCount()) + 1);
  auto& byCollider = SegmentsByCollider();
  const SceneUtility& scene = SceneUtility::Instance();
  for (int kind = 0; kind < set.kindCount; ++kind) {
    kindSequence_[kind] = kind;
    segmentPools_[kind].reserve(static_cast<std::size_t>(set.CopiesOf(kind)));
    const std::string& name = Texts::Get(RaceTexts::RoadKindKey(set.letter, kind));
    GameObject* object = GameObject::Find(name);
    RoadSegment* original = object ? object->GetComponent<RoadSegment>() : nullptr;
    if (!original) {
      Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(RaceTexts::kMissingSegment)), name));
      // The kind keeps an empty pool, which TakeNextSegment steps over.
      continue;
    }
    // Sets the kind before the segment is recycled, because RecycleSegment picks the pool by it.
    auto enlist = [&](RoadSegment& segment) {
      segment.SetKind(kind);
      if (segment.roadCollider) byCollider[segment.roadCollider] = &segment;
    };
    enlist(*original);
    // Starts at 1 because the original counts as the first copy. The original is recycled only
    // after the loop, so the clones are made before it is switched off.
    for (int copy = 1; copy < set.CopiesOf(kind); ++copy) {
      GameObject* clone = scene.Clone(object, kPoolPosition, Vector3::Zero(), true);
      if (RoadSegment* segment = clone ? clone->GetComponent<RoadSegment>() : nullptr) {
        enlist(*segment);
        RecycleSegment(*segment);
      }
    }
    RecycleSegment(*original);
  }
  intermediateMarker_ = scene.SpawnResource(Texts::Get(RaceTexts::kIntermediateMarker),
                                            kPoolPosition, Vector3::Zero());
  finalMarker_ =
      scene.SpawnResource(Texts::Get(RaceTexts::kFinalMarker), kPoolPosition, Vector3::Zero());
}

// Goes round the kinds in order and returns null when nothing is pooled. With 3 kinds, index 1 due
// and its pool empty, the segment comes from index 2 and the next turn starts at 0.
RoadSegment* RoadManager::TakeNextSegment() {
  const int kinds = static_cast<int>(kindSequence_.size());
  // The kind due next, or when it is still laid, the first pooled kind after it.
  for (int step = 0; step < kinds; ++step) {
    const int index = (sequenceIndex_ + step) % kinds;
    auto& pool = segmentPools_[kindSequence_[index]];
    if (pool.empty()) continue;
    RoadSegment* segment = pool.front();
    pool.erase(pool.begin());
    segment->GetGameObject().SetActive(true);
    sequenceIndex_ = (index + 1) % kinds;
    return segment;
  }
  return nullptr;
}

void RoadManager::Lay(RoadSegment& segment, const Vector3& centre) {
  Transform& transform = segment.GetTransform();
  transform.SetPosition(centre);
  transform.SetParent(liveHolder.Get(), true);
}

// Needs at least one laid segment to join on to, which Update checks first. The centres lie one
// far and one near joint offset apart: a last centre at z 100 with a far offset of 50 and a new
// near offset of 30 puts the new centre at 180.
void RoadManager::AppendSegments(int n) {
  for (int i = 0; i < n; ++i) {
    RoadSegment* segment = TakeNextSegment();
    if (!segment) continue;
    RoadSegment* last = liveSegments_.PeekBack();
    Lay(*segment,
        last->GetTransform().GetPosition() + last->FarJoint().offset + segment->NearJoint().offset);
    laidLength_ += segment->length;
    liveSegments_.PushBack(segment);
    PlaceMarkers();
    SegmentAdded.Raise(*segment);
  }
}

// Places at most one marker per call, once the road reaches it. With 3 markers 500 apart, the
// intermediate one stands at 500, is moved to 1000, and the final one goes to 1500, each shifted
// by markerOffset_.
void RoadManager::PlaceMarkers() {
  if (markerCount_ <= 0 || markersPlaced_ >= markerCount_) return;
  const float distance = static_cast<float>(markerSpacing_) * (markersPlaced_ + 1);
  if (laidLength_ < distance) return;
  const bool last = markersPlaced_ + 1 == markerCount_;
  if (GameObject* marker = last ? finalMarker_.Get() : intermediateMarker_.Get()) {
    marker->GetTransform().SetPosition(Vector3{0.f, 0.f, distance + markerOffset_});
  }
  ++markersPlaced_;
}

void RoadManager::PrependSegments(int n) {
  for (int i = 0; i < n; ++i) {
    RoadSegment* segment = TakeNextSegment();
    if (!segment) continue;
    RoadSegment* first = liveSegments_.PeekFront();
    Lay(*segment, first->GetTransform().GetPosition() - first->NearJoint().offset -
                      segment->FarJoint().offset);
    // laidLength_ is left alone, since it measures only the road ahead of the origin.
    liveSegments_.PushFront(segment);
    SegmentAdded.Raise(*segment);
  }
}

void RoadManager::RemoveNearSegments(int n) {
  for (int i = 0; i < n && !liveSegments_.IsEmpty(); ++i) {
    RoadSegment* segment = liveSegments_.PopFront();
    // Raised before recycling, so listeners still find the segment active and in its place on the
    // road.
    SegmentRemoved.Raise(*segment);
    RecycleSegment(*segment);
  }
}

void RoadManager::RecycleSegment(RoadSegment& segment) {
  // A notReusable segment is put away but joins no pool. The search keeps a segment from being
  // pooled twice, which would let it be laid in two places at once.
  if (!segment.notReusable) {
    auto& pool = segmentPools_[static_cast<std::size_t>(segment.Kind())];
    if (std::find(pool.begin(), pool.end(), &segment) == pool.end()) pool.push_back(&segment);
  }
  Transform& transform = segment.GetTransform();
  transform.SetParent(poolHolder.Get(), false);
  transform.SetLocalPosition(Vector3::Zero());
  transform.SetLocalRotation(Quaternion::Identity());
  segment.GetGameObject().SetActive(false);
}

// Needs a player and a laid segment. The far end is taken as half a length along z from the
// centre.
float RoadManager::FarDistance() const {
  RoadSegment* last = liveSegments_.PeekBack();
  const Vector3 far = last->GetTransform().GetPosition() + Vector3{0.f, 0.f, last->length / 2.f};
  return Vector3::Distance(player_->GetPosition(), far);
}

void RoadManager::Update() {
  if (!built_ || liveSegments_.IsEmpty() || !player_) return;
  const float farReach = 4.f * buildDistance;
  const float nearReach = 0.4f * buildDistance;
  // At most one segment is appended per frame, so a short road fills up over several frames.
  if (FarDistance() < farReach) AppendSegments(1);
  RoadSegment* first = liveSegments_.PeekFront();
  const Vector3 near = first->GetTransform().GetPosition() - Vector3{0.f, 0.f, first->length / 2.f};
  const float d = Vector3::Distance(player_->GetPosition(), near);
  // The road ahead comes first: nothing is laid behind the player until the far reach is covered.
  if (d < nearReach && FarDistance() >= farReach) {
    PrependSegments(1);
  } else if (d > first->length * 1.1f + nearReach) {
    RemoveNearSegments(1);
  }
}

}  // namespace vex
