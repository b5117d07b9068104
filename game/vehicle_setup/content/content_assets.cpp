/*
 * Holds the working parts of the demo content assets: the lazy shader name of a material entry,
 * and the filling and blanking of the scene paths. Refreshing and clearing both walk one table
 * that pairs each scene name with its path.
 */
#include "game/vehicle_setup/content/content_assets.hpp"

#include "engine/render/material.hpp"

namespace vex {

// The blank text marks a name not yet taken. While there is no material it stays blank, so a later
// call tries again.
const std::string& TORV_DemoMaterials::MaterialStructure::GetDefaultShader() {
  if (defaultShader == BlankText() && material) defaultShader = material->ShaderName();
  return defaultShader;
}

std::array<std::pair<std::string*, std::string*>, TORV_DemoScenes::kSceneCount>
TORV_DemoScenes::Scenes() {
  // The pairs point into this object's own fields, so writing through one changes the asset.
  return {{{&demo_protototype, &path_demo_protototype},
           {&city_AIO, &path_city_AIO},
           {&demo_City, &path_demo_City},
           {&demo_CarSelection, &path_demo_CarSelection},
           {&demo_APIBlank, &path_demo_APIBlank},
           {&demo_BlankMobile, &path_demo_BlankMobile},
           {&demo_Damage, &path_demo_Damage},
           {&demo_Customization, &path_demo_Customization},
           {&demo_OverrideInputs, &path_demo_OverrideInputs},
           {&demo_Transport, &path_demo_Transport}}};
}

void TORV_DemoScenes::RefreshPaths() {
  for (auto [scene, path] : Scenes()) *path = TORV_AssetPath::GetPath(*scene);
}

void TORV_DemoScenes::ClearPaths() {
  for (const auto& entry : Scenes()) *entry.second = BlankText();
}

std::string TORV_AssetPath::GetPath(std::string_view /*asset*/) {
  return BlankText();
}

}  // namespace vex
