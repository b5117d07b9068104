/*
 * Turns a vehicle's damage record into JSON text and back, and moves that text between the
 * key-value store and the damage component. Saving copies the component's arrays into a DamageData
 * and encodes them; loading decodes the text, compares it with the vehicle's shape, and only then
 * hands it to Apply, so a refused record changes nothing. The immediate and the background
 * variants share Encode, Decode, Misfit and Apply. In the background variants a pool step works on
 * its own copies, while a routine on the component waits for it and does what touches the store or
 * the vehicle. Misfit texts are empty when all is well, and that emptiness is what callers test.
 */
#include "game/vehicle/damage/damage_storage.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/storage/json_field.hpp"
#include "engine/storage/json_math_shapes.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/tasks/task_pool.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/vehicle_storage_key.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The record as it is written.
struct StoredMeshVerts {
  std::string meshVerts;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("meshVerts", &StoredMeshVerts::meshVerts)};
  }
};

// Kept apart from OriginalWheelPos so that the JSON field list stays out of the runtime type;
// Encode and Decode copy the two members across.
struct StoredWheelPos {
  Vector3 wheelPosition;
  Quaternion wheelRotation;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("wheelPosition", &StoredWheelPos::wheelPosition),
                      JsonField("wheelRotation", &StoredWheelPos::wheelRotation)};
  }
};

// The quoted names are the keys in the saved text, used for writing and reading alike, so renaming
// one cuts off records already saved under the old key. The members themselves may be renamed
// freely.
struct StoredDamage {
  std::vector<StoredMeshVerts> originalMeshData;
  std::vector<StoredMeshVerts> damagedMeshData;
  std::vector<StoredWheelPos> originalWheelData;
  std::vector<StoredWheelPos> damagedWheelData;
  std::vector<bool> lightData;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("originalMeshData", &StoredDamage::originalMeshData),
                      JsonField("damagedMeshData", &StoredDamage::damagedMeshData),
                      JsonField("originalWheelData", &StoredDamage::originalWheelData),
                      JsonField("damagedWheelData", &StoredDamage::damagedWheelData),
                      JsonField("lightData", &StoredDamage::lightData)};
  }
};

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Three floats of four bytes. Twelve is a multiple of three, so each vertex becomes exactly 16
// base64 characters and a mesh's text needs no padding.
constexpr std::size_t kBytesPerVertex = 12;

// Appends the float's bit pattern lowest byte first by shifting, so the text does not depend on
// the machine's byte order. For example 1.0f has the bits 0x3F800000 and is appended as 00 00 80
// 3F.
void PutFloat(std::string& bytes, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
}

// Undoes PutFloat: it starts at the highest byte, at + 3, and shifts the others in below it. The
// caller must make sure that four bytes are there from `at` on. The cast to an unsigned byte keeps
// a negative char from spreading its sign over the higher bits.
float TakeFloat(const std::string& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return std::bit_cast<float>(bits);
}

// Packs three bytes into a 24-bit group and writes it as four 6-bit digits, with '=' for digits
// that have no input byte behind them. The single byte 0x4D gives the group 0x4D0000, whose first
// digits are 19 and 16, so the text is "TQ==".
std::string ToBase64(const std::string& bytes) {
  std::string text;
  // The division rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, hence 8
  // characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16;
    if (left > 1) group |= static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(bytes[at + 2]);
    text.push_back(kBase64[(group >> 18) & 63]);
    text.push_back(kBase64[(group >> 12) & 63]);
    text.push_back(left > 1 ? kBase64[(group >> 6) & 63] : '=');
    text.push_back(left > 2 ? kBase64[group & 63] : '=');
  }
  return text;
}

