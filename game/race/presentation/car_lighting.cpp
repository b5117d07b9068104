/*
 * Sets a car's lamps for the time of day and scrolls its reflections, and lets stretches of road
 * supply the reflection cubemap. Awake sorts the materials, Start applies the lamp look and casts
 * a first probe, and Update then eases the scroll towards the current zone's factor. Zones
 * register their collider in a shared table in Awake; ProbeZone casts a ray, looks the hit
 * collider up there and takes over the zone's cubemap. Menu scenes stay out of all the reflection
 * work.
 */
#include "game/race/presentation/car_lighting.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/presentation/presentation_texts.hpp"

namespace vex {

void CarLighting::Awake() {
  menuScene = IsDisplayScene();
  if (MeshRenderer* body = bodyRenderer.Get()) {
    bodyMaterial_ = menuScene ? body->SharedMaterial() : body->GetMaterial();
  }
  if (!menuScene) {
    const std::string& halfShader = Texts::Get(PresentationTexts::kHalfScrollShader);
    for (const auto& rendererRef : reflectiveRenderers) {
      MeshRenderer* renderer = rendererRef.Get();
      if (!renderer) continue;
      std::shared_ptr<Material> own = renderer->GetMaterial();
      if (!own) continue;
      // Every reflective material takes the cubemap, but belongs to just one of the two scroll
      // lists, chosen by shader name, so it gets one matrix per frame.
      reflectiveMaterials_.push_back(own);
      (own->ShaderName() == halfShader ? halfScrollMaterials_ : scrollMaterials_).push_back(own);
    }
  }
  onObstacleLayer = GetGameObject().GetLayer() == PhysicsLayers::ObstacleLayer();
}

void CarLighting::Start() {
  if (menuScene) {
    ApplyMenuLook();
    return;
  }
  ApplyTimeOfDayLook();
  ProbeZone();
}

void CarLighting::ApplyTimeOfDayLook() {
  // Shifts the enum to a list index: 1 gives 0, 3 gives 2. A value outside 1 to 3 leaves the lamps
  // as they are.
  const int index = static_cast<int>(LevelCatalog::Instance().CurrentTimeOfDay()) - 1;
  if (index < 0 || index > 2) return;
  // The template is expected to give a colour and an intensity per time of day.
  if (lampColours.size() < 3 || lightIntensities.size() < 3) {
    if (!lookContractChecked_) {
      Log::Warning("Car lighting of {}: needs three lamp colours and three light intensities",
                   GetGameObject().GetName());
      // Update may call this every frame, so the flag keeps the warning to one per car.
      lookContractChecked_ = true;
    }
    return;
  }
  if (lampMaterial)
    lampMaterial->SetColor(Texts::Get(PresentationTexts::kLampColourProperty), lampColours[index]);
  if (Light* light = headLight.Get()) {
    light->SetEnabled(true);
    light->SetIntensity(lightIntensities[index]);
  }
}

void CarLighting::ApplyMenuLook() {
  if (lampMaterial && !lampColours.empty()) {
    lampMaterial->SetColor(Texts::Get(PresentationTexts::kLampColourProperty), lampColours[0]);
  }
  if (Light* light = headLight.Get()) light->SetEnabled(false);
}

float CarLighting::PlayerSpeed() const {
  return speedSource ? speedSource() : 0.0f;
}

void CarLighting::Update() {
  if (menuScene) {
    ApplyMenuLook();
    return;
  }
  if (reapplyEveryFrame) ApplyTimeOfDayLook();
  // Start has already probed, so the next casts come on frames 10, 20 and so on; a zone change can
  // show a few frames late.
  if (++frameCounter % 10 == 0) ProbeZone();
  const ReflectionZone* zone = currentZone_.Get();
  if (!zone) return;
  const float dt = Time::DeltaTime();
  // Closes part of the gap each frame: with dt 0.02, a factor of 0.5 heading for 1.0 becomes 0.53.
  // The clamp stops a long frame from overshooting.
  zoneFactor += (zone->scrollFactor - zoneFactor) * std::clamp(dt * 3.0f, 0.0f, 1.0f);
  if (!onObstacleLayer) scrollAngle += dt * PlayerSpeed() * zoneFactor;
  const std::string& property = Texts::Get(PresentationTexts::kReflectionMatrixProperty);
  const Matrix4x4 full =
      Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(scrollAngle, 0, 0), Vector3::One());
  for (const auto& material : scrollMaterials_) material->SetMatrix(property, full);
  const Matrix4x4 half =
      Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(-scrollAngle / 2.0f, 0, 0), Vector3::One());
  for (const auto& material : halfScrollMaterials_) material->SetMatrix(property, half);
}

