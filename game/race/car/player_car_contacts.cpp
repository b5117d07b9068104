/*
 * Senses traffic and obstacles around the player's car with rays and turns the hits into side
 * nudges, bumps, pushes, crashes, knock-aways and overtakes. A step runs in a fixed order: sensing
 * fills the contact list and the zone cars, resolving works through the contacts and sums up the
 * impact, and the overtake step uses that impact to gate its count. Results such as speed,
 * acceleration, chain values and the crashed flag are written straight into the player's car. The
 * touch margins and the overtake gate carry over from one step to the next, and knocked cars are
 * put back later by a routine.
 */
#include "game/race/car/player_car_contacts.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/run_math.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/common/traffic_contact.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {

namespace {

bool OnLayer(const Collider& collider, std::int32_t layer) {
  return collider.GetGameObject().GetLayer() == layer;
}

bool IsSolid(const Collider& collider) {
  return OnLayer(collider, PhysicsLayers::TrafficLayer()) ||
         OnLayer(collider, PhysicsLayers::ObstacleLayer());
}

}  // namespace

PlayerCarContacts::PlayerCarContacts(PlayerCar& car) : car_(car) {
  // One step yields at most three contacts: one in front and one on each side.
  contacts_.reserve(3);
}

void PlayerCarContacts::Wake() {
  if (GameObject* effect = car_.crashEffect.Get()) {
    effect->SetActive(false);
    // The rest position is kept because a crash moves the effect along z; measuring from here
    // stops the offsets of several crashes adding up.
    crashEffectZ_ = effect->GetTransform().GetLocalPosition().z;
  }
}

// When the run supplies a lookup, the traffic manager's own is not asked; a miss in either falls
// through to the search up the parents.
ITrafficContact* PlayerCarContacts::FindCar(const Collider* collider) const {
  if (!collider) return nullptr;
  // The run's lookup, like the registry, knows only the body and proximity colliders.
  const auto& findCar = car_.run.findCar;
  if (findCar) {
    if (ITrafficContact* traffic = findCar(*collider)) return traffic;
  } else if (ITrafficContact* traffic = TrafficManager::FindCar(collider)) {
    return traffic;
  }
  // Colliders the registry does not list (the overtake zones) belong to the car above them.
  return collider->GetGameObject().GetComponentInParent<ITrafficContact>(true);
}

void PlayerCarContacts::Step(float dt, float s) {
  // Cleared on each step so that leaving a zone reads as null and the edge detectors can fire
  // again for the next car.
  leftZoneCar_ = nullptr;
  rightZoneCar_ = nullptr;
  if (!car_.bodyCollider) return;
  Sense(dt);
  impact_ = Vector3::Zero();
  if (!contacts_.empty()) Resolve(s);
  // Below the high-speed mark the overtake step does not run at all, so its gate clock stands
  // still there.
  if (car_.speedKmh > RunTuning::highSpeed) OvertakeStep(s, impact_.SqrMagnitude());
}