// Nothing for text that is not padded base64.
std::optional<std::string> FromBase64(std::string_view text) {
  // Reverse table from character to digit, with -1 for characters outside the alphabet. As a
  // function-local static it is built once, and that initialisation is thread-safe, which matters
  // because Decode runs on pool threads as well as in the immediate load.
  static const std::array<int, 256> kValue = [] {
    std::array<int, 256> value{};
    value.fill(-1);
    for (std::size_t i = 0; i < kBase64.size(); ++i) {
      value[static_cast<std::uint8_t>(kBase64[i])] = static_cast<int>(i);
    }
    return value;
  }();
  // Empty text passes this test and yields empty bytes, which is how a mesh without vertices comes
  // back.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    // Padding counts only in the last group. An '=' in an earlier group is looked up in the table
    // like any other character, finds -1 and makes the whole text fail.
    const int padding = last ? (text[at + 3] == '=') + (text[at + 2] == '=') : 0;
    // One '=' in the third place with a digit after it, as in "TQ=A", is not valid padding.
    if (padding == 1 && text[at + 2] == '=') return std::nullopt;
    std::uint32_t group = 0;
    for (int i = 0; i < 4; ++i) {
      // Padded places count as zero digits so that the group keeps its full 24 bits. "TQ==" gives
      // the digits 19, 16, 0, 0 and the group 0x4D0000; with a padding of 2 only the top byte,
      // 0x4D, is appended below.
      const int value = i >= 4 - padding ? 0 : kValue[static_cast<std::uint8_t>(text[at + i])];
      if (value < 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    bytes.push_back(static_cast<char>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<char>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<char>(group));
  }
  return bytes;
}

// Writes x, y, z for each vertex in mesh order. FromStored relies on this layout, so the two must
// change together.
StoredMeshVerts ToStored(const OriginalMeshVerts& mesh) {
  std::string bytes;
  bytes.reserve(mesh.meshVerts.size() * kBytesPerVertex);
  for (const Vector3& vertex : mesh.meshVerts) {
    PutFloat(bytes, vertex.x);
    PutFloat(bytes, vertex.y);
    PutFloat(bytes, vertex.z);
  }
  return {ToBase64(bytes)};
}

// Fails when the text is not base64 or when its bytes do not make up whole vertices. The length
// test also guarantees that the reads at + 4 and at + 8 stay inside the bytes.
std::optional<OriginalMeshVerts> FromStored(const StoredMeshVerts& stored) {
  std::optional<std::string> bytes = FromBase64(stored.meshVerts);
  if (!bytes || bytes->size() % kBytesPerVertex != 0) return std::nullopt;
  OriginalMeshVerts mesh;
  mesh.meshVerts.reserve(bytes->size() / kBytesPerVertex);
  for (std::size_t at = 0; at < bytes->size(); at += kBytesPerVertex) {
    mesh.meshVerts.push_back(
        {TakeFloat(*bytes, at), TakeFloat(*bytes, at + 4), TakeFloat(*bytes, at + 8)});
  }
  return mesh;
}

// Converts entry by entry, keeping the order, and stops at the first one that yields nothing. `to`
// then holds only the entries before it, so a caller that gets false has to discard it.
template <class From, class To, class Convert>
bool ConvertAll(const std::vector<From>& from, std::vector<To>& to, Convert convert) {
  to.clear();
  to.reserve(from.size());
  for (const From& entry : from) {
    std::optional<To> converted = convert(entry);
    if (!converted) return false;
    to.push_back(std::move(*converted));
  }
  return true;
}

// False for a NaN or an infinity in any component. Stored floats are raw bit patterns, so a
// decoded record can contain either.
bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Describes the first difference it finds, or returns an empty text. The mesh counts are compared
// first because the loop uses one index for both lists. Meshes are matched by position, so two
// that have swapped places are noticed only if their vertex counts differ.
std::string MeshMisfit(const std::vector<OriginalMeshVerts>& meshes,
                       const TORV_DamageStorage::Shape& shape, std::string_view which) {
  if (meshes.size() != shape.meshVertexCounts.size()) {
    return fmt::format("{} meshes in {}, the vehicle has {}", meshes.size(), which,
                       shape.meshVertexCounts.size());
  }
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    if (meshes[i].meshVerts.size() != shape.meshVertexCounts[i]) {
      return fmt::format("mesh {} of {} has {} vertices, the vehicle's has {}", i, which,
                         meshes[i].meshVerts.size(), shape.meshVertexCounts[i]);
    }
    for (const Vector3& vertex : meshes[i].meshVerts) {
      if (!Finite(vertex))
        return fmt::format("mesh {} of {} holds a vertex that is no number", i, which);
    }
  }
  return {};
}

