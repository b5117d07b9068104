#include "game/data/progress/car_record.hpp"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/snapshot_import.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

namespace {

constexpr int kDefaultGearRatio = 5;
constexpr float kDefaultFrontCamber = 0.5f;
constexpr float kDefaultRearCamber = 2.5f;
constexpr int kNoBodyColor = -1;
constexpr float kNoPaint = -1000.f;

// Records by name, kept in the order they were made.
struct Registry {
  std::map<std::string, std::unique_ptr<CarRecord>> byName;
  std::vector<CarRecord*> inOrder;
};

Registry& Cars() {
  static Registry registry;
  return registry;
}

}  // namespace

CarRecord::CarRecord(int number) {
  using namespace DataTexts;
  const std::string suffix = FormatInt(number);
  const std::string paint = Texts::Get(kCarPaintColorKey) + suffix;
  keys_ = {Texts::Get(kCarNameKey) + suffix,           Texts::Get(kCarPriceKey) + suffix,
           Texts::Get(kCarOwnedKey) + suffix,          Texts::Get(kCarCatalogValueKey) + suffix,
           Texts::Get(kCarEngineLevelKey) + suffix,    Texts::Get(kCarBrakeLevelKey) + suffix,
           Texts::Get(kCarHandlingLevelKey) + suffix,  Texts::Get(kCarGearRatioKey) + suffix,
           Texts::Get(kCarRideHeightKey) + suffix,     Texts::Get(kCarFrontCamberKey) + suffix,
           Texts::Get(kCarRearCamberKey) + suffix,     Texts::Get(kCarExtraTextKey) + suffix,
           Texts::Get(kCarBodyColorIndexKey) + suffix, paint + Texts::Get(kCarPaintRedSuffix),
           paint + Texts::Get(kCarPaintGreenSuffix),   paint + Texts::Get(kCarPaintBlueSuffix),
           paint + Texts::Get(kCarPaintAlphaSuffix),   paint + Texts::Get(kCarExportRedSuffix),
           paint + Texts::Get(kCarExportGreenSuffix),  paint + Texts::Get(kCarExportBlueSuffix),
           paint + Texts::Get(kCarExportAlphaSuffix)};
}

CarRecord* CarRecord::Create(const std::string& name, int number) {
  if (name.empty()) return nullptr;
  Registry& cars = Cars();
  if (auto found = cars.byName.find(name); found != cars.byName.end()) return found->second.get();
  auto record = std::unique_ptr<CarRecord>(new CarRecord(number));
  CarRecord* created = record.get();
  created->SetName(name);
  cars.byName.emplace(name, std::move(record));
  cars.inOrder.push_back(created);
  return created;
}

CarRecord* CarRecord::Find(const std::string& name) {
  const Registry& cars = Cars();
  if (auto found = cars.byName.find(name); found != cars.byName.end()) return found->second.get();
  Log::Error("{}{}{}", Texts::Get(DataTexts::kCarNotFound), name,
             Texts::Get(DataTexts::kNotFoundSuffix));
  return nullptr;
}

void CarRecord::ExportAll(ProgressSnapshot& snapshot) {
  for (const CarRecord* car : Cars().inOrder) car->Export(snapshot);
}

void CarRecord::Export(ProgressSnapshot& snapshot) const {
  snapshot.Add(Key(kName), GetName());
  snapshot.Add(Key(kOwned), IsOwned());
  snapshot.Add(Key(kEngineLevel), GetEngineLevel());
  snapshot.Add(Key(kBrakeLevel), GetBrakeLevel());
  snapshot.Add(Key(kHandlingLevel), GetHandlingLevel());
  snapshot.Add(Key(kGearRatio), GetGearRatio());
  snapshot.Add(Key(kRideHeight), GetRideHeight());
  snapshot.Add(Key(kFrontCamber), GetFrontCamber());
  snapshot.Add(Key(kRearCamber), GetRearCamber());
  snapshot.Add(Key(kExtraText), GetExtraText());
  snapshot.Add(Key(kBodyColorIndex), GetBodyColorIndex());
  const Color paint = GetPaintColor();
  snapshot.Add(Key(kExportRed), paint.r);
  snapshot.Add(Key(kExportGreen), paint.g);
  snapshot.Add(Key(kExportBlue), paint.b);
  snapshot.Add(Key(kExportAlpha), paint.a);
}

void CarRecord::ImportAll(SnapshotImport& pending) {
  for (CarRecord* car : Cars().inOrder) {
    if (pending.Has(car->Key(kName))) car->QueueImport(pending);
  }
}

void CarRecord::QueueImport(SnapshotImport& pending) {
  const auto name = pending.Required<std::string>(Key(kName));
  const auto owned = pending.Required<bool>(Key(kOwned));
  const auto engine = pending.Required<int>(Key(kEngineLevel));
  const auto brake = pending.Required<int>(Key(kBrakeLevel));
  const auto handling = pending.Required<float>(Key(kHandlingLevel));
  const auto gearRatio = pending.Required<int>(Key(kGearRatio));
  const auto rideHeight = pending.Required<int>(Key(kRideHeight));
  const auto frontCamber = pending.Required<float>(Key(kFrontCamber));
  const auto rearCamber = pending.Required<float>(Key(kRearCamber));
  const auto extraText = pending.Required<std::string>(Key(kExtraText));
  const auto bodyColor = pending.Required<int>(Key(kBodyColorIndex));
  const auto red = pending.Required<float>(Key(kExportRed));
  const auto green = pending.Required<float>(Key(kExportGreen));
  const auto blue = pending.Required<float>(Key(kExportBlue));
  const auto alpha = pending.Required<float>(Key(kExportAlpha));
  if (pending.Failed()) return;
  pending.Then([=, this] {
    SetName(*name);
    SetOwned(*owned);
    SetEngineLevel(*engine);
    SetBrakeLevel(*brake);
    SetHandlingLevel(*handling);
    SetGearRatio(*gearRatio);
    SetRideHeight(*rideHeight);
    SetFrontCamber(*frontCamber);
    SetRearCamber(*rearCamber);
    SetExtraText(*extraText);
    SetBodyColorIndex(*bodyColor);
    SetPaintColor(Color(*red, *green, *blue, *alpha));
  });
}