void PlayerCarContacts::Sense(float dt) {
  contacts_.clear();
  contactCars_ = {};
  const BoxCollider& box = *car_.bodyCollider;
  const Transform& frame = box.GetTransform();
  const Vector3 origin = frame.TransformPoint(box.GetCenter());
  const Vector3 forward = frame.Forward().Normalized();
  const Vector3 left = frame.Left().Normalized();
  const auto at = [&](float x, float z) { return origin - left * x + forward * z; };
  const float w = car_.bodyWidth;
  const float l = car_.bodyLength;
  const float speed = car_.speed;

  // Front: three rays from just behind the nose, reaching further with the horn.
  const float d = speed * dt;
  // The rays start c behind the nose as it will be after this step's travel d. At speed 30 and dt
  // 1/60, d is 0.5 and c is 1.7, so they start 1.2 behind the present nose and still meet a car
  // that already overlaps it.
  const float c = std::clamp(d + 1.2f, 1.2f, 3.5f);
  const float frontZ = d + l / 2.0f - c;
  frontRays_[0] = Ray(at(-w / 2.0f, frontZ), forward);
  frontRays_[1] = Ray(at(0.0f, frontZ), forward);
  frontRays_[2] = Ray(at(w / 2.0f, frontZ), forward);
  float frontLength = c + 8.0f;
  if (car_.horn) frontLength += speed * 1.3f + 40.0f;
  const auto& utility = SceneUtility::Instance();
  const std::uint32_t frontMask =
      static_cast<std::uint32_t>(PhysicsLayers::TrafficMask() | PhysicsLayers::OvertakeZoneMask() |
                                 PhysicsLayers::ObstacleMask());
  ProbeHit front;
  bool haveFront = false;
  float frontGap = 0.0f;
  if (utility.CastAll(frontRays_, frontHits_, frontLength, frontMask)) {
    int nearest = -1;
    for (int i = 0; i < 3; ++i) {
      // A distance of zero or less counts as a miss, here and for the side rays.
      if (frontHits_[i].distance <= 0.0f) continue;
      if (nearest < 0 || frontHits_[i].distance < frontHits_[nearest].distance) nearest = i;
    }
    if (nearest >= 0) {
      // Taking c off turns the ray distance into the gap from the predicted nose: with c = 1.7, a
      // hit at 2.0 is a gap of 0.3, and a negative gap is an overlap.
      frontGap = frontHits_[nearest].distance - c;
      const Collider* hit = frontHits_[nearest].GetCollider();
      // The front mask also takes in overtake zones, so the layer is checked before the hit
      // becomes a contact.
      if (hit && IsSolid(*hit)) {
        front.spareB = 1500.0f;
        front.collider = frontHits_[nearest].collider;
        front.side = 0;
        front.distance = frontGap;
        haveFront = true;
      }
      // A front corner in a traffic car's overtake zone at speed.
      if (car_.speedKmh > RunTuning::highSpeed &&
          LevelCatalog::Instance().CurrentMode() != GameMode::FREEWorld && frontGap < 0.0f) {
        const auto zoneCar = [&](int ray) -> ITrafficContact* {
          const Collider* zone = frontHits_[ray].GetCollider();
          if (frontHits_[ray].distance <= 0.0f || !zone ||
              !OnLayer(*zone, PhysicsLayers::OvertakeZoneLayer())) {
            return nullptr;
          }
          return FindCar(zone);
        };
        if (ITrafficContact* car = zoneCar(0)) leftZoneCar_ = car;
        if (ITrafficContact* car = zoneCar(2)) rightZoneCar_ = car;
      }
    }
  }
  if (haveFront) contacts_.push_back(front);

  // Sides: five rays on each side, front to rear.
  const float lateralReach = std::fabs(car_.lateralSpeed) * dt;
  // The rays start 0.25 inside the body's side, so 0.48 reaches 0.23 beyond it, plus this step's
  // sideways travel.
  const float sideLength = lateralReach + 0.48f;
  // The first and last rays sit 0.01 beyond the nose and tail, and all five are moved on by this
  // step's travel.
  const float sideZ[5] = {d + l / 2.0f + 0.01f, d, d - l / 4.0f, d - l * 2.2f / 6.0f,
                          d - l / 2.0f - 0.01f};
  const std::uint32_t sideMask =
      static_cast<std::uint32_t>(PhysicsLayers::TrafficMask() | PhysicsLayers::ObstacleMask());
  for (int sideSign : {-1, 1}) {
    const float x = sideSign < 0 ? -w / 2.0f + 0.25f : w / 2.0f - 0.25f;
    const Vector3 direction = sideSign < 0 ? left : -left;
    for (int i = 0; i < 5; ++i) sideRays_[i] = Ray(at(x, sideZ[i]), direction);
    if (!utility.CastAll(sideRays_, sideHits_, sideLength, sideMask)) continue;
    bool hitFlags[5];
    int nearest = -1;
    for (int i = 0; i < 5; ++i) {
      hitFlags[i] = sideHits_[i].distance > 0.0f;
      if (hitFlags[i] && (nearest < 0 || sideHits_[i].distance < sideHits_[nearest].distance)) {
        nearest = i;
      }
    }
    if (nearest < 0) continue;
    const Collider* hit = sideHits_[nearest].GetCollider();
    if (!hit || !IsSolid(*hit)) continue;
    // Coverage is 2 when all five rays hit, 1 when the first two miss and a later one hits, and 0
    // for any other pattern.
    int coverage = 0;
    if (hitFlags[0]) {
      coverage = (hitFlags[1] && hitFlags[2] && hitFlags[3] && hitFlags[4]) ? 2 : 0;
    } else {
      coverage = (!hitFlags[1] && (hitFlags[2] || hitFlags[3] || hitFlags[4])) ? 1 : 0;
    }
    ProbeHit side;
    side.spareB = 1500.0f;
    side.collider = sideHits_[nearest].collider;
    side.side = sideSign;
    side.coverage = coverage;
    // With no sideways travel, a surface flush with the body's side is hit at 0.25 and gives a
    // distance of 0.07, just under the 0.08 touch limit used when resolving.
    side.distance = sideHits_[nearest].distance - lateralReach - 0.18f;
    contacts_.push_back(side);
  }
  // Runs once the list is complete, because contactCars_ is matched to contacts_ by index.
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    contactCars_[i] = FindCar(contacts_[i].collider.Get());
  }
}

