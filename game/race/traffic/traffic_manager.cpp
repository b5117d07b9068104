/*
 * Builds a pool of cars once, places them on road segments as these are announced, and drives the
 * active ones each frame. A car is either in pooledCars_ or in activeCars_: SpawnOnSegment moves
 * it out and Despawn brings it back. Initialize must run first, since segments announced earlier
 * are ignored. Lookups from a collider to its car, and the player's car, live in static storage
 * shared by all callers and are emptied by a registered reset. Cars outside the near window are
 * driven in turns, one lane per frame, with a longer time step.
 */
#include "game/race/traffic/traffic_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// A car's body box and its proximity boxes lead to the same entry.
std::unordered_map<Ref<Collider>, Ref<TrafficCar>>& CarsByCollider() {
  static std::unordered_map<Ref<Collider>, Ref<TrafficCar>> cars;
  return cars;
}

}  // namespace

Ref<IPlayerCar>& TrafficManager::PlayerCar() {
  static Ref<IPlayerCar> car;
  return car;
}

namespace {

// The constant exists to run the registration at program start. Without the reset, entries from an
// ended session would stay in the static map.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    CarsByCollider().clear();
    TrafficManager::PlayerCar() = nullptr;
  });
  return true;
}();

}  // namespace

TrafficCar* TrafficManager::FindCar(const Collider* collider) {
  if (!collider) return nullptr;
  auto& cars = CarsByCollider();
  // The cast serves only to form the lookup key; the collider is not changed.
  auto it = cars.find(Ref<Collider>(const_cast<Collider*>(collider)));
  return it == cars.end() ? nullptr : it->second.Get();
}

// Anything that is neither a known traffic car nor the player counts as standing still.
float TrafficManager::ObstacleSpeed(const Collider* collider) {
  if (TrafficCar* car = FindCar(collider)) return car->GetSpeed();
  if (collider && collider->GetGameObject().GetLayer() == PhysicsLayers::PlayerLayer()) {
    if (IPlayerCar* player = PlayerCar().Get()) return player->GetSpeed();
  }
  return 0.f;
}

void TrafficManager::Awake() {
  CarsByCollider() = {};
  pooledCars_.reserve(kCarCount);
  activeCars_.reserve(kCarCount);
  snapshot_.reserve(kCarCount);
  positions_.reserve(256);
}

void TrafficManager::Initialize(Transform& player, IPlayerCar* car) {
  // A second call is ignored, so the first player transform stays in use and must outlive this
  // manager. The flag is set last, once the pool is filled.
  if (initialized_) return;
  player_ = &player;
  PlayerCar() = car;
  BuildCarPool();
  segmentsAnnounced_ = 0;
  initialized_ = true;
}

void TrafficManager::BuildCarPool() {
  const SceneUtility& scene = SceneUtility::Instance();
  auto& byCollider = CarsByCollider();
  for (int index = 0; index < kTemplateCount; ++index) {
    // The first five templates give one car each and the later ones two, which makes the later
    // ones more likely in a random draw.
    const int copies = index < 5 ? 1 : 2;
    const std::string& name = Texts::Get(RaceTexts::TrafficTemplateKey(index));
    for (int copy = 0; copy < copies; ++copy) {
      GameObject* object = scene.SpawnResource(name, kPoolPosition, Vector3::Zero());
      TrafficCar* car = object ? object->GetComponent<TrafficCar>() : nullptr;
      if (!car) {
        Log::Warning(
            "{}", fmt::format(fmt::runtime(Texts::Get(RaceTexts::kMissingTrafficTemplate)), name));
        // A template that fails once would fail for its second copy too, so the remaining copies
        // are skipped and the next template is tried.
        break;
      }
      car->manager = this;
      car->carId = nextCarId_++;
      cars_.push_back(car);
      BoxCollider* bodyBox =
          car->body ? car->body->GetGameObject().GetComponent<BoxCollider>() : nullptr;
      if (bodyBox) byCollider[Ref<Collider>(bodyBox)] = car;
      for (const Ref<GameObject>& proximity : {car->forwardProximity, car->oncomingProximity}) {
        auto* box = proximity ? proximity->GetComponent<BoxCollider>() : nullptr;
        if (!box || !bodyBox) continue;
        // The proximity box is 1 wider than the body and 1 deep. It takes its size from the body
        // box, so without one it is neither sized nor registered.
        box->SetSize(Vector3{bodyBox->GetSize().x + 1.f, bodyBox->GetSize().y, 1.f});
        byCollider[Ref<Collider>(box)] = car;
      }
      ReturnToPool(car);
    }
  }
}

