/*
 * Builds the customization of a demo car as a tree of child objects under its root. Build hangs a
 * customizer on the car, puts the managers below it and hands them the parts they switch:
 * spoilers, siren, decal slots and neon. The body paint is looked up first, because the spoilers
 * start in its colour. The decal and neon looks are static materials that the cars share.
 * KeepLoadout is a later step for a car already placed, and RegisterAssets offers the wheel models
 * without needing a car.
 */
#include "game/vehicle_setup/demo/demo_customization.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/customization/changable_wheels.hpp"
#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/customization/decal.hpp"
#include "game/vehicle_setup/customization/decal_manager.hpp"
#include "game/vehicle_setup/customization/neon.hpp"
#include "game/vehicle_setup/customization/neon_manager.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/paint_target.hpp"
#include "game/vehicle_setup/customization/siren.hpp"
#include "game/vehicle_setup/customization/siren_lights.hpp"
#include "game/vehicle_setup/customization/siren_manager.hpp"
#include "game/vehicle_setup/customization/spoiler.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "game/vehicle_setup/customization/wheel_manager.hpp"

namespace vex {
namespace {

// Makes a new child object of `parent` and answers its T component. `place` is local to the
// parent, so parts move with the car. The pointer belongs to the object, not to the caller.
template <class T>
T* AddChild(GameObject& parent, const std::string& name, const Vector3& place = Vector3::Zero()) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  object->GetTransform().SetLocalPosition(place);
  return object->AddComponent<T>();
}

// The car's own paint: the material of its body shell.
std::shared_ptr<Material> BodyPaint(const GameObject& root) {
  // Looks at direct children only, so a shell nested deeper is not found. A child with the right
  // name but no mesh renderer is passed over and the search goes on.
  const Transform& car = root.GetTransform();
  for (std::size_t i = 0; i < car.ChildCount(); ++i) {
    const GameObject& child = car.GetChild(i)->GetGameObject();
    if (child.GetName() != "Body Shell") continue;
    if (const auto* renderer = child.GetComponent<MeshRenderer>())
      return renderer->SharedMaterial();
  }
  // Without a shell the car has no body paint; Build then falls back to white for the spoilers.
  return nullptr;
}

// A spoiler on the boot: its first material slot takes the paint, the others are trim.
TORV_Spoiler* AddSpoiler(GameObject& manager, const std::string& name, std::shared_ptr<Mesh> mesh,
                         int trimSlots, const Vector3& place, const Color& paint) {
  // One trim material serves the spoilers of all cars, so a change to it would show on each of
  // them.
  static const auto kTrim = SolidMaterial("Spoiler Trim", {0.08f, 0.08f, 0.09f, 1.f});
  auto* spoiler = AddChild<TORV_Spoiler>(manager, name, place);
  MeshRenderer& renderer = AddShape(spoiler->GetGameObject(), std::move(mesh), nullptr);
  // One slot for the paint plus the trim slots: the lip passes 0 and gets a single painted slot,
  // the wing passes 2 and gets paint, trim, trim.
  std::vector<std::shared_ptr<Material>> slots(static_cast<std::size_t>(trimSlots) + 1, kTrim);
  // The painted slot gets a material made for this spoiler, not the body's own, so it can be
  // recoloured without touching the shell or the shared trim.
  slots.front() = SolidMaterial(name, paint);
  renderer.SetSharedMaterials(std::move(slots));
  spoiler->spoilerRenderer = &renderer;
  // Has to stay the index of the painted slot filled above; another value would point the paint at
  // trim, or past the end on the lip.
  spoiler->materialIndex = 0;
  return spoiler;
}

// `root` is the customizer's object here, not the car itself. `paint` is only the starting colour
// and is copied into each spoiler's material.
void AddSpoilers(GameObject& root, const Color& paint) {
  auto* manager = AddChild<TORV_SpoilerManager>(root, "Spoiler Manager");
  GameObject& holder = manager->GetGameObject();
  // The lip is pushed first and the wing second, so they are spoilers 0 and 1 of the manager.
  manager->spoilers.emplace_back(AddSpoiler(holder, "Spoiler Lip",
                                            PrimitiveMeshes::Box({1.6f, 0.06f, 0.3f}), 0,
                                            {0.f, 0.73f, -1.95f}, paint));
  // A wing on two struts.
  const std::array<PlacedMesh, 3> wing = {
      PlacedMesh{PrimitiveMeshes::Box({1.8f, 0.05f, 0.4f}), {0.f, 0.32f, 0.f}},
      PlacedMesh{PrimitiveMeshes::Box({0.06f, 0.3f, 0.12f}), {-0.6f, 0.15f, 0.f}},
      PlacedMesh{PrimitiveMeshes::Box({0.06f, 0.3f, 0.12f}), {0.6f, 0.15f, 0.f}}};
  // The blade stands first in the array to meet the painted slot; the two struts take the trim
  // slots. A strut reaches from 0 to 0.3 in height and the blade from 0.295 to 0.345, so they
  // overlap by 0.005 and leave no gap.
  manager->spoilers.emplace_back(AddSpoiler(holder, "Spoiler Wing", CombineShapes(wing, false), 2,
                                            {0.f, 0.7f, -1.85f}, paint));
}

// A point light placed in the siren bar's space, made with the colour of the half it stands over.
Light* AddFlashLight(GameObject& bar, const char* name, const Vector3& place, const Color& tint) {
  GameObject* object = GameObject::Create(name, &bar.GetTransform());
  object->GetTransform().SetLocalPosition(place);
  Light* light = object->AddComponent<Light>();
  light->SetType(LightType::Point);
  light->SetColor(tint);
  light->SetRange(12.f);
  // Starts dark, so the lamp gives no light until its intensity is raised.
  light->SetIntensity(0.f);
  return light;
}

// Builds a one-bar siren whose left half and lamp are red and whose right half and lamp are blue.
void AddSiren(GameObject& root) {
  static const Color kRed{0.9f, 0.05f, 0.05f, 1.f};
  static const Color kBlue{0.05f, 0.2f, 0.95f, 1.f};
  auto* manager = AddChild<TORV_SirenManager>(root, "Siren Manager");
  auto* siren = AddChild<TORV_Siren>(manager->GetGameObject(), "Siren Bar", {0.f, 1.26f, -0.3f});
  GameObject& bar = siren->GetGameObject();
  // Each half is 0.5 wide and centred 0.25 from the middle, so together they span -0.5 to 0.5 and
  // meet at 0. Their order has to match the two materials below.
  const std::array<PlacedMesh, 2> halves = {
      PlacedMesh{PrimitiveMeshes::Box({0.5f, 0.12f, 0.25f}), {-0.25f, 0.f, 0.f}},
      PlacedMesh{PrimitiveMeshes::Box({0.5f, 0.12f, 0.25f}), {0.25f, 0.f, 0.f}}};
  AddShape(bar, CombineShapes(halves, false), nullptr)
      .SetSharedMaterials({SolidMaterial("Siren Red", kRed), SolidMaterial("Siren Blue", kBlue)});
  auto* lights = bar.AddComponent<TORV_SirenLights>();
  lights->mode = TORV_SirenLights::SirenMode::On;
  // The lamps use the same sideways offsets as the halves. At 0.1 up they stand 0.04 above the top
  // face, which is 0.06 from the bar's centre. Red goes to group A and blue to group B, which
  // keeps the two colours apart.
  lights->lightsA.emplace_back(AddFlashLight(bar, "Siren Light Red", {-0.25f, 0.1f, 0.f}, kRed));
  lights->lightsB.emplace_back(AddFlashLight(bar, "Siren Light Blue", {0.25f, 0.1f, 0.f}, kBlue));
  manager->sirens.emplace_back(siren);
}

// Makes four thin plates, one for each side the manager knows, and gives the manager the materials
// they can wear.
void AddDecals(GameObject& root) {
  static const auto kStripe = SolidMaterial("Decal Stripe", {0.95f, 0.95f, 0.95f, 1.f});
  auto* manager = AddChild<TORV_DecalManager>(root, "Decal Manager");
  GameObject& holder = manager->GetGameObject();
  const auto slot = [&holder](const char* name, const Vector3& place, const Vector3& size) {
    auto* decal = AddChild<TORV_Decal>(holder, name, place);
    AddShape(decal->GetGameObject(), PrimitiveMeshes::Box(size), kStripe);
    // The slot starts hidden, so a new car shows no decal although the plate already has a stripe
    // material.
    decal->GetGameObject().SetActive(false);
    return decal;
  };
  // Each plate is 0.01 thick along the axis it faces. The front one spans 0.70 to 0.71 in height
  // and the side ones 0.90 to 0.91 from the middle, so a change to the shell's size means moving
  // them too.
  manager->decalFront = slot("Decal Front", {0.f, 0.705f, 1.45f}, {0.5f, 0.01f, 1.1f});
  manager->decalBack = slot("Decal Back", {0.f, 0.45f, -2.105f}, {1.1f, 0.2f, 0.01f});
  manager->decalLeft = slot("Decal Left", {-0.905f, 0.4f, 0.f}, {0.01f, 0.12f, 3.4f});
  manager->decalRight = slot("Decal Right", {0.905f, 0.4f, 0.f}, {0.01f, 0.12f, 3.4f});
  const auto& looks = TORV_DemoCustomization::DecalLooks();
  // Copies the shared pointers, not the materials: the decals of all demo cars refer to the same
  // looks.
  manager->decalMaterials.assign(looks.begin(), looks.end());
}

// The nitro that the nitro upgrade switches on, in the car's add-ons container.
void AddNitro(GameObject& root) {
  // The search takes in inactive objects as well. A car without an add-ons container simply gets
  // no nitro, so the container has to be on the car before Build runs.
  if (auto* addons = root.GetComponentInChildren<TORV_OtherAddons>(true)) {
    AddChild<TORV_Nos>(addons->GetGameObject(), "Nitro");
  }
}

// Adds a flat plate low under the car, hidden until the neon is switched on, and the materials it
// can wear.
void AddNeon(GameObject& root) {
  // Has the same colour as the first neon look but is a separate material, so changing one leaves
  // the other as it was.
  static const auto kGlow = SolidMaterial("Neon Glow", {0.1f, 0.95f, 0.95f, 1.f});
  auto* manager = AddChild<TORV_NeonManager>(root, "Neon Manager");
  auto* neon = AddChild<TORV_Neon>(manager->GetGameObject(), "Neon", {0.f, 0.08f, 0.f});
  AddShape(neon->GetGameObject(), PrimitiveMeshes::Box({1.9f, 0.02f, 4.0f}), kGlow);
  neon->GetGameObject().SetActive(false);
  manager->neon = neon;
  const auto& looks = TORV_DemoCustomization::NeonLooks();
  manager->neonMaterials.assign(looks.begin(), looks.end());
  // The default is also entry 0 of the list above, so the array must keep at least one look.
  manager->defaultNeonMaterial = looks[0];
}

// A wheel model: tyre and rim of their own sizes and colours.
GameObject* AddWheelModel(GameObject& holder, const char* name, float radius, float width,
                          const Color& tyre, const Color& rim) {
  GameObject* model = GameObject::Create(name, &holder.GetTransform());
  AddShape(*model, PrimitiveMeshes::Wheel(radius, width), nullptr)
      .SetSharedMaterials({SolidMaterial(std::string(name) + " Tyre", tyre),
                           SolidMaterial(std::string(name) + " Rim", rim)});
  return model;
}

// Makes the wheel models once and lists pointers to them. The asset does not own the models; they
// live as long as their holder object.
std::shared_ptr<TORV_ChangableWheels> MakeChangableWheels() {
  // Kept out of sight under an inactive holder that outlives scene loads; the models
  // themselves are active, as the wheel manager only puts on active models.
  GameObject* holder = GameObject::Create("Changable Wheels");
  // Done before any model is added, so the models are never active in the scene even for a moment.
  holder->SetActive(false);
  Scene::DontDestroyOnLoad(*holder);
  auto wheels = std::make_shared<TORV_ChangableWheels>();
  const Color black{0.06f, 0.06f, 0.06f, 1.f};
  for (GameObject* model :
       {AddWheelModel(*holder, "Sport Wheel", 0.35f, 0.24f, black, {0.85f, 0.1f, 0.1f, 1.f}),
        AddWheelModel(*holder, "Offroad Wheel", 0.39f, 0.32f, {0.12f, 0.1f, 0.08f, 1.f},
                      {0.25f, 0.25f, 0.25f, 1.f}),
        AddWheelModel(*holder, "Gold Wheel", 0.36f, 0.22f, black, {0.9f, 0.72f, 0.2f, 1.f})}) {
    // The list follows the order above: 0 sport, 1 offroad, 2 gold. Reordering it changes which
    // wheel an index means.
    wheels->wheels.push_back({model});
  }
  return wheels;
}

}  // namespace

