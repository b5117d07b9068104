#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"

namespace vex {

class InputActionAsset;
class Material;

// A data asset of the package, loaded by its fixed name from the resources on first use and
// kept. A missing asset (or one of another kind under that name) answers empty, and the next
// call tries the load again. `Derived` names its resource with `kResourceKey`.
template <class Derived>
class TORV_DataAsset {
 public:
  static inline std::shared_ptr<Derived> instance;

  static std::shared_ptr<Derived> Instance() {
    if (instance) return instance;
    RegisterPackageTexts();
    const std::string& name = Texts::Get(Derived::kResourceKey);
    if (Resources::Has<Derived>(name)) instance = Resources::Load<Derived>(name);
    return instance;
  }
  // Registers the project's copy of this asset, made by `make` on its first load.
  static void RegisterResource(std::function<std::shared_ptr<Derived>()> make) {
    RegisterPackageTexts();
    Resources::Register<Derived>(Texts::Get(Derived::kResourceKey), std::move(make));
  }
};

// Templates (prefab names) of the customization managers, one per kind.
class TORV_CustomizationSetups : public TORV_DataAsset<TORV_CustomizationSetups> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kCustomizationSetupsResource;
  std::string customization, decals, neons, paints, sirens, spoilers, upgrades, wheels;
};

// The demo content the project ships with.
class TORV_DemoContent : public TORV_DataAsset<TORV_DemoContent> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kDemoContentResource;
  int instanceId = 0;
  bool dontAskDemoContent = false;
  std::vector<std::string> contents;
  std::string builtinShaderPackage, scriptableShaderPackage;
  std::string builtinShadersContent, scriptableShadersContent;
};

// The demo's materials, each with the shader it was made for.
class TORV_DemoMaterials : public TORV_DataAsset<TORV_DemoMaterials> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kDemoMaterialsResource;

  class MaterialStructure {
   public:
    std::shared_ptr<Material> material;
    std::string defaultShader = BlankText();

    // The shader's name, taken from the material the first time it is asked for and kept.
    const std::string& GetDefaultShader();
    void SetDefaultShader(std::string shader) { defaultShader = std::move(shader); }
  };

  int instanceId = 0;
  std::vector<MaterialStructure> demoMaterials;
  std::vector<std::shared_ptr<Material>> vehicleBodyMaterials;
  std::vector<std::shared_ptr<Material>> wheelBlurMaterials;
};

// The demo scenes (by scene name) and the path each one is loaded by.
class TORV_DemoScenes : public TORV_DataAsset<TORV_DemoScenes> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kDemoScenesResource;
  static constexpr std::size_t kSceneCount = 10;

  int instanceId = 0;
  std::string demo_protototype, city_AIO, demo_City, demo_CarSelection, demo_APIBlank,
      demo_BlankMobile, demo_Damage, demo_Customization, demo_OverrideInputs, demo_Transport;
  std::string path_demo_protototype, path_city_AIO, path_demo_City, path_demo_CarSelection,
      path_demo_APIBlank, path_demo_BlankMobile, path_demo_Damage, path_demo_Customization,
      path_demo_OverrideInputs, path_demo_Transport;

  // Each path from its scene's asset path (blank at run time, where scenes have no files).
  void RefreshPaths();
  void ClearPaths();

 private:
  // (scene, path) pairs in field order.
  std::array<std::pair<std::string*, std::string*>, kSceneCount> Scenes();
};

// The vehicle templates (prefab names) the demo scenes spawn and select from.
class TORV_DemoVehicles : public TORV_DataAsset<TORV_DemoVehicles> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kDemoVehiclesResource;
  int instanceId = 0;
  std::vector<std::string> vehicles;
};

// The package's input actions, which the player can rebind.
class TORV_InputActions : public TORV_DataAsset<TORV_InputActions> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kInputActionsResource;
  std::shared_ptr<InputActionAsset> inputActions;
};

// Prototype vehicle templates (prefab names).
class TORV_PrototypeContent : public TORV_DataAsset<TORV_PrototypeContent> {
 public:
  static constexpr std::string_view kResourceKey = PackageTexts::kPrototypeContentResource;
  int instanceId = 0;
  std::vector<std::string> vehicles;
};

// Where an asset lives in the project. Scenes and assets are built in code here, so every asset
// answers the blank text.
class TORV_AssetPath {
 public:
  static std::string GetPath(std::string_view asset);
};

}  // namespace vex