void TrafficManager::ReturnToPool(TrafficCar* car) {
  // Refuses null and a car that is already pooled. A second entry would let the same car be handed
  // out twice.
  if (!car || std::find(pooledCars_.begin(), pooledCars_.end(), car) != pooledCars_.end()) {
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(RaceTexts::kCarReturnedTwice)),
                                   car ? car->carId : -1));
    return;
  }
  pooledCars_.push_back(car);
  Transform& transform = car->GetTransform();
  transform.SetParent(poolHolder.Get(), false);
  transform.SetLocalPosition(Vector3::Zero());
  transform.SetLocalRotation(Quaternion::Identity());
  car->GetGameObject().SetActive(false);
}

// Takes out the car with this id, or returns null if it is not pooled. The object is activated
// before OnShown so that the car is live when it is called.
TrafficCar* TrafficManager::TakeFromPool(int id) {
  if (id < 0) return nullptr;
  auto it = std::find_if(pooledCars_.begin(), pooledCars_.end(),
                         [id](TrafficCar* car) { return car->carId == id; });
  if (it == pooledCars_.end()) return nullptr;
  TrafficCar* car = *it;
  pooledCars_.erase(it);
  car->GetGameObject().SetActive(true);
  car->OnShown();
  return car;
}

// Only picks a car and leaves it in the pool, so the caller can still reject it. TakeFromPool does
// the removal.
TrafficCar* TrafficManager::RandomPooledCar() {
  if (pooledCars_.empty()) return nullptr;
  return pooledCars_[static_cast<std::size_t>(
      Random::Range(0, static_cast<int>(pooledCars_.size())))];
}

void TrafficManager::OnSegmentAdded(RoadSegment& segment) {
  if (!initialized_ || !player_) return;
  ++segmentsAnnounced_;
  const LevelCatalog& catalog = LevelCatalog::Instance();
  // The density is a number of cars per 200 units of road: a density of 7 on a segment of 100
  // gives 3.5.
  const float raw = catalog.TrafficDensity() * segment.length / 200.f;
  int quota = 0;
  // Fractions are rounded up and down in turn, so 3.5 yields 3 and 4 alternately and the average
  // holds over many segments. Whole results leave the turn untouched.
  if (std::abs(std::fmod(raw, 1.f)) > 0.00001f) {
    quota = static_cast<int>(roundUpNext_ ? std::ceil(raw) : std::floor(raw));
    roundUpNext_ = !roundUpNext_;
  } else {
    quota = static_cast<int>(raw);
  }
  segmentQuota = quota;
  float minAhead = spawnDistanceAhead;
  float minBehind = spawnDistanceAhead / 2.5f;
  // The first two segments get half the cars, rounded up, so 7 becomes 4. In return cars may stand
  // as near as 50 from the player, which keeps the opening road from being empty.
  if (segmentsAnnounced_ <= 2) {
    quota = (quota + 1) / 2;
    segmentQuota = quota;
    minAhead = minBehind = 50.f;
  }
  const float segmentZ = segment.GetTransform().GetPosition().z;
  const float playerZ = player_->GetPosition().z;
  // For a segment ahead this is the distance to its near end: centre at 400, player at 100 and
  // length 200 give 200, which counts as far.
  const float d = segmentZ > playerZ ? segmentZ - playerZ - segment.length / 2.f
                                     : playerZ - segmentZ + segment.length / 2.f;
  const SceneUtility& scene = SceneUtility::Instance();
  if (catalog.CurrentMode() == GameMode::CarrierMode) {
    scene.Log("career segment");
    SpawnOnSegment(segment, quota, Random::Range(0, 4), minAhead, minBehind, 0, 0.f);
  } else if (d > 100.f) {
    scene.Log("far segment");
    SpawnOnSegment(segment, quota, -1, minAhead, minBehind, 0, 0.f);
  } else {
    scene.Log("near segment");
    SpawnOnSegment(segment, quota, 3, minAhead, minBehind, 0, 0.f);
  }
}

void TrafficManager::OnSegmentRemoved(RoadSegment& /*segment*/) {}