// The materials are made on the first call and the same array is answered afterwards, so a look
// taken here is the very material held in a car's decal manager and can be matched by pointer.
const std::array<std::shared_ptr<Material>, TORV_DemoCustomization::kDecalLooks>&
TORV_DemoCustomization::DecalLooks() {
  static const std::array<std::shared_ptr<Material>, kDecalLooks> looks = {
      SolidMaterial("Decal Racing Stripe", {0.95f, 0.95f, 0.95f, 1.f}),
      SolidMaterial("Decal Flames", {0.95f, 0.45f, 0.05f, 1.f}),
      SolidMaterial("Decal Number", {0.1f, 0.1f, 0.1f, 1.f})};
  return looks;
}

// Works as DecalLooks does; entry 0 also serves as the default neon in AddNeon, so its place
// matters.
const std::array<std::shared_ptr<Material>, TORV_DemoCustomization::kNeonLooks>&
TORV_DemoCustomization::NeonLooks() {
  static const std::array<std::shared_ptr<Material>, kNeonLooks> looks = {
      SolidMaterial("Neon Cyan", {0.1f, 0.95f, 0.95f, 1.f}),
      SolidMaterial("Neon Magenta", {0.95f, 0.1f, 0.85f, 1.f}),
      SolidMaterial("Neon Green", {0.2f, 0.95f, 0.2f, 1.f})};
  return looks;
}

