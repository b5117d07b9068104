#include "app/scenes/driving_presentation.hpp"

#include <array>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menus/sky_controller.hpp"
#include "game/menus/speed_text_mirror.hpp"
#include "game/menus/vex_main_grass_material.hpp"

namespace vex {
namespace {

constexpr float kVergeWidth = 40;

struct Look {
  const char* name;
  Color ambient;
  Color fog;
  FogMode fogMode;
  float fogDensity;
  float fogStart;
  float fogEnd;
  Color sun;
  float sunIntensity;
  Vector3 sunRotation;
  Color sky;
  Color filter;
};

// Morning, evening and midnight.
constexpr std::array<Look, 3> kLooks{{
    {"Morning",
     {0.72f, 0.76f, 0.84f, 1},
     {0.72f, 0.8f, 0.9f, 1},
     FogMode::Linear,
     0.01f,
     80,
     450,
     {1, 0.96f, 0.88f, 1},
     1.1f,
     {50, -30, 0},
     {0.45f, 0.66f, 0.95f, 1},
     {1, 0.95f, 0.85f, 0.04f}},
    {"Evening",
     {0.62f, 0.45f, 0.42f, 1},
     {0.86f, 0.56f, 0.42f, 1},
     FogMode::Linear,
     0.01f,
     50,
     340,
     {1, 0.62f, 0.36f, 1},
     0.8f,
     {12, -60, 0},
     {0.95f, 0.55f, 0.35f, 1},
     {1, 0.5f, 0.2f, 0.12f}},
    {"Midnight",
     {0.12f, 0.14f, 0.22f, 1},
     {0.05f, 0.06f, 0.12f, 1},
     FogMode::ExponentialSquared,
     0.008f,
     0,
     300,
     {0.55f, 0.6f, 0.8f, 1},
     0.25f,
     {35, 150, 0},
     {0.02f, 0.03f, 0.08f, 1},
     {0.1f, 0.15f, 0.4f, 0.15f}},
}};

GameObject* FullScreenFilter(const char* name, GameObject& canvas, const Color& color) {
  GameObject* filter = GameObject::Create(name, &canvas.GetTransform());
  RectTransform& rect = RectTransform::Require(*filter);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  Image* image = filter->AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  filter->SetActive(false);
  return filter;
}

std::shared_ptr<Material> Grass(const char* name, const Color& color) {
  auto material = Material::Create("Standard", name);
  material->SetMainColor(color);
  return material;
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
  flare->AddComponent<LensFlare>();

  // The colour filters sit under the HUD.
  GameObject* filters = GameObject::Create("SkyFilters");
  filters->AddComponent<Canvas>()->SetSortingOrder(-10);

  GameObject* skyObject = GameObject::Create("Sky");
  auto* sky = skyObject->AddComponent<SkyController>();
  sky->directionalLight = sun;
  sky->sunLensFlare = &flare->GetTransform();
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
    preset.sunLensFlareRotation = look.sunRotation;
    preset.skyBox = Material::Create("Skybox/Procedural", look.name);
    preset.skyBox->SetColor("_SkyTint", look.sky);
    preset.filterImage = FullScreenFilter(look.name, *filters, look.filter);
    sky->lightingDataList.push_back(std::move(preset));
  }
}

void BuildDashboardSpeedText() {
  GameObject* camera = GameObject::Find("Main Camera");
  if (!camera) return;
  GameObject* speed = GameObject::Create("DashboardSpeed", &camera->GetTransform());
  speed->GetTransform().SetLocalPosition(Vector3{0, -0.6f, 2.5f});
  speed->AddComponent<TextMesh>()->SetCharacterSize(0.1f);
  speed->AddComponent<SpeedTextMirror>();
}

void AddGrassVerges(GameObject& segment, float length, float roadWidth) {
  static const std::shared_ptr<Mesh> verge = PrimitiveMeshes::Plane({kVergeWidth, 1}, 4);
  static const std::shared_ptr<Material> day = Grass("GrassDay", {0.32f, 0.55f, 0.22f, 1});
  static const std::shared_ptr<Material> evening = Grass("GrassEvening", {0.4f, 0.42f, 0.2f, 1});
  static const std::shared_ptr<Material> night = Grass("GrassNight", {0.08f, 0.14f, 0.1f, 1});
  for (const float side : {-1.f, 1.f}) {
    GameObject* grass =
        GameObject::Create(side < 0 ? "GrassLeft" : "GrassRight", &segment.GetTransform());
    grass->GetTransform().SetLocalPosition(
        Vector3{side * (roadWidth + kVergeWidth) / 2, -0.05f, 0});
    grass->GetTransform().SetLocalScale(Vector3{1, 1, length});
    grass->AddComponent<MeshFilter>()->SetSharedMesh(verge);
    grass->AddComponent<MeshRenderer>()->SetSharedMaterial(night);
    auto* dressing = grass->AddComponent<VexMainGrassMaterial>();
    dressing->dayMat = day;
    dressing->eveningMat = evening;
  }
}

}  // namespace vex
