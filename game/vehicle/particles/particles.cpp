/*
 * Creates a vehicle's particle systems at start and switches them on and off as it skids, runs on
 * flat tyres and hits things. Contact bursts and scratches come from fixed pools whose idle
 * systems are moved to the point of contact, while sparkles and ground dust hang on the wheels.
 * Dust is addressed by ground index, so a wheel's list keeps the order of the ground materials.
 * New systems start with emission off and stay silent until an update or a collision turns them
 * on.
 */
#include "game/vehicle/particles/particles.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collision.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/visuals/effect_template.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {

// The index is a place in the ground material list. One that matches no entry leaves every system
// off.
void WheelParticles::EnableOnly(int index) {
  for (std::size_t k = 0; k < allWheelParticles.size(); ++k) {
    if (ParticleSystem* system = allWheelParticles[k].Get()) {
      system->emission.enabled = static_cast<int>(k) == index;
    }
  }
}

void WheelParticles::DisableAll() {
  for (const Ref<ParticleSystem>& system : allWheelParticles) {
    if (system) system->emission.enabled = false;
  }
}

bool TORV_Particles::RegisterInto(TORV_MainComponent& car) {
  car.particles = this;
  return true;
}

// Takes only the template names from the settings; particle systems already made are not replaced.
void TORV_Particles::Reset() {
  const TORV_Settings& defaults = Settings();
  contactParticles = defaults.contactParticles;
  scratchParticles = defaults.scratchParticles;
  wheelSparkleParticles = defaults.wheelSparkleParticles;
}

// Returns null both when the template gives no copy and when the copy has no particle system, so
// callers test one result for either case.
ParticleSystem* TORV_Particles::Make(const std::string& prefab, std::string_view what,
                                     std::string_view forWhat, const Vector3& position,
                                     const Quaternion& rotation) {
  GameObject* copy =
      TORV_EffectTemplate::Instantiate(prefab, GetGameObject(), what, forWhat, position, rotation);
  if (!copy) return nullptr;
  auto* system = copy->GetComponent<ParticleSystem>();
  if (system) system->emission.enabled = false;
  return system;
}

// A pool that already holds systems is left alone, so a second call adds nothing. The first
// failure ends the filling, as further copies would come from the same template.
void TORV_Particles::FillPool(std::vector<Ref<ParticleSystem>>& pool, const std::string& prefab,
                              std::string_view what) {
  if (prefab.empty() || !pool.empty()) return;
  for (int i = 0; i < poolSize; ++i) {
    ParticleSystem* system = Make(prefab, what, GetGameObject().GetName(),
                                  GetTransform().GetPosition(), Quaternion::Identity());
    if (!system) return;
    // The systems are parented to the vehicle and so travel with it until a collision places them.
    system->GetTransform().SetParent(&GetTransform(), true);
    pool.emplace_back(system);
  }
}

void TORV_Particles::Start() {
  TORV_CarController* car = CarController();
  if (!car) return;
  FillPool(contactParticlesPool, contactParticles, "contactParticles");
  FillPool(scratchParticlesPool, scratchParticles, "scratchParticles");
  const auto& wheels = car->AllWheelColliders();
  if (!wheelSparkleParticles.empty() && wheelSparkles.empty()) {
    for (const Ref<TORV_WheelCollider>& wheel : wheels) {
      if (!wheel) continue;
      ParticleSystem* sparkle =
          Make(wheelSparkleParticles, "wheelSparkleParticles", wheel->GetGameObject().GetName(),
               wheel->GetTransform().GetPosition(), Quaternion::Identity());
      // Every wheel uses the same template, so one failure ends the loop instead of being repeated
      // for the other wheels.
      if (!sparkle) break;
      sparkle->GetTransform().SetParent(&wheel->GetTransform(), true);
      wheelSparkles.emplace_back(sparkle);
    }
  }
  const std::vector<GroundMaterialFrictions>& grounds = GroundMaterials().frictions;
  // One entry per wheel, even for a missing one, keeps both lists on the same index; an entry
  // without a wheel stays without dust.
  wheelParticles.assign(wheels.size(), WheelParticles());
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    TORV_WheelCollider* wheel = wheels[i].Get();
    if (!wheel) continue;
    WheelParticles& dust = wheelParticles[i];
    dust.wheelCollider = wheel;
    for (std::size_t j = 0; j < grounds.size(); ++j) {
      const GroundMaterialFrictions& ground = grounds[j];
      // A missing template is told once, at the first wheel.
      const bool made = i == 0 || wheelParticles[0].allWheelParticles[j];
      ParticleSystem* system =
          made ? Make(ground.groundParticles, "groundParticles",
                      ground.groundMaterial ? ground.groundMaterial->name : std::to_string(j),
                      GetTransform().GetPosition(), GetTransform().GetRotation())
               : nullptr;
      if (system) {
        Transform& place = system->GetTransform();
        place.SetParent(&wheel->GetTransform(), false);
        // Centres the dust on the wheel, whatever position and rotation the copy was made with.
        place.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
      }
      // A null system is stored too: leaving it out would shift the later grounds, and a ground
      // index would then switch on the wrong dust.
      dust.allWheelParticles.emplace_back(system);
    }
  }
}