// Casts along the car's own up axis, from one unit above its position. A miss, or a collider
// without a zone, keeps the current zone.
void CarLighting::ProbeZone() {
  const Transform& transform = GetTransform();
  Vector3 direction = transform.Up();
  direction = direction.Magnitude() > 0.00001f ? direction.Normalized() : Vector3::Zero();
  RaycastHit hit;
  if (!Physics::Raycast(transform.GetPosition() + Vector3::Up(), direction, hit, 20.0f,
                        static_cast<std::uint32_t>(PhysicsLayers::ReflectionProbeMask()))) {
    return;
  }
  const Collider* collider = hit.GetCollider();
  ReflectionZone* zone = collider ? ReflectionZone::Lookup(*collider) : nullptr;
  if (!zone) return;
  const std::shared_ptr<Cubemap>& cubemap = zone->GetCubemap();
  // Two zones can share a cubemap; then the material writes are skipped, yet currentZone_ still
  // changes below because the scroll factor may differ.
  if (zone != currentZone_.Get() && (!currentZone_ || cubemap != appliedCubemap)) {
    for (const auto& material : reflectiveMaterials_) {
      material->SetCubemap(Texts::Get(PresentationTexts::kReflectionCubemapProperty), cubemap);
      material->SetCubemap(Texts::Get(PresentationTexts::kReflectionCubemapPropertyB), cubemap);
    }
    appliedCubemap = cubemap;
  }
  currentZone_ = Ref<ReflectionZone>(zone);
}

std::unordered_map<const Collider*, Ref<ReflectionZone>>& ReflectionZone::Table() {
  static std::unordered_map<const Collider*, Ref<ReflectionZone>> table;
  return table;
}

ReflectionZone* ReflectionZone::Lookup(const Collider& collider) {
  const auto found = Table().find(&collider);
  return found != Table().end() ? found->second.Get() : nullptr;
}

std::size_t ReflectionZone::RegisteredCount() {
  return Table().size();
}

void ReflectionZone::Awake() {
  cubemap_ = defaultCubemap;
  resolved_ = false;
  const Collider* collider =
      zoneCollider ? zoneCollider.Get() : GetGameObject().GetComponent<Collider>();
  if (!collider) return;
  if (!Table().emplace(collider, Ref<ReflectionZone>(this)).second) {
    Log::Warning("Reflection zone {}: its collider is already registered",
                 GetGameObject().GetName());
    // registered_ stays null here, so destroying this zone can't erase the entry of the zone that
    // came first.
    return;
  }
  registered_ = collider;
}

void ReflectionZone::OnDestroy() {
  // A zone leaves the table with its scene, so a later collider at the same address is free.
  if (registered_) Table().erase(registered_);
  registered_ = nullptr;
}

void ReflectionZone::Resolve() {
  if (overrideCubemap) cubemap_ = overrideCubemap;
  resolved_ = true;
}

const std::shared_ptr<Cubemap>& ReflectionZone::GetCubemap() {
  // A car may probe before the zone's Start has run; resolving here makes the override count from
  // the first read.
  if (!resolved_) Resolve();
  return cubemap_;
}

}  // namespace vex
