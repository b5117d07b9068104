/*
 * Keeps one record object per car name and translates its values to and from the key-value store.
 * Create builds a record's keys from text ids and the car's number, and accessors, export and
 * import then go through those keys. The stored values live outside the record, so a record is
 * mostly a set of keys plus a few in-memory fields. Cars must be created before the bulk
 * operations run, since export, import, reset and counting walk only the registry. Import merely
 * queues setter calls, which take effect when the caller applies the pending import.
 */
#include "game/data/progress/car_record.hpp"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/snapshot_import.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

namespace {

// Records by name, kept in the order they were made.
struct Registry {
  // Owns the records. They sit behind pointers, so an address given out by Create or Find stays
  // valid while more cars are added.
  std::map<std::string, std::unique_ptr<CarRecord>> byName;
  // Borrowed pointers into the map; both containers must be filled and cleared together.
  std::vector<CarRecord*> inOrder;
};

Registry& Cars() {
  static Registry registry;
  return registry;
}

// The records are built once per process: a relaunch keeps them.
const bool kResetRegistered = [] {
  // Replacing the registry destroys its records, so a CarRecord pointer kept across this reset
  // dangles. The values in the store are not touched here.
  StaticState::RegisterProcessReset([] { Cars() = Registry{}; });
  return true;
}();

}  // namespace

// The number goes straight after the base text, so for car 3 a table key is base + "3". In the
// paint keys it lands in the middle: paint base + "3" + component suffix.
CarRecord::CarRecord(int number) {
  using namespace DataTexts;
  const std::string suffix = FormatInt(number);
#define VEX_CAR_KEY(Name, Type, Default, KeyId, Exchange, Access) \
  keys_[k##Name] = Texts::Get(KeyId) + suffix;
  VEX_CAR_RECORD_VALUES(VEX_CAR_KEY)
#undef VEX_CAR_KEY
  const std::string paint = Texts::Get(kCarPaintColorKey) + suffix;
  keys_[kPaintRed] = paint + Texts::Get(kCarPaintRedSuffix);
  keys_[kPaintGreen] = paint + Texts::Get(kCarPaintGreenSuffix);
  keys_[kPaintBlue] = paint + Texts::Get(kCarPaintBlueSuffix);
  keys_[kPaintAlpha] = paint + Texts::Get(kCarPaintAlphaSuffix);
  keys_[kExportRed] = paint + Texts::Get(kCarExportRedSuffix);
  keys_[kExportGreen] = paint + Texts::Get(kCarExportGreenSuffix);
  keys_[kExportBlue] = paint + Texts::Get(kCarExportBlueSuffix);
  keys_[kExportAlpha] = paint + Texts::Get(kCarExportAlphaSuffix);
}

CarRecord* CarRecord::Create(const std::string& name, int number) {
  if (name.empty()) return nullptr;
  Registry& cars = Cars();
  if (auto found = cars.byName.find(name); found != cars.byName.end()) return found->second.get();
  auto record = std::unique_ptr<CarRecord>(new CarRecord(number));
  CarRecord* created = record.get();
  // Writes the name to the store at once, which gives the export a name record for this car. An
  // existing record returns earlier and writes nothing.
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
// The condition is constant for each row, so rows marked kNotExchanged, such as Price, add
// nothing. ReadStored works from the key and the table's default rather than through the record's
// accessors.
#define VEX_EXPORT_CAR_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  if (StoredExchange::Exchange == StoredExchange::kExported) {             \
    snapshot.Add(Key(k##Name), ReadStored<Type>(Key(k##Name), Default));   \
  }
  VEX_CAR_RECORD_VALUES(VEX_EXPORT_CAR_VALUE)
#undef VEX_EXPORT_CAR_VALUE
  const Color paint = GetPaintColor();
  // Read from the paint keys but written under the export keys. A car never painted exports -1000
  // four times.
  snapshot.Add(Key(kExportRed), paint.r);
  snapshot.Add(Key(kExportGreen), paint.g);
  snapshot.Add(Key(kExportBlue), paint.b);
  snapshot.Add(Key(kExportAlpha), paint.a);
}

void CarRecord::ImportAll(SnapshotImport& pending) {
  for (CarRecord* car : Cars().inOrder) {
    // A car without a name record is skipped as a whole, so a snapshot that does not mention it
    // can still be imported.
    if (pending.Has(car->Key(kName))) car->QueueImport(pending);
  }
}

void CarRecord::QueueImport(SnapshotImport& pending) {
  // Every exported record is required, texts too.
#define VEX_IMPORT_CAR_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  if (StoredExchange::Exchange == StoredExchange::kExported) {             \
    if (const auto value = pending.Required<Type>(Key(k##Name))) {         \
      pending.Then([this, v = *value] { Set##Name(v); });                  \
    }                                                                      \
  }
  VEX_CAR_RECORD_VALUES(VEX_IMPORT_CAR_VALUE)
#undef VEX_IMPORT_CAR_VALUE
  const auto red = pending.Required<float>(Key(kExportRed));
  const auto green = pending.Required<float>(Key(kExportGreen));
  const auto blue = pending.Required<float>(Key(kExportBlue));
  const auto alpha = pending.Required<float>(Key(kExportAlpha));
  // The paint is set only as a complete colour; three components out of four queue nothing. The
  // queued call captures this, so the record must outlive the pending import.
  if (red && green && blue && alpha) {
    pending.Then([this, paint = Color(*red, *green, *blue, *alpha)] { SetPaintColor(paint); });
  }
}

void CarRecord::ResetAll() {
  int position = 0;
  for (CarRecord* car : Cars().inOrder) {
    // True only for position 0, the car created first. The name and body colour index are among
    // the values this loop leaves alone.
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
    // The type is checked before std::get, which throws on a mismatch. A missing record or one
    // that is not a bool counts as not owned, and the store is not consulted.
    if (owned && std::holds_alternative<bool>(*owned) && std::get<bool>(*owned)) ++count;
  }
  return count;
}

#define VEX_DEFINE_CAR_VALUE(Name, Type, Default, KeyId, Exchange, Access) \
  VEX_STORED_DEFINE(CarRecord, Name, Type, Default, Key(k##Name), Access)
// Expands to the accessor definitions for the table's rows. Name and Owned are marked OwnSet and
// OwnGet, and their SetName and IsOwned are written by hand below.
VEX_CAR_RECORD_VALUES(VEX_DEFINE_CAR_VALUE)
#undef VEX_DEFINE_CAR_VALUE

void CarRecord::SetName(const std::string& name) {
  if (!name.empty()) ValueStore::SetText(Key(kName), name);
}

bool CarRecord::IsOwned() const {
  // Repeats the table's default for Owned, which the export uses; keep the two equal.
  return ValueStore::GetFlag(Key(kOwned), false);
}

Color CarRecord::GetPaintColor() const {
  // Each component falls back by itself, so a store holding only red 0.5 gives (0.5, -1000, -1000,
  // -1000).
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
