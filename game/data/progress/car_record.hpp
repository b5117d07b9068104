#pragma once

#include <array>
#include <string>

#include "engine/math/color.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/data/storage/stored_value_table.hpp"

// Every value stored per car, once, in the order of the export (the values that are not
// exported last): X(Name, type, default, key, exchange, access), as described in
// `stored_value_table.hpp`. The key is the text id of the key's base, to which the car's number
// is added. The paint colour, four values under keys of their own, follows the table.
#define VEX_CAR_RECORD_VALUES(X)                                                           \
  X(Name, std::string, std::string(), kCarNameKey, kExported, OwnSet)                      \
  X(Owned, bool, false, kCarOwnedKey, kExported, OwnGet)                                   \
  X(EngineLevel, int, 0, kCarEngineLevelKey, kExported, Plain)                             \
  X(BrakeLevel, int, 0, kCarBrakeLevelKey, kExported, Plain)                               \
  X(HandlingLevel, float, 0.f, kCarHandlingLevelKey, kExported, Plain)                     \
  X(GearRatio, int, kDefaultGearRatio, kCarGearRatioKey, kExported, Plain)                 \
  X(RideHeight, int, 0, kCarRideHeightKey, kExported, Plain)                               \
  X(FrontCamber, float, kDefaultFrontCamber, kCarFrontCamberKey, kExported, Plain)         \
  X(RearCamber, float, kDefaultRearCamber, kCarRearCamberKey, kExported, Plain)            \
  X(ExtraText, std::string, Texts::Get(DataTexts::kCarExtraTextDefault), kCarExtraTextKey, \
    kExported, Plain)                                                                      \
  X(BodyColorIndex, int, kNoBodyColor, kCarBodyColorIndexKey, kExported, Plain)            \
  X(Price, int, 0, kCarPriceKey, kNotExchanged, Plain)                                     \
  X(CatalogValue, int, 0, kCarCatalogValueKey, kNotExchanged, SetOnly)

namespace vex {

class ColorArrays;
class ProgressSnapshot;
class SnapshotImport;

// What the game stores about one car: its price, whether the player owns it, its upgrade
// levels, chassis tuning and paint. One record per car name for the whole process; the values
// live in the key-value store under keys ending in the car's key number, so a car keeps its
// state when the car list is reordered.
class CarRecord {
 public:
  // The record of `name`, made on first call with keys ending in `number`; a later call with
  // another number answers the first record unchanged. An empty name gives nothing.
  static CarRecord* Create(const std::string& name, int number);
  // The record of `name`; logs and answers nothing when there is none.
  static CarRecord* Find(const std::string& name);

  static void ExportAll(ProgressSnapshot& snapshot);
  // Queues the values of every car whose name record is in the snapshot.
  static void ImportAll(SnapshotImport& pending);
  // Every car back to its starting state: only the first car owned, no upgrades, stock tuning.
  // Prices, catalog values and paint stay.
  static void ResetAll();
  static int CountOwned();
  // The owned marks that a parsed snapshot holds for the registered cars.
  static int CountOwned(const ProgressSnapshot& snapshot);

  static constexpr int kDefaultGearRatio = 5;
  static constexpr float kDefaultFrontCamber = 0.5f;
  static constexpr float kDefaultRearCamber = 2.5f;
  static constexpr int kNoBodyColor = -1;
  static constexpr float kNoPaint = -1000.f;

  // Get<Name> and Set<Name> for every value of the table above.
#define VEX_DECLARE_CAR_VALUE(Name, Type, Default, Key, Exchange, Access) \
  VEX_STORED_DECLARE(Name, Type, Access)
  VEX_CAR_RECORD_VALUES(VEX_DECLARE_CAR_VALUE)
#undef VEX_DECLARE_CAR_VALUE

  void SetName(const std::string& name);  // an empty name is ignored
  bool IsOwned() const;
  // (-1000, -1000, -1000, -1000) while no colour was ever written. Each component has a key of
  // its own, and the export writes the four under keys of their own.
  Color GetPaintColor() const;
  void SetPaintColor(const Color& color);

  // Held in memory only, for the car's tuning component.
  const ColorArrays* GetPalette() const {
    return palette_;
  }
  void SetPalette(const ColorArrays* palette) {
    palette_ = palette;
  }
  const Color& GetRimColor() const {
    return rimColor_;
  }
  void SetRimColor(const Color& color) {
    rimColor_ = color;
  }

  // The currency of the price; set by the catalog, not stored.
  CurrencyType currency = CurrencyType::Coin;

 private:
  enum Field {
#define VEX_CAR_FIELD(Name, Type, Default, Key, Exchange, Access) k##Name,
    VEX_CAR_RECORD_VALUES(VEX_CAR_FIELD)
#undef VEX_CAR_FIELD
        kPaintRed,
    kPaintGreen,
    kPaintBlue,
    kPaintAlpha,
    kExportRed,
    kExportGreen,
    kExportBlue,
    kExportAlpha,
    kFieldCount
  };

  explicit CarRecord(int number);
  const std::string& Key(Field field) const {
    return keys_[field];
  }
  void Export(ProgressSnapshot& snapshot) const;
  void QueueImport(SnapshotImport& pending);

  // The keys are fixed when the record is made.
  std::array<std::string, kFieldCount> keys_;
  const ColorArrays* palette_ = nullptr;
  Color rimColor_;
};

}  // namespace vex