std::string WheelMisfit(const std::vector<OriginalWheelPos>& wheels, std::size_t count,
                        std::string_view which) {
  if (wheels.size() != count) {
    return fmt::format("{} wheels in {}, the vehicle has {}", wheels.size(), which, count);
  }
  for (const OriginalWheelPos& wheel : wheels) {
    if (!Finite(wheel.wheelPosition) || !Finite(wheel.wheelRotation)) {
      return fmt::format("a wheel of {} holds a value that is no number", which);
    }
  }
  return {};
}

// The log lines about saving name the topmost object of the hierarchy, since the damage component
// may sit on a child of it.
const std::string& RootName(const TORV_Damage& damage) {
  return damage.GetTransform().Root().GetGameObject().GetName();
}

// The damage component of `car`, or one error line naming the vehicle.
TORV_Damage* DamageOf(TORV_CarController* car) {
  // A null car and a car without a damage component end in the same error line; with no car to
  // ask, the name is given as "-".
  TORV_Damage* damage = car ? car->Damage() : nullptr;
  if (!damage) {
    LogVehicleText(LogLevel::Error, AddonTexts::kDamageNoComponent, car,
                   car ? car->GetGameObject().GetName() : std::string("-"));
  }
  return damage;
}

// Puts a fitting record into the component: its arrays and lamps, and the flags of damage that
// waits to be written.
void Apply(TORV_Damage& damage, DamageData&& record) {
  damage.EndRunningChain();
  // Only makes sure that the object exists. The record's content goes into the component's own
  // arrays, and the next immediate save fills damageData from those.
  if (!damage.damageData) damage.damageData = std::make_unique<DamageData>();
  damage.originalMeshes = std::move(record.originalMeshData);
  damage.originalWheels = std::move(record.originalWheelData);
  damage.damagedMeshes = std::move(record.damagedMeshData);
  damage.damagedWheels = std::move(record.damagedWheelData);
  // A record with fewer lamps restores only those it has.
  for (std::size_t i = 0; i < damage.lightsToSave.size() && i < record.lightData.size(); ++i) {
    if (TORV_Light* light = damage.lightsToSave[i].Get()) light->broken = record.lightData[i];
  }
  // Leaves exactly one thing pending, the deformation. Apply writes no mesh itself, so each caller
  // follows it with CheckDamage or CheckDamageNow.
  damage.repairNow = damage.repaired = damage.deformed = false;
  damage.deformNow = true;
}

// What a background load hands back: the record, or why there is none.
struct LoadResult {
  std::optional<DamageData> record;
  std::string misfit;
};

Routine SaveRoutine(Ref<TORV_Damage> damage, std::string key,
                    std::shared_ptr<Task<std::string>> step) {
  co_await step;
  const std::string* text = step->Result();
  if (!text) {
    // The step failed: the record is collected again, at once.
    if (TORV_Damage* still = damage.Get()) {
      TORV_DamageStorage::SaveDamageNow(still->CarController(), still->saveName);
    }
    co_return;
  }
  // The text is stored before the component is looked up, because the key and the text are enough
  // for that; only the log line needs the component.
  KeyValueStore::Instance().SetString(key, *text);
  if (TORV_Damage* still = damage.Get()) {
    LogVehicleText(LogLevel::Info, AddonTexts::kDamageSaved, still, RootName(*still));
  }
}

