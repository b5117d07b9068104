/*
 * Supplies the shared parts of the demo scenes: asset registration, ground, light and a UI canvas.
 * A scene calls RegisterContent before it uses any demo asset, then places the other parts in
 * whatever number it needs. The functions keep no state of their own, and what they create goes
 * into the scene.
 */
#include "app/scenes/vehicle_demo_stage.hpp"

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_diagnostic_panels.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/ui/event_system.hpp"
#include "game/vehicle_setup/demo/demo_content.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"

namespace vex::vehicle_demo {

void RegisterContent() {
  TORV_DemoGrounds::RegisterAssets();
  TORV_DemoContentAssets::Register();
  RegisterDemoScenesAsset();
  RegisterTelemetryTemplate();
}

void AddGround(const char* name, const Vector3& centre, const Vector3& size,
               const std::shared_ptr<PhysicsMaterial>& ground, const Color& look) {
  GameObject* object = GameObject::Create(name, centre, Quaternion::Identity());
  auto* box = object->AddComponent<BoxCollider>();
  // Collider and mesh take the same size, so wheels meet the surface that is seen. The position is
  // the box's centre: one that is 1 high and centred at y -0.5 has its top at 0.
  box->SetSize(size);
  box->SetSharedMaterial(ground);
  AddShape(*object, PrimitiveMeshes::Box(size), SolidMaterial(name, look));
}

void AddSun() {
  GameObject* sun = GameObject::Create("Sun", Vector3::Zero(), Quaternion::Euler(50.f, -30.f, 0.f));
  Light* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(1.f);
}

GameObject* AddCanvas(const char* name) {
  // Looked up first because a scene may hold several canvases, the switcher's among them, and they
  // share one event system.
  if (!FindObjectOfType<EventSystem>()) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  GameObject* canvas = GameObject::Create(name);
  ui_kit::MakeCanvas(*canvas);
  return canvas;
}

}  // namespace vex::vehicle_demo
