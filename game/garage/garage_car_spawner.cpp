/*
 * Turns a car name into a display model by looking up its template, copying it and hanging the
 * copy under the holder. The lookup table is built in Awake or on the first CreateModel call,
 * whichever comes first, and a table that already has entries is used as it is, without reading
 * the catalog.
 */
#include "game/garage/garage_car_spawner.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/garage_browser_texts.hpp"

namespace vex {

void GarageCarSpawner::Awake() {
  if (templates.empty()) BuildTable();
}

void GarageCarSpawner::BuildTable() {
  // Each car of the list is shown with its own player car template, and with its companion
  // wheels model where the car has one.
  const std::string& wheels = Texts::Get(GarageBrowserTexts::kWheelsSuffix);
  for (const std::string& car : LevelCatalog::Instance().Cars()) {
    templates[car] = car;
    // Wheels models share the table under the car's name plus the suffix, so CreateModel can make
    // them too.
    if (Prefabs::Has(car + wheels)) templates[car + wheels] = car + wheels;
  }
}

std::string GarageCarSpawner::ModelName(const std::string& carId) {
  // A name such as a/b/c gives c; a name without a slash is kept whole.
  const std::size_t slash = carId.rfind('/');
  return slash == std::string::npos ? carId : carId.substr(slash + 1);
}

GameObject* GarageCarSpawner::CreateModel(const std::string& carId, const Vector3& position,
                                          const Vector3& angles) {
  if (templates.empty()) BuildTable();
  const auto found = templates.find(carId);
  // An entry with an empty template name counts as no template.
  if (found == templates.end() || found->second.empty()) return nullptr;
  GameObject* model = Instantiate(found->second, position, Quaternion::Euler(angles));
  if (!model) return nullptr;
  // Overwrites the position given to Instantiate, so of the two placement arguments the angles
  // alone still matter.
  model->GetTransform().SetLocalPosition(Vector3::Zero());
  model->GetTransform().SetParent(holder.Get(), true);
  model->SetName(ModelName(carId));
  return model;
}

}  // namespace vex