Routine LoadRoutine(Ref<TORV_Damage> damage, std::string saveName,
                    std::shared_ptr<Task<LoadResult>> step) {
  co_await step;
  TORV_Damage* target = damage.Get();
  // The component may have been destroyed or its work cancelled during the wait. In both cases the
  // load ends without a log line.
  if (!target || target->cancellationSource.stop_requested()) co_return;
  TORV_CarController* car = target->CarController();
  LoadResult* result = step->Result();
  // No result means that the step itself failed, not that the record is bad, so the whole load is
  // repeated at once on this side, with its own checks and log lines.
  if (!result) {
    TORV_DamageStorage::LoadDamageNow(car, saveName);
    co_return;
  }
  const std::string& name = car ? car->GetGameObject().GetName() : RootName(*target);
  if (!result->record) {
    if (result->misfit.empty()) {
      LogVehicleText(LogLevel::Error, AddonTexts::kDamageNoRecord, target, name);
    } else {
      LogVehicleText(LogLevel::Error, AddonTexts::kDamageRecordRefused, target, name,
                     result->misfit);
    }
    co_return;
  }
  // The vehicle may have changed while the text was read: it is checked again here.
  const std::string misfit =
      TORV_DamageStorage::Misfit(*result->record, TORV_DamageStorage::ShapeOf(*target));
  if (!misfit.empty()) {
    LogVehicleText(LogLevel::Error, AddonTexts::kDamageRecordRefused, target, name, misfit);
    co_return;
  }
  Apply(*target, std::move(*result->record));
  target->CheckDamage();
  LogVehicleText(LogLevel::Info, AddonTexts::kDamageLoaded, target, name);
}

}  // namespace

std::string TORV_DamageStorage::KeyFor(std::string_view saveName) {
  return TORV_VehicleStorageKey(saveName, Texts::Get(AddonTexts::kDamageKeySuffix));
}

// Works only on the record passed in and touches neither the component nor the store, which is
// what lets SaveDamage run it in a pool step.
std::string TORV_DamageStorage::Encode(const DamageData& record) {
  StoredDamage stored;
  for (const OriginalMeshVerts& mesh : record.originalMeshData) {
    stored.originalMeshData.push_back(ToStored(mesh));
  }
  for (const OriginalMeshVerts& mesh : record.damagedMeshData) {
    stored.damagedMeshData.push_back(ToStored(mesh));
  }
  auto wheels = [](const std::vector<OriginalWheelPos>& from) {
    std::vector<StoredWheelPos> to;
    for (const OriginalWheelPos& wheel : from)
      to.push_back({wheel.wheelPosition, wheel.wheelRotation});
    return to;
  };
  stored.originalWheelData = wheels(record.originalWheelData);
  stored.damagedWheelData = wheels(record.damagedWheelData);
  stored.lightData = record.lightData;
  return JsonRecord::Write(stored);
}

// Checks only that the text is well formed. Whether the record suits a particular vehicle is left
// to Misfit, which has to run before Apply.
std::optional<DamageData> TORV_DamageStorage::Decode(std::string_view text) {
  std::optional<StoredDamage> stored = JsonRecord::Read<StoredDamage>(text);
  if (!stored) return std::nullopt;
  DamageData record;
  if (!ConvertAll(stored->originalMeshData, record.originalMeshData, FromStored) ||
      !ConvertAll(stored->damagedMeshData, record.damagedMeshData, FromStored)) {
    return std::nullopt;
  }
  auto wheel = [](const StoredWheelPos& from) {
    return std::optional<OriginalWheelPos>(
        OriginalWheelPos{from.wheelPosition, from.wheelRotation});
  };
  // The results are ignored because the wheel conversion yields a value for every entry; unlike
  // mesh texts, wheel poses have nothing left to decode here.
  ConvertAll(stored->originalWheelData, record.originalWheelData, wheel);
  ConvertAll(stored->damagedWheelData, record.damagedWheelData, wheel);
  record.lightData = std::move(stored->lightData);
  return record;
}

// Keeps one entry per mesh filter, with 0 for a missing filter or mesh, so that positions still
// line up with the record's lists. Without a car controller the wheel count stays 0, and a record
// with wheels is refused.
TORV_DamageStorage::Shape TORV_DamageStorage::ShapeOf(TORV_Damage& damage) {
  Shape shape;
  for (const Ref<MeshFilter>& filter : damage.meshFilters) {
    const std::shared_ptr<Mesh>& mesh = filter ? filter->GetMesh() : nullptr;
    shape.meshVertexCounts.push_back(mesh ? static_cast<std::size_t>(mesh->VertexCount()) : 0);
  }
  if (TORV_CarController* car = damage.CarController()) {
    shape.wheelCount = car->AllWheelColliders().size();
  }
  return shape;
}

