#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

class ReflectionZone;

// A car's lamp look for the selected time of day (menu scenes show a fixed one), and its
// reflections: the cubemap of the road zone the car is in, plus a reflection that scrolls with
// the player car's speed.
class CarLighting : public Behaviour {
 public:
  // The player car tells the lighting when the camera view changes; the lamps look the same
  // from every view.
  void OnInteriorView() {}
  void OnOutsideView() {}
  void OnShowroomView() {}

  const ReflectionZone* CurrentZone() const { return currentZone_.Get(); }

  // The speed the scrolling reflection follows; without one, the player car's that the traffic
  // manager knows.
  std::function<float()> speedSource;

  bool reapplyEveryFrame = true;
  std::shared_ptr<Material> lampMaterial;
  Ref<MeshRenderer> bodyRenderer;
  std::vector<Ref<MeshRenderer>> reflectiveRenderers;
  std::vector<Color> lampColours;  // Morning, Evening, Midnight
  Ref<Light> headLight;
  std::vector<float> lightIntensities;  // Morning, Evening, Midnight

  bool menuScene = false;
  bool onObstacleLayer = false;
  std::int64_t frameCounter = 0;
  float zoneFactor = 0.5f;
  float scrollAngle = 0.0f;
  std::shared_ptr<Cubemap> appliedCubemap;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyTimeOfDayLook();
  void ApplyMenuLook();
  void ProbeZone();
  float PlayerSpeed() const;

  std::shared_ptr<Material> bodyMaterial_;
  std::vector<std::shared_ptr<Material>> scrollMaterials_;
  std::vector<std::shared_ptr<Material>> halfScrollMaterials_;
  std::vector<std::shared_ptr<Material>> reflectiveMaterials_;
  Ref<ReflectionZone> currentZone_;
  bool lookContractChecked_ = false;
};

// Marks a stretch of road with its reflection cubemap. Its collider is registered in a table
// shared by all zones while the zone lives, so a probe cast upward from a car finds its zone.
class ReflectionZone : public Behaviour {
 public:
  static ReflectionZone* Lookup(const Collider& collider);
  static std::size_t RegisteredCount();

  const std::shared_ptr<Cubemap>& GetCubemap();

  std::shared_ptr<Cubemap> defaultCubemap;
  std::shared_ptr<Cubemap> overrideCubemap;
  float scrollFactor = 0.5f;
  Ref<Collider> zoneCollider;  // the zone's own collider when left empty

 protected:
  void Awake() override;
  void Start() override { Resolve(); }
  void OnDestroy() override;

 private:
  void Resolve();
  static std::unordered_map<const Collider*, Ref<ReflectionZone>>& Table();

  std::shared_ptr<Cubemap> cubemap_;
  bool resolved_ = false;
  const Collider* registered_ = nullptr;
};

}  // namespace vex