// Expects the body shell and the add-ons container to be on `root` already, since both are looked
// up here. It does not check for an earlier customizer, so call it once for each car.
void TORV_DemoCustomization::Build(GameObject& root) {
  auto* customizer = AddChild<TORV_Customizer>(root, "Customizer");
  // The car keeps no loadout of its own: a scene that keeps one reads it after placing the car
  // (KeepLoadout), so that a car placed elsewhere leaves the store alone.
  customizer->loadOnCreation = false;
  customizer->saveOnChange = false;
  GameObject& managers = customizer->GetGameObject();
  auto* painter = AddChild<TORV_PaintManager>(managers, "Paint Manager");
  auto* target = AddChild<TORV_PaintTarget>(painter->GetGameObject(), "Body Paint");
  // The target points at the shell's own shared material instead of a copy, so painting the target
  // shows on the body. It stays null when the shell is not found.
  target->paintMaterial = BodyPaint(root);
  painter->paintTargets.emplace_back(target);
  // Read through the target's own colour property, so the spoilers start in the colour that
  // painting will change.
  const Color bodyColour = target->paintMaterial
                               ? target->paintMaterial->GetColor(target->colorProperty)
                               : Color::White();
  AddChild<TORV_WheelManager>(managers, "Wheel Manager");
  AddChild<TORV_UpgradeManager>(managers, "Upgrade Manager");
  AddSpoilers(managers, bodyColour);
  AddSiren(managers);
  AddChild<TORV_CustomizationDataManager>(managers, "Customization Data Manager");
  AddDecals(managers);
  AddNeon(managers);
  // Takes the car's root instead of the managers' object, because the add-ons container lies
  // outside the customizer's branch.
  AddNitro(root);
}

// Reverses the saving that Build switched off, then loads by hand, as loadOnCreation stays false.
void TORV_DemoCustomization::KeepLoadout(TORV_Customizer& customizer) {
  customizer.saveOnChange = true;
  customizer.LoadLoadout();
}

// The texts come first because the resource name is read from them. The Has check keeps a second
// call from replacing the registered wheels.
void TORV_DemoCustomization::RegisterAssets() {
  RegisterCustomizationTexts();
  const std::string& name = Texts::Get(CustomizationTexts::kChangableWheelsResource);
  if (!Resources::Has<TORV_ChangableWheels>(name)) {
    Resources::Register<TORV_ChangableWheels>(name, MakeChangableWheels);
  }
}

}  // namespace vex