// Stops at the first misfit, so one log line names one cause. The start and the damaged lists are
// both checked because Apply replaces both. Lamps are left out on purpose of the comparison: Apply
// copes with differing counts.
std::string TORV_DamageStorage::Misfit(const DamageData& record, const Shape& shape) {
  std::string misfit = MeshMisfit(record.originalMeshData, shape, "originalMeshData");
  if (misfit.empty()) misfit = MeshMisfit(record.damagedMeshData, shape, "damagedMeshData");
  if (misfit.empty()) {
    misfit = WheelMisfit(record.originalWheelData, shape.wheelCount, "originalWheelData");
  }
  if (misfit.empty()) {
    misfit = WheelMisfit(record.damagedWheelData, shape.wheelCount, "damagedWheelData");
  }
  return misfit;
}

bool TORV_DamageStorage::SaveDamageNow(TORV_CarController* carController,
                                       std::string_view saveName) {
  TORV_Damage* damage = DamageOf(carController);
  if (!damage) return false;
  if (!damage->damageData) damage->damageData = std::make_unique<DamageData>();
  // The component's arrays are copied afresh for each save, so what is encoded is the state at
  // this moment.
  damage->damageData->Initialize(*damage);
  KeyValueStore::Instance().SetString(KeyFor(saveName), Encode(*damage->damageData));
  LogVehicleText(LogLevel::Info, AddonTexts::kDamageSaved, damage, RootName(*damage));
  return true;
}

bool TORV_DamageStorage::LoadDamageNow(TORV_CarController* carController,
                                       std::string_view saveName) {
  TORV_Damage* damage = DamageOf(carController);
  if (!damage) return false;
  const std::string& name = carController->GetGameObject().GetName();
  std::optional<DamageData> record = Decode(KeyValueStore::Instance().ViewString(KeyFor(saveName)));
  if (!record) {
    LogVehicleText(LogLevel::Error, AddonTexts::kDamageNoRecord, damage, name);
    return false;
  }
  // Checked before Apply moves anything, so a return from here leaves the component's arrays,
  // lamps and flags as they were.
  const std::string misfit = Misfit(*record, ShapeOf(*damage));
  if (!misfit.empty()) {
    LogVehicleText(LogLevel::Error, AddonTexts::kDamageRecordRefused, damage, name, misfit);
    return false;
  }
  Apply(*damage, std::move(*record));
  damage->CheckDamageNow();
  LogVehicleText(LogLevel::Info, AddonTexts::kDamageLoaded, damage, name);
  return true;
}

void TORV_DamageStorage::SaveDamage(TORV_CarController* carController, std::string_view saveName) {
  TORV_Damage* damage = DamageOf(carController);
  if (!damage) return;
  // The copies are taken here, on the main thread; the step only writes the text.
  auto record = std::make_shared<DamageData>();
  record->Initialize(*damage);
  auto step = TaskPool::Shared().Run([record](std::stop_token) { return Encode(*record); },
                                     damage->cancellationSource.get_token());
  damage->StartRoutine(SaveRoutine(damage, KeyFor(saveName), std::move(step)));
}

void TORV_DamageStorage::LoadDamage(TORV_CarController* carController, std::string_view saveName) {
  TORV_Damage* damage = DamageOf(carController);
  if (!damage) return;
  std::string text = KeyValueStore::Instance().GetString(KeyFor(saveName));
  auto step = TaskPool::Shared().Run(
      [text = std::move(text), shape = ShapeOf(*damage)](std::stop_token) {
        LoadResult result;
        result.record = Decode(text);
        if (result.record) {
          result.misfit = Misfit(*result.record, shape);
          if (!result.misfit.empty()) result.record.reset();
        }
        return result;
      },
      damage->cancellationSource.get_token());
  damage->StartRoutine(LoadRoutine(damage, std::string(saveName), std::move(step)));
}

// Removes only the stored text; the damage a vehicle currently shows is not touched.
void TORV_DamageStorage::DeleteDamage(std::string_view saveName) {
  KeyValueStore::Instance().DeleteKey(KeyFor(saveName));
}

}  // namespace vex
