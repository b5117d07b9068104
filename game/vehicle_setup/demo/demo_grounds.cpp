/*
 * Builds the demo road's handling settings and ground table and registers both with the resources.
 * RegisterAssets first makes texts, driver add-ons and effect templates available, then hands over
 * one builder function per asset. Each builder fills in handling or friction values itself and
 * leaves clips and effects to TORV_DemoSounds and TORV_DemoEffects. The ground table, the skid
 * sounds and the terrain layers are tied together only by index, so their orders must agree.
 */
#include "game/vehicle_setup/demo/demo_grounds.hpp"

#include "engine/core/resources.hpp"
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"
#include "game/vehicle_setup/demo/demo_effects.hpp"
#include "game/vehicle_setup/demo/demo_sounds.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// Static and dynamic friction get the same value, so a surface grips equally before and after it
// starts to slide.
std::shared_ptr<PhysicsMaterial> Material(const char* name, float friction) {
  auto material = PhysicsMaterial::Create(name);
  material->dynamicFriction = material->staticFriction = friction;
  return material;
}

GroundMaterialFrictions Ground(std::shared_ptr<PhysicsMaterial> material, float forward,
                               float sideways, float slip, float damp) {
  GroundMaterialFrictions ground;
  ground.groundMaterial = std::move(material);
  ground.forwardStiffness = forward;
  ground.sidewaysStiffness = sideways;
  ground.slip = slip;
  ground.damp = damp;
  return ground;
}

}  // namespace

// The function-local static is made on the first call and shared from then on, so the table row
// and other callers hold the very same material object, not an equal copy.
const std::shared_ptr<PhysicsMaterial>& TORV_DemoGrounds::Asphalt() {
  static const auto material = Material("Asphalt", 0.8f);
  return material;
}

const std::shared_ptr<PhysicsMaterial>& TORV_DemoGrounds::Grass() {
  static const auto material = Material("Grass", 0.5f);
  return material;
}

const std::shared_ptr<PhysicsMaterial>& TORV_DemoGrounds::Terrain() {
  static const auto material = Material("Terrain", 0.6f);
  return material;
}

void TORV_DemoGrounds::RegisterAssets() {
  // The resource names below are looked up in the vehicle texts, so these are registered first.
  RegisterVehicleTexts();
  TORV_DemoDriverAddons::RegisterAssets();
  TORV_DemoEffects::RegisterTemplates();
  Resources::Register<TORV_Settings>(Texts::Get(VehicleTexts::kSettingsResource), [] {
    auto settings = std::make_shared<TORV_Settings>(TORV_Settings::Create());
    settings->useNewInputSystem = false;  // the keyboard and named axes drive the player's car
    RegisterPackageTexts();
    settings->TORVTelemetry = Texts::Get(PanelTexts::kTelemetryTemplate);
    BehaviorType balanced = BehaviorType::Create();
    balanced.behaviorName = "Balanced";
    BehaviorType drift = BehaviorType::Create();
    drift.behaviorName = "Drift";
    drift.driftMode = true;
    // The drift preset switches these two aids off, while the balanced one keeps whatever
    // BehaviorType::Create gives.
    drift.ESP = drift.TCS = false;
    drift.differentialType = DifferentialType::Limited;
    // Position is the preset's index: balanced is 0, drift is 1.
    settings->behaviorTypes = {balanced, drift};
    TORV_DemoSounds::FillSettings(*settings);
    TORV_DemoEffects::FillSettings(*settings);
    return settings;
  });
  Resources::Register<TORV_GroundMaterials>(Texts::Get(VehicleTexts::kGroundMaterialsResource), [] {
    auto table = std::make_shared<TORV_GroundMaterials>();
    // Row order must follow kAsphalt to kGravel (0 to 3), because the terrain entries and the skid
    // sounds pick rows by number.
    table->frictions = {
        Ground(Asphalt(), 1.f, 1.f, 0.25f, 1.f), Ground(Grass(), 0.7f, 0.65f, 0.35f, 2.f),
        Ground(nullptr, 0.5f, 0.5f, 0.4f, 8.f),   // sand, only as a terrain layer
        Ground(nullptr, 0.8f, 0.75f, 0.3f, 3.f),  // gravel, only as a terrain layer
    };
    TerrainFrictions terrain;
    terrain.groundMaterial = Terrain();
    // The three entries point at rows 1, 2 and 3; asphalt, row 0, is not among them.
    terrain.splatmapIndexes = {{kGrass}, {kSand}, {kGravel}};
    table->terrainFrictions = {terrain};
    // Runs after the rows exist: FillGrounds only writes into rows already present, so on an empty
    // table it would set no sound.
    TORV_DemoSounds::FillGrounds(*table);
    TORV_DemoEffects::FillGrounds(*table);
    return table;
  });
}

}  // namespace vex