void TORV_Particles::Update() {
  TORV_CarController* car = CarController();
  if (!car) return;
  const auto& wheels = car->AllWheelColliders();
  if (!wheelSparkles.empty()) {
    for (std::size_t i = 0; i < wheels.size() && i < wheelSparkles.size(); ++i) {
      TORV_WheelCollider* wheel = wheels[i].Get();
      ParticleSystem* sparkle = wheelSparkles[i].Get();
      if (!wheel || !sparkle) continue;
      // Sparkles need a flat tyre turning at 250 rpm or more in either direction. The enabled test
      // comes first, so the physics wheel is read only while it is in use.
      const bool on = wheel->IsPhysicsWheelEnabled() && wheel->deflated &&
                      std::abs(wheel->GetPhysicsWheel()->GetRpm()) >= 250.f;
      if (sparkle->emission.enabled != on) sparkle->emission.enabled = on;
    }
  }
  for (WheelParticles& dust : wheelParticles) {
    TORV_WheelCollider* wheel = dust.wheelCollider.Get();
    // A wheel that is gone, disabled or not skidding counts as being on no ground, so one
    // comparison covers starting, stopping and changing surface.
    const int ground = wheel && wheel->IsPhysicsWheelEnabled() && wheel->isSkidding
                           ? wheel->groundIndex
                           : WheelParticles::kNoGround;
    // Set only when the wheel starts or stops skidding or changes ground.
    if (ground == dust.emitting) continue;
    // Remembered per wheel, so a long skid on one surface writes to the particle systems once and
    // not every frame.
    dust.emitting = ground;
    if (ground == WheelParticles::kNoGround) {
      dust.DisableAll();
    } else {
      dust.EnableOnly(ground);
    }
  }
}

// Impacts slower than 5 are ignored. A harder one uses a single idle burst at the first contact
// point, however many contacts there are; when every burst is still playing, the impact shows
// none.
void TORV_Particles::CollisionBegin(const Collision& collision) {
  if (!IsEnabled() || collision.ContactCount() < 1) return;
  if (collision.GetRelativeVelocity().Magnitude() < 5.f) return;
  for (const Ref<ParticleSystem>& pooled : contactParticlesPool) {
    ParticleSystem* burst = pooled.Get();
    if (!burst || burst->IsPlaying()) continue;
    burst->GetTransform().SetPosition(collision.GetContact(0).point);
    // The rate follows the force of the hit: an impulse of 5000 gives 10.
    burst->emission.rateOverTime = collision.GetImpulse().Magnitude() / 500.f;
    burst->emission.enabled = true;
    burst->Play();
    return;
  }
}

void TORV_Particles::CollisionContinue(const Collision& collision) {
  if (!IsEnabled()) return;
  const float speed = collision.GetRelativeVelocity().Magnitude();
  // A touch that has slowed below 2 turns off the emission of the whole pool, and this happens
  // before the layer filter is asked.
  if (collision.ContactCount() < 1 || speed < 2.f) {
    for (const Ref<ParticleSystem>& scratch : scratchParticlesPool) {
      if (scratch) scratch->emission.enabled = false;
    }
    return;
  }
  const GameObject* other = collision.GetGameObject();
  if (!other || !LayerMask::Contains(collisionFilter, other->GetLayer())) return;
  // Contact k uses system k, so contacts beyond the pool's size get no scratch and the index stays
  // in range.
  const int count =
      std::min(collision.ContactCount(), static_cast<int>(scratchParticlesPool.size()));
  for (int k = 0; k < count; ++k) {
    ParticleSystem* scratch = scratchParticlesPool[static_cast<std::size_t>(k)].Get();
    // A system still playing keeps its place and rate; it is moved to a new contact point only
    // after it has finished.
    if (!scratch || scratch->IsPlaying()) continue;
    scratch->GetTransform().SetPosition(collision.GetContact(k).point);
    scratch->emission.enabled = true;
    scratch->emission.rateOverTime = speed;
    scratch->Play();
  }
}

// The pool does not record which collision a scratch belongs to, so the end of any contact stops
// them all.
void TORV_Particles::CollisionEnd(const Collision& /*collision*/) {
  if (!IsEnabled()) return;
  for (const Ref<ParticleSystem>& scratch : scratchParticlesPool) {
    if (!scratch) continue;
    // What is already out lives its life.
    scratch->emission.enabled = true;
    scratch->Stop();
  }
}

}  // namespace vex
