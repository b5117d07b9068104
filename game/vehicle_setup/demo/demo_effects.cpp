/*
 * Registers the demo's effect templates as prefabs and writes their names into the settings and
 * the ground table. Particle effects are described by a small record and share one builder, while
 * skidmarks and the blurred wheel have builders of their own. Both fill methods register the
 * templates first, so a name is never handed out before its prefab exists. Repeated calls are
 * harmless, because a name already taken is skipped.
 */
#include "game/vehicle_setup/demo/demo_effects.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks.hpp"

namespace vex {
namespace {

// How one kind of particles looks and moves.
struct Puff {
  // The alpha counts too: smoke at 0.3 is much fainter than dust at 0.6.
  Color color;
  float size;
  float lifetime;
  float speed;
  // Particles per second. Times the lifetime it gives the number out at once: sand dust makes 25 a
  // second for 1.4 seconds, about 35, which stays under its limit of 50.
  float rate;
  float spread;  // half-angle of the cone, degrees
  int most;      // particles out at once
  // When true, `duration` is only the length of one cycle; when false, emission ends after it.
  bool loop = true;
  float duration = 1.f;
  // Pooled bursts wait until they are played; the others play from the start with their
  // emission switched by the effects.
  bool pooled = false;
};

// Copies the record into a particle system on the prefab's root and adds the renderer that draws
// it.
void AddParticles(GameObject& root, const Puff& puff) {
  auto* system = root.AddComponent<ParticleSystem>();
  system->main.startColor = puff.color;
  system->main.startSize = puff.size;
  system->main.startLifetime = puff.lifetime;
  system->main.startSpeed = puff.speed;
  system->main.maxParticles = puff.most;
  system->main.loop = puff.loop;
  system->main.duration = puff.duration;
  // Pooled is the opposite of playing on awake: a waiting burst must not go off when its object is
  // created.
  system->main.playOnAwake = !puff.pooled;
  system->emission.rateOverTime = puff.rate;
  system->shape.angle = puff.spread;
  root.AddComponent<ParticleSystemRenderer>();
}

// The record is captured by value, as the builder runs after the caller's temporary is gone.
void RegisterPuff(std::string_view name, const Puff& puff) {
  if (Prefabs::Has(name)) return;
  Prefabs::Register(std::string(name), [puff](GameObject& root) { AddParticles(root, puff); });
}

// Black marks whose opacity is the vertex colour's alpha, drawn over the road.
void BuildSkidmarks(GameObject& root) {
  // Made once and shared by all skidmark objects. White leaves the vertex colours unchanged.
  static const auto kMarks = [] {
    auto material = Material::Create("Unlit/Transparent", "Skidmarks");
    material->SetMainColor(Color::White());
    material->SetRenderQueue(3000);
    return material;
  }();
  // Each object gets a new, empty mesh, so marks on one ground do not appear in another's; only
  // the material is shared.
  AddShape(root, std::make_shared<Mesh>(), kMarks);
  root.AddComponent<TORV_Skidmarks>();
}

// A thin disc on a child (the wheel blur turns the child's parent), sized for the blur's scale of
// 0.06 over the demo car's wheels. Its material shows the blur amount as opacity.
void BuildBlurredWheel(GameObject& root) {
  // Has to equal the scale the wheel blur applies. Sizes are divided by it so that scaling cancels
  // out: the disc ends up 0.01 larger in radius than the wheel, and its 0.06 width becomes 1 here
  // and 0.06 again once scaled.
  constexpr float kScale = 0.06f;
  static const auto kDisc = PrimitiveMeshes::Cylinder(
      (TORV_DemoCarPrefab::kWheelRadius + 0.01f) / kScale, 0.06f / kScale, 24);
  static const auto kBlur = [] {
    // A smear of rim and tyre, as bright in shade as in the sun.
    auto material = Material::Create("Unlit/Transparent", "Blurred Wheel");
    material->SetMainColor({0.45f, 0.45f, 0.47f, 1.f});
    // Starts fully clear, so a standing wheel shows no disc.
    material->SetFloat("_Opacity", 0.f);
    return material;
  }();
  // The mesh sits on a child, not on the root, so that there is a parent between the two for the
  // blur to turn.
  GameObject* disc = GameObject::Create("Disc", &root.GetTransform());
  AddShape(*disc, kDisc, kBlur);
}

}  // namespace

void TORV_DemoEffects::RegisterTemplates() {
  // The one effect that does not loop: 20 a second for 0.3 seconds gives about 6 sparks a play, so
  // the limit of 40 leaves room for plays that overlap.
  RegisterPuff(kContactSparks, {.color = {1.f, 0.75f, 0.3f, 1.f},
                                .size = 0.08f,
                                .lifetime = 0.4f,
                                .speed = 6.f,
                                .rate = 20.f,
                                .spread = 70.f,
                                .most = 40,
                                .loop = false,
                                .duration = 0.3f,
                                .pooled = true});
  // Pooled like the contact sparks but looping, so once played it goes on until it is stopped.
  // About 3 sparks are out at a time.
  RegisterPuff(kScratchSparks, {.color = {1.f, 0.6f, 0.2f, 1.f},
                                .size = 0.06f,
                                .lifetime = 0.3f,
                                .speed = 4.f,
                                .rate = 10.f,
                                .spread = 50.f,
                                .most = 60,
                                .pooled = true});
  // From here on the effects are not pooled: they play from the start, and their emission is what
  // gets switched.
  RegisterPuff(kWheelSparkles, {.color = {1.f, 0.85f, 0.4f, 1.f},
                                .size = 0.05f,
                                .lifetime = 0.3f,
                                .speed = 3.f,
                                .rate = 40.f,
                                .spread = 60.f,
                                .most = 30});
  // The longer life and slow speed keep the smoke near the tyre: 0.8 for 1.2 seconds carries a
  // puff about 1 unit.
  RegisterPuff(kTyreSmoke, {.color = {0.85f, 0.85f, 0.85f, 0.3f},
                            .size = 0.8f,
                            .lifetime = 1.2f,
                            .speed = 0.8f,
                            .rate = 15.f,
                            .spread = 80.f,
                            .most = 60});
  RegisterPuff(kGrassDust, {.color = {0.35f, 0.45f, 0.2f, 0.6f},
                            .size = 0.8f,
                            .lifetime = 1.f,
                            .speed = 1.2f,
                            .rate = 20.f,
                            .spread = 70.f,
                            .most = 40});
  RegisterPuff(kSandDust, {.color = {0.85f, 0.75f, 0.5f, 0.6f},
                           .size = 1.f,
                           .lifetime = 1.4f,
                           .speed = 1.f,
                           .rate = 25.f,
                           .spread = 80.f,
                           .most = 50});
  RegisterPuff(kGravelDust, {.color = {0.6f, 0.58f, 0.55f, 0.6f},
                             .size = 0.7f,
                             .lifetime = 1.f,
                             .speed = 1.5f,
                             .rate = 20.f,
                             .spread = 60.f,
                             .most = 40});
  // These two go through the same check as the particles, but their builders need no captured
  // data.
  if (!Prefabs::Has(kSkidmarks)) Prefabs::Register(std::string(kSkidmarks), BuildSkidmarks);
  if (!Prefabs::Has(kBlurredWheel))
    Prefabs::Register(std::string(kBlurredWheel), BuildBlurredWheel);
}

// The settings hold template names, not objects, so a renamed constant needs no change here.
void TORV_DemoEffects::FillSettings(TORV_Settings& settings) {
  RegisterTemplates();
  settings.contactParticles = kContactSparks;
  settings.scratchParticles = kScratchSparks;
  settings.wheelSparkleParticles = kWheelSparkles;
  settings.wheelBlur = kBlurredWheel;
}

void TORV_DemoEffects::FillGrounds(TORV_GroundMaterials& grounds) {
  RegisterTemplates();
  // The order is that of the demo ground table; moving an entry gives a ground the wrong dust.
  const std::string_view dust[] = {kTyreSmoke, kGrassDust, kSandDust, kGravelDust};
  for (std::size_t i = 0; i < grounds.frictions.size(); ++i) {
    // The remainder wraps longer tables: ground 3 gets gravel dust and ground 4 starts over with
    // tyre smoke. An empty table is left as it is.
    grounds.frictions[i].groundParticles = dust[i % 4];
    grounds.frictions[i].skidmark = kSkidmarks;
  }
}

}  // namespace vex