void PlayerCarContacts::Resolve(float s) {
  PlayerCar& player = car_;
  // The new speed builds up in w and reaches the car only at the end, and only if it neither
  // boosts nor crashes.
  float w = player.speed;
  const float steering = player.steering;
  sideTouched_ = false;
  sideUnresolved_ = false;
  pinYaw_ = 180.0f;
  const float m = player.GetMass();
  const Transform& frame = player.bodyCollider->GetTransform();
  // Taken before any bump changes w, so impacts are measured against the speed the car came in
  // with.
  const Vector3 playerVelocity = frame.TransformDirection(Vector3(player.lateralSpeed, 0.0f, w));

  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    const ProbeHit& contact = contacts_[i];
    ITrafficContact* car = contactCars_[i];
    const Collider* collider = contact.collider.Get();
    const bool onTraffic = collider && OnLayer(*collider, PhysicsLayers::TrafficLayer());
    if (contact.side != 0) {
      sideTouched_ = true;
      if (!onTraffic || !car) continue;
      const bool right = contact.side > 0;
      const bool touching = contact.distance < sideMargin_ + 0.08f;
      // A car on the left is only nudged while the player steers into it.
      if (!touching || (!right && steering >= -0.05f)) {
        // Dropping the margin means a new touch must come within 0.08, while a touch already held
        // lasts up to 0.13.
        sideMargin_ = 0.0f;
        continue;
      }
      // The push is shared out by mass: with equal masses the factor is 0.5 * 0.45 = 0.225 of
      // steering times lateralScale.
      const float push = steering * player.lateralScale * (m / (m + car->Mass())) * 0.45f;
      car->OnSideContact(push, std::clamp(contact.distance, 0.0f, 100.0f), right ? -1 : 1);
      if (right ? steering > 0.05f : steering < -0.05f) {
        impact_.x += std::fabs(playerVelocity.x - car->Velocity().x);
      }
      const float edgeX = right ? -car->Width() / 2.0f : car->Width() / 2.0f;
      const Vector3 edgePoint(edgeX, -car->Height() / 2.0f, 0.0f);
      const Transform* carBody = car->Body();
      const float worldEdge =
          carBody ? carBody->TransformPoint(edgePoint).x : car->Root().TransformPoint(edgePoint).x;
      (right ? rightCarEdge_ : leftCarEdge_) = worldEdge;
      pinYaw_ = car->BodyYaw();
      // Here only rays behind the middle one at the centre hit, so the other car is beside the
      // player's rear and is made to stop.
      if (contact.coverage == 1) {
        car->ForceStop();
        sideUnresolved_ = false;
      } else {
        sideUnresolved_ = true;
      }
      sideMargin_ = 0.05f;
      continue;
    }

    // A front contact with a car that also touches a side is the side contact's.
    if (contacts_.size() >= 2) {
      bool alsoSide = false;
      for (std::size_t j = 0; j < contacts_.size(); ++j) {
        if (j == i || contacts_[j].side == 0) continue;
        alsoSide = alsoSide || (car && contactCars_[j] == car) ||
                   (contacts_[j].collider == contact.collider);
      }
      if (alsoSide) continue;
    }
    if (!onTraffic || !car) continue;
    // Not touching yet. This is where the horn's longer rays matter: a car far ahead that is not
    // oncoming is asked to make way.
    if (contact.distance >= frontMargin_) {
      if (player.horn && !car->IsOncoming()) car->MakeWay();
      continue;
    }
    impact_.z += std::fabs(playerVelocity.z - car->Velocity().z);
    const float carMass = car->Mass();
    // The shared speed the two would have if they stuck together, with momentum kept: equal masses
    // at 30 and 20 give 25.
    const float common = (car->Speed() * carMass + w * m) / (carMass + m);
    const float old = car->BumpFromBehind(common);
    const float gap = common - (old - 0.05f);
    // A large gap throws the player back towards the other car's old speed. With common 25 and old
    // 20 the gap is 5.05, and w becomes (25 + 4 * 19.95) / 5 = 20.96.
    if (gap > 1.3f) {
      w = (common + 4.0f * (old - 0.05f)) / 5.0f;
    } else if (gap > 0.75f) {
      w = (old - 0.05f + common) / 2.0f;
    } else {
      // At nearly equal speeds the player pushes the car instead: w stays as it is, and the
      // chain's resistance and mass are stored on the player's car.
      car->AttachPusher(w - SignedSqrt(contact.distance + 0.05f) + s * player.acceleration, player);
      player.chainResistance = car->ChainLength();
      player.chainMass = car->ChainMass();
      // Under throttle or at minimum speed, the wider margin holds the contact across small gaps;
      // otherwise a gap of zero ends it.
      frontMargin_ = (player.throttle > 0.1f || player.speed <= PlayerCar::minimumRunSpeed + 0.02f)
                         ? 0.05f
                         : 0.0f;
    }
  }

  const float impactSquared = impact_.SqrMagnitude();
  // Boosting returns before the new speed is stored and before the collision event is raised, so
  // the car keeps its speed and cannot crash here.
  if (player.IsBoosting()) {
    KnockAway();
    return;
  }
  // Both sides are squared: the default threshold of 120 is a speed difference of about 10.95.
  if (impactSquared > player.crashThreshold) {
    Crash();
  } else {
    player.speed = w;
    if (impactSquared > 3.0f && !sideTouched_) {
      player.sounds_.PlayImpact(std::sqrt(impactSquared) / 6.0f, true);
    }
  }
  player.collided_.Raise(impact_, contacts_, player.crashed);
}

