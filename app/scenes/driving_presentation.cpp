/*
 * Builds the parts of the driving scene that set its mood and show speed inside the car: sun,
 * flare, fog, colour filters, dashboard figure and road verges. BuildDrivingSky turns a constant
 * table of looks into presets and hands them to a SkyController, which keeps pointers to the sun
 * and flare made here. BuildDashboardSpeedText hangs a text mesh on the main camera, so that
 * camera must exist first, and the CockpitReadouts too if the figure is to be listed among its
 * inside parts. DressVergesForTimeOfDay works on one road segment at a time and shares no state
 * with the other two.
 */
#include "app/scenes/driving_presentation.hpp"

#include <array>
#include <memory>

#include "app/scenes/road_scenery.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shapes.hpp"
#include "engine/render/text_mesh.hpp"
#include "game/driving_ui/cockpit_readouts.hpp"
#include "game/menus/sky_controller.hpp"
#include "game/menus/speed_text_mirror.hpp"
#include "game/menus/vex_main_grass_material.hpp"

namespace vex {
namespace {

// Holds plain values only, so the table can be constexpr; the materials and filter objects that
// need the engine are made from it when the sky is built.
struct Look {
  const char* name;
  Color ambient;
  Color fog;
  FogMode fogMode;
  // Matters to the exponential modes, while linear fog goes by the start and end distances. At
  // Midnight's 0.008, something 100 units away keeps exp(-(0.8 * 0.8)), about 53 percent, of its
  // own colour.
  float fogDensity;
  float fogStart;
  float fogEnd;
  Color sun;
  float sunIntensity;
  Vector3 sunRotation;
  Color sky;
  // The fourth component is the tint's opacity, kept low because the filter covers the whole view:
  // 0.04 in the morning, 0.15 at midnight.
  Color filter;
};

// Morning, evening and midnight.
constexpr std::array<Look, 3> kLooks{{
    {.name = "Morning",
     .ambient = {0.5f, 0.53f, 0.6f, 1},
     .fog = {0.72f, 0.8f, 0.9f, 1},
     .fogMode = FogMode::Linear,
     .fogDensity = 0.01f,
     .fogStart = 80,
     .fogEnd = 450,
     .sun = {1, 0.96f, 0.88f, 1},
     .sunIntensity = 0.9f,
     .sunRotation = {50, -30, 0},
     .sky = {0.45f, 0.66f, 0.95f, 1},
     .filter = {1, 0.95f, 0.85f, 0.04f}},
    {.name = "Evening",
     .ambient = {0.48f, 0.36f, 0.34f, 1},
     .fog = {0.86f, 0.56f, 0.42f, 1},
     .fogMode = FogMode::Linear,
     .fogDensity = 0.01f,
     .fogStart = 50,
     .fogEnd = 340,
     .sun = {1, 0.62f, 0.36f, 1},
     .sunIntensity = 0.8f,
     .sunRotation = {12, -60, 0},
     .sky = {0.95f, 0.55f, 0.35f, 1},
     .filter = {1, 0.5f, 0.2f, 0.12f}},
    {.name = "Midnight",
     .ambient = {0.12f, 0.14f, 0.22f, 1},
     .fog = {0.05f, 0.06f, 0.12f, 1},
     .fogMode = FogMode::ExponentialSquared,
     .fogDensity = 0.008f,
     .fogStart = 0,
     .fogEnd = 300,
     .sun = {0.55f, 0.6f, 0.8f, 1},
     .sunIntensity = 0.25f,
     .sunRotation = {35, 150, 0},
     .sky = {0.02f, 0.03f, 0.08f, 1},
     .filter = {0.1f, 0.15f, 0.4f, 0.15f}},
}};

// Returns the filter switched off, so building all three does not stack their tints on screen. The
// canvas owns the object as its child; the caller gets a plain pointer.
GameObject* FullScreenFilter(const char* name, GameObject& canvas, const Color& color) {
  GameObject* filter = ui_kit::AddMark(name, canvas, {}, {}, color);
  ui_kit::Stretch(*filter);
  filter->SetActive(false);
  return filter;
}

}  // namespace

void BuildDrivingSky() {
  // The scene's own lighting settings; the presets fill in the rest.
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetFog(true);

  GameObject* sunObject = GameObject::Create("Sun");
  Light* sun = sunObject->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  RenderSettings::SetSun(sun);
  GameObject* flare = GameObject::Create("SunLensFlare");
  flare->AddComponent<LensFlare>()->SetDirectional(true);  // the sun, turned by the sky

  // The colour filters sit under the HUD.
  GameObject* filters = GameObject::Create("SkyFilters");
  ui_kit::MakeCanvas(*filters, {.fit = ui_kit::Fit::Unscaled, .sortingOrder = -10});

  GameObject* skyObject = GameObject::Create("Sky");
  auto* sky = skyObject->AddComponent<SkyController>();
  sky->directionalLight = sun;
  sky->sunLensFlare = &flare->GetTransform();
  // Presets are appended in table order, so list index 0 is Morning, 1 Evening and 2 Midnight;
  // reordering the table changes what an index selects.
  for (const Look& look : kLooks) {
    LightingData preset;
    preset.ambientColor = look.ambient;
    preset.fogColor = look.fog;
    preset.fogMode = look.fogMode;
    preset.fogDensity = look.fogDensity;
    preset.fogStartDistance = look.fogStart;
    preset.fogEndDistance = look.fogEnd;
    preset.directionalLightColor = look.sun;
    preset.directionalLightIntensity = look.sunIntensity;
    preset.directionalLightRotation = look.sunRotation;
    // The flare takes the sun's own rotation so that the two stay lined up.
    preset.sunLensFlareRotation = look.sunRotation;
    // Each look gets its own material, so tinting one sky leaves the others unchanged.
    preset.skyBox = Material::Create("Skybox/Procedural", look.name);
    preset.skyBox->SetColor("_SkyTint", look.sky);
    preset.filterImage = FullScreenFilter(look.name, *filters, look.filter);
    sky->lightingDataList.push_back(std::move(preset));
  }
}

void BuildDashboardSpeedText() {
  GameObject* camera = GameObject::Find("Main Camera");
  // Without a main camera nothing is created and the readouts are left as they were.
  if (!camera) return;
  GameObject* speed = GameObject::Create("DashboardSpeed", &camera->GetTransform());
  // Just ahead of the driver's eyes, nearer than the car's own body, low in the view.
  speed->GetTransform().SetLocalPosition(Vector3{0, -0.12f, 0.5f});
  auto* figure = speed->AddComponent<TextMesh>();
  figure->SetCharacterSize(0.035f);
  figure->SetColor(Color{0.f, 1.f, 0.8f, 1.f});
  speed->AddComponent<SpeedTextMirror>();
  // It is the dashboard's figure, seen from the driver's seat only.
  if (auto* readouts = FindObjectOfType<CockpitReadouts>())
    readouts->insideParts.emplace_back(speed);
}

void DressVergesForTimeOfDay(GameObject& segment, std::shared_ptr<Material> day,
                             std::shared_ptr<Material> evening) {
  // At midnight the verges keep their own ground.
  Transform* verges = segment.GetTransform().Find(kRoadVergesName);
  // A segment with no verges child is left untouched.
  if (!verges) return;
  auto* grass = verges->GetGameObject().AddComponent<VexMainGrassMaterial>();
  // The pointers were taken by value, so moving them here passes on this call's share; a caller
  // that keeps its own copy can dress many segments with the same two materials.
  grass->dayMat = std::move(day);
  grass->eveningMat = std::move(evening);
}

}  // namespace vex