// Uses the full spawn distances even early in a run, unlike the first two announced segments, and
// passes on how far the new cars are moved after placing.
void TrafficManager::RefillSegment(RoadSegment& segment, int quota, int laneMode, int laneHalf,
                                   float advance) {
  SpawnOnSegment(segment, quota, laneMode, spawnDistanceAhead, spawnDistanceAhead / 2.5f, laneHalf,
                 advance);
}

// Probes straight down for traffic, starting 6 above the spot, at steps of 3 along the road from
// one car length ahead. A length of 4.5 gives 6 probes, from 4.5 ahead to 10.5 behind, so the gap
// kept behind is the larger one.
bool TrafficManager::CellOccupied(const Vector3& position, float carLength) const {
  const int probes = static_cast<int>(std::floor(carLength * 4.f / 3.f));
  const auto mask = static_cast<std::uint32_t>(PhysicsLayers::TrafficMask());
  for (int j = 0; j < probes; ++j) {
    const Vector3 origin{position.x, position.y + 6.f, position.z + carLength - 3.f * j};
    if (Physics::Raycast(origin, Vector3::Down(), 20.f, mask)) return true;
  }
  return false;
}

// Walks the segment's candidate spots until the quota is met or the spots run out. Spots too near
// the player or already occupied are passed over without using up quota.
void TrafficManager::SpawnOnSegment(RoadSegment& segment, int quota, int laneMode, float minAhead,
                                    float minBehind, int laneHalf, float advance) {
  segment.SpawnPositions(laneMode, laneHalf, positions_);
  if (positions_.empty() || quota <= 0 || !player_) return;
  const bool dualLine = LevelCatalog::Instance().CurrentLaneLayout() == LaneLayout::DualLine;
  const float playerZ = player_->GetPosition().z;
  const auto& lanes = RunTuning::lanePositions;
  int placed = 0;
  for (std::size_t i = 0; i < positions_.size() && placed < quota; ++i) {
    const Vector3 position = positions_[i];
    const bool ahead = position.z > playerZ;
    const float gap = ahead ? position.z - playerZ : playerZ - position.z;
    if (gap < (ahead ? minAhead : minBehind)) continue;
    const bool oncoming = dualLine && position.x < 0.f;
    // Oncoming spots behind the player, and those at each third index, also lower the quota.
    // Oncoming traffic is thus thinned out for good: with a quota of 6 and two such spots, at most
    // 4 cars are placed.
    if (oncoming && (!ahead || i % 3 == 0)) {
      --quota;
      continue;
    }
    TrafficCar* car = RandomPooledCar();
    // The car is drawn first because the check needs its length. It is taken from the pool only
    // after the spot passes, so a rejected spot costs no car.
    if (!car || CellOccupied(position, car->Length())) continue;
    TakeFromPool(car->carId);
    // The comparison relies on lane positions rising from left to right. A spot exactly on
    // lanes[1] belongs to lane 1.
    const int lane = position.x < lanes[1]   ? 0
                     : position.x < lanes[2] ? 1
                     : position.x < lanes[3] ? 2
                                             : 3;
    car->SetLane(lane);
    car->side = lane < 2 ? 0 : 1;
    segment.occupants[static_cast<std::size_t>(car->side)].Add(car->carId);
    car->segment = &segment;
    Transform& transform = car->GetTransform();
    transform.SetRotation(oncoming ? Quaternion::Euler(0.f, 180.f, 0.f) : Quaternion::Identity());
    car->SetOncoming(oncoming);
    activeCars_.push_back(car);
    transform.SetPosition(position);
    transform.SetParent(activeHolder.Get(), true);
    // Comes last, since the car needs its heading and position before it can be moved along.
    car->AdvanceBy(advance);
    ++placed;
  }
}

// Accepts a car that is not in the active list. ReturnToPool turns away one that is already
// pooled.
void TrafficManager::Despawn(TrafficCar& car) {
  auto it = std::find(activeCars_.begin(), activeCars_.end(), &car);
  if (it != activeCars_.end()) activeCars_.erase(it);
  ReturnToPool(&car);
}

void TrafficManager::ClearAround(float /*x*/, float /*y*/, float z, std::span<const int> lanes,
                                 int ahead, int behind) {
  // Despawn erases from activeCars_, so the loop walks a copy. StepTraffic uses the same buffer,
  // so this must not be called from within a car's step.
  snapshot_.assign(activeCars_.begin(), activeCars_.end());
  for (TrafficCar* car : snapshot_) {
    if (std::find(lanes.begin(), lanes.end(), car->Lane()) == lanes.end()) continue;
    const float carZ = car->GetTransform().GetPosition().z;
    // Both ends are exclusive: z 100 with 50 ahead and 20 behind clears cars between 80 and 150.
    if (carZ > z - static_cast<float>(behind) && carZ < z + static_cast<float>(ahead)) {
      Despawn(*car);
    }
  }
}