void PlayerCarContacts::Crash() {
  PlayerCar& player = car_;
  if (player.run.stopClocks) player.run.stopClocks();
  player.acceleration = 0.0f;
  player.lateralSpeed = 0.0f;
  player.crashed = true;
  player.crashedThisFrame_ = true;
  AudioFadeHub::GetOrCreate().FadeTo(0.0f, 0.5f);
  player.sounds_.PlayCrash(1.0f);
  if (GameObject* effect = player.crashEffect.Get()) {
    Transform& transform = effect->GetTransform();
    Vector3 position = transform.GetLocalPosition();
    // The faster the car, the further forward the effect: at speed 30 it sits 3.0 - 0.6 = 2.4
    // ahead of its rest position.
    position.z = player.speed * 0.1f + crashEffectZ_ - 0.6f;
    transform.SetLocalPosition(position);
    effect->SetActive(true);
    if (ParticleSystem* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  }
  player.feel_.StartCrashShake();
  if (player.run.suspendFollowCameras) player.run.suspendFollowCameras();
}

namespace {
// What tells whether a knocked car still exists: the traffic car's component.
Ref<Object> KnockedOwner(ITrafficContact& car) {
  return Ref<Object>(dynamic_cast<Object*>(&car));
}
}  // namespace

// Lifts and rolls the traffic cars among this step's contacts, whatever their distance, and
// remembers their poses for the later restore.
void PlayerCarContacts::KnockAway() {
  std::vector<KnockedCar> knocked;
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    ITrafficContact* car = contactCars_[i];
    const Collider* collider = contacts_[i].collider.Get();
    if (!car || !collider || !OnLayer(*collider, PhysicsLayers::TrafficLayer())) continue;
    // One car can be both a front and a side contact; a second entry would start its tweens twice.
    const bool already = std::any_of(knocked.begin(), knocked.end(),
                                     [car](const KnockedCar& k) { return k.car == car; });
    if (already) continue;
    Transform& root = car->Root();
    const Vector3 localPosition = root.GetLocalPosition();
    const Quaternion localRotation = root.GetLocalRotation();
    car->SetDriving(false);
    // Read once switched off, so that a restore sees the same value unless the car was
    // recycled meanwhile.
    knocked.push_back(
        {car, KnockedOwner(*car), car->SpawnGeneration(), localPosition, localRotation});
    Tweens::LocalMoveY(root, 10.0f, 2.0f).SetDelay(0.2f);
    Tweens::LocalRotate(root, Vector3(0.0f, 0.0f, 90.0f), 0.5f).SetDelay(0.2f);
  }
  car_.sounds_.PlayKnockAway();
  if (!knocked.empty()) car_.StartRoutine(RestoreKnocked(std::move(knocked)));
}