void CarRecord::ResetAll() {
  int position = 0;
  for (CarRecord* car : Cars().inOrder) {
    car->SetOwned(position++ == 0);
    car->SetEngineLevel(0);
    car->SetBrakeLevel(0);
    car->SetHandlingLevel(0);
    car->SetGearRatio(kDefaultGearRatio);
    car->SetRideHeight(0);
    car->SetFrontCamber(kDefaultFrontCamber);
    car->SetRearCamber(kDefaultRearCamber);
    car->SetExtraText(Texts::Get(DataTexts::kCarExtraTextDefault));
  }
}

int CarRecord::CountOwned() {
  int count = 0;
  for (const CarRecord* car : Cars().inOrder) count += car->IsOwned() ? 1 : 0;
  return count;
}

int CarRecord::CountOwned(const ProgressSnapshot& snapshot) {
  int count = 0;
  for (const CarRecord* car : Cars().inOrder) {
    const SnapshotValue* owned = snapshot.Get(car->Key(kOwned));
    if (owned && std::holds_alternative<bool>(*owned) && std::get<bool>(*owned)) ++count;
  }
  return count;
}

std::string CarRecord::GetName() const {
  return ValueStore::GetText(Key(kName), std::string());
}
void CarRecord::SetName(const std::string& name) {
  if (!name.empty()) ValueStore::SetText(Key(kName), name);
}
int CarRecord::GetPrice() const {
  return ValueStore::GetInt(Key(kPrice), 0);
}
void CarRecord::SetPrice(int price) {
  ValueStore::SetInt(Key(kPrice), price);
}
bool CarRecord::IsOwned() const {
  return ValueStore::GetFlag(Key(kOwned), false);
}
void CarRecord::SetOwned(bool owned) {
  ValueStore::SetFlag(Key(kOwned), owned);
}
void CarRecord::SetCatalogValue(int value) {
  ValueStore::SetInt(Key(kCatalogValue), value);
}
int CarRecord::GetEngineLevel() const {
  return ValueStore::GetInt(Key(kEngineLevel), 0);
}
void CarRecord::SetEngineLevel(int level) {
  ValueStore::SetInt(Key(kEngineLevel), level);
}
int CarRecord::GetBrakeLevel() const {
  return ValueStore::GetInt(Key(kBrakeLevel), 0);
}
void CarRecord::SetBrakeLevel(int level) {
  ValueStore::SetInt(Key(kBrakeLevel), level);
}
float CarRecord::GetHandlingLevel() const {
  return ValueStore::GetFloat(Key(kHandlingLevel), 0);
}
void CarRecord::SetHandlingLevel(float level) {
  ValueStore::SetFloat(Key(kHandlingLevel), level);
}
int CarRecord::GetGearRatio() const {
  return ValueStore::GetInt(Key(kGearRatio), kDefaultGearRatio);
}
void CarRecord::SetGearRatio(int ratio) {
  ValueStore::SetInt(Key(kGearRatio), ratio);
}
int CarRecord::GetRideHeight() const {
  return ValueStore::GetInt(Key(kRideHeight), 0);
}
void CarRecord::SetRideHeight(int height) {
  ValueStore::SetInt(Key(kRideHeight), height);
}
float CarRecord::GetFrontCamber() const {
  return ValueStore::GetFloat(Key(kFrontCamber), kDefaultFrontCamber);
}
void CarRecord::SetFrontCamber(float camber) {
  ValueStore::SetFloat(Key(kFrontCamber), camber);
}
float CarRecord::GetRearCamber() const {
  return ValueStore::GetFloat(Key(kRearCamber), kDefaultRearCamber);
}
void CarRecord::SetRearCamber(float camber) {
  ValueStore::SetFloat(Key(kRearCamber), camber);
}
std::string CarRecord::GetExtraText() const {
  return ValueStore::GetText(Key(kExtraText), Texts::Get(DataTexts::kCarExtraTextDefault));
}
void CarRecord::SetExtraText(const std::string& text) {
  ValueStore::SetText(Key(kExtraText), text);
}
int CarRecord::GetBodyColorIndex() const {
  return ValueStore::GetInt(Key(kBodyColorIndex), kNoBodyColor);
}
void CarRecord::SetBodyColorIndex(int index) {
  ValueStore::SetInt(Key(kBodyColorIndex), index);
}

Color CarRecord::GetPaintColor() const {
  return Color(ValueStore::GetFloat(Key(kPaintRed), kNoPaint),
               ValueStore::GetFloat(Key(kPaintGreen), kNoPaint),
               ValueStore::GetFloat(Key(kPaintBlue), kNoPaint),
               ValueStore::GetFloat(Key(kPaintAlpha), kNoPaint));
}

void CarRecord::SetPaintColor(const Color& color) {
  ValueStore::SetFloat(Key(kPaintRed), color.r);
  ValueStore::SetFloat(Key(kPaintGreen), color.g);
  ValueStore::SetFloat(Key(kPaintBlue), color.b);
  ValueStore::SetFloat(Key(kPaintAlpha), color.a);
}

}  // namespace vex