void TrafficManager::Update() {
  StepTraffic();
}

void TrafficManager::StepTraffic() {
  const float dt = Time::DeltaTime();
  frameTimes_[static_cast<std::size_t>(frameTimeCount_ % 4)] = dt;
  ++frameTimeCount_;
  // The sum of the last four frames is the time since a far lane had its previous turn, so far
  // cars keep their speed: at 60 frames a second it is about 0.067 s. Until four frames are
  // recorded, the current one is counted four times.
  farStep_ = frameTimeCount_ < 4
                 ? 4.f * dt
                 : frameTimes_[0] + frameTimes_[1] + frameTimes_[2] + frameTimes_[3];
  // A step may despawn cars, so a copy is walked and cars gone inactive in the meantime are
  // skipped.
  snapshot_.assign(activeCars_.begin(), activeCars_.end());
  if (!initialized_) return;
  if (frozen) {
    for (TrafficCar* car : snapshot_) {
      // Frozen cars are stepped in real time and neither drive nor check their segment.
      if (car->IsEnabled()) car->FrozenStep(Time::UnscaledDeltaTime());
    }
    return;
  }
  for (TrafficCar* car : snapshot_) {
    if (!car->IsEnabled() || !car->GetGameObject().IsActiveInHierarchy()) continue;
    if (car->IsInWindow()) {
      // Near cars move each frame, as coarse steps would show. The others wait for their lane's
      // turn, which spreads the work over four frames.
      car->DriveStep(dt);
    } else if (car->Lane() == farLaneTurn_) {
      car->DriveStep(farStep_);
    }
  }
  farLaneTurn_ = (farLaneTurn_ + 1) % 4;
  const int count = static_cast<int>(snapshot_.size());
  // Segment checks are spread out, up to four cars a frame. With 10 cars the rounds cover 4, 4 and
  // 2, and a fourth frame only returns the cursor to the start, which also covers a list that has
  // shrunk.
  if (checkCursor_ >= count) {
    checkCursor_ = 0;
    return;
  }
  const int end = std::min(checkCursor_ + 4, count);
  for (int i = checkCursor_; i < end; ++i) {
    if (snapshot_[i]->GetGameObject().IsActiveInHierarchy()) snapshot_[i]->CheckSegment();
  }
  checkCursor_ = end;
}

// Scales traffic speed with the player's measured performance: a top speed of 250 and an
// acceleration time of 12 give 253 / 3.4, about 74. Overtaking levels use slower traffic, about 67
// for the same car.
float TrafficManager::BaseSpeedKmh() const {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  float divisor = 3.4f;
  float cap = 110.f;
  if (catalog.CurrentMode() == GameMode::CarrierMode) {
    const LevelDefinition* level = catalog.SelectedCareerLevel();
    if (level && level->objective == ObjectiveType::OvertakeChallenge) {
      divisor = 3.8f;
      cap = 90.f;
    }
  }
  const PerformanceRecord record = RunTuning::performanceProbe.value_or(PerformanceRecord{});
  const float v = (record.topSpeed + 15.f - record.accelerationTime50to150) / divisor;
  // The finite test must come before the clamp, which would let a NaN through. Such a result falls
  // back to the minimum of 57.
  return std::clamp(std::isfinite(v) ? v : 57.f, 57.f, cap);
}

// Views 2 and 4 shorten the range both ahead and behind, and view 1 only behind. View 3 gives 100
// ahead and 30 behind.
float TrafficManager::WindowAhead() const {
  return cameraView >= 2 && cameraView <= 4 ? 100.f : 130.f;
}

float TrafficManager::WindowBehind() const {
  switch (cameraView) {
    case 1:
    case 2:
    case 4:
      return 2.f;
    case 3:
      return 30.f;
    default:
      return 130.f;
  }
}

// Without a player car this is false. HornStep relies on it to let horns fall silent or sound.
bool TrafficManager::IsPlayerCrashed() const {
  IPlayerCar* car = PlayerCar().Get();
  return car && car->IsCrashed();
}

}  // namespace vex