// The list is taken by value because the coroutine outlives its caller. The wait of 3 s outlasts
// the tweens, which end 0.2 + 2.0 = 2.2 s after the knock, so they do not overwrite the restored
// pose.
Routine PlayerCarContacts::RestoreKnocked(std::vector<KnockedCar> cars) {
  co_await WaitSeconds{3.0f};
  for (const KnockedCar& knocked : cars) {
    // The car pointer is raw and may dangle after the wait, so the Ref is tested before it is
    // used.
    if (!knocked.carObject) continue;
    // A car recycled meanwhile belongs to its new spawn: it drives again, but its old pose is
    // not put back.
    if (knocked.car->SpawnGeneration() == knocked.spawnGeneration) {
      Transform& root = knocked.car->Root();
      root.SetLocalPosition(knocked.localPosition);
      root.SetLocalRotation(knocked.localRotation);
    }
    knocked.car->SetDriving(true);
  }
}

void PlayerCarContacts::OvertakeStep(float s, float impactSquared) {
  // The gate opens once the car has gone 0.8 s of gate time without a hard contact.
  constexpr float kPeriod = 0.8f;
  // Squared again: an impact above 10 counts as hard.
  const bool input = impactSquared <= 100.0f;
  // The first clean step after a hard contact starts the countdown, and a value below kPeriod
  // shows that it is running. With s = 0.02 it goes 0.80, 0.78 and so on, and the gate reopens
  // once it drops below zero.
  if (!input || cleanLastInput_) {
    if (cleanRemaining_ < kPeriod) cleanRemaining_ -= s;
  } else {
    cleanRemaining_ -= s;
  }
  cleanLastInput_ = input;
  bool clean = false;
  if (input) {
    // Exact comparison works because reopening assigns kPeriod itself; a full value means that no
    // countdown is running.
    if (cleanRemaining_ == kPeriod) {
      clean = true;
    } else if (cleanRemaining_ < 0.0f) {
      cleanRemaining_ = kPeriod;
      clean = true;
    }
  }

  const auto side = [&](ITrafficContact* zoneCar, RisingEdge& edge, int& lastCarId,
                        bool rightSide) {
    // The edge is updated first so that it follows the zone on each call, even with the gate shut.
    // An entry made while the gate is shut is used up and not counted later.
    if (edge.Update(zoneCar != nullptr) && zoneCar->CarId() != lastCarId && clean) {
      const float speed = car_.speed;
      // The count waits until the car has covered its own length: a body of 4.5 at speed 30 gives
      // 0.15 s. Standing still or reversing gives no delay and avoids dividing by zero.
      const float delay = speed > 0.0f ? car_.bodyLength / speed : 0.0f;
      PlayerCar& player = car_;
      DelayedAction::CreateAndRun(player, delay, [&player, rightSide] {
        ++player.overtakeCount;
        player.sounds_.PlayOvertake(rightSide);
        player.overtook_.Raise(rightSide);
      });
    }
    // Remembered per side even when nothing was counted, so leaving and re-entering the same car's
    // zone does not count it again.
    if (zoneCar) lastCarId = zoneCar->CarId();
  };
  side(leftZoneCar_, leftZoneEdge_, lastLeftZoneCarId_, false);
  side(rightZoneCar_, rightZoneEdge_, lastRightZoneCarId_, true);
}

}  // namespace vex
