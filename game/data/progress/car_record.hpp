#pragma once

#include <array>
#include <string>

#include "engine/math/color.hpp"
#include "game/data/catalog/catalog_types.hpp"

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

  std::string GetName() const;
  void SetName(const std::string& name);  // an empty name is ignored
  int GetPrice() const;
  void SetPrice(int price);
  bool IsOwned() const;
  void SetOwned(bool owned);
  void SetCatalogValue(int value);
  int GetEngineLevel() const;
  void SetEngineLevel(int level);
  int GetBrakeLevel() const;
  void SetBrakeLevel(int level);
  float GetHandlingLevel() const;
  void SetHandlingLevel(float level);
  int GetGearRatio() const;
  void SetGearRatio(int ratio);
  int GetRideHeight() const;
  void SetRideHeight(int height);
  float GetFrontCamber() const;
  void SetFrontCamber(float camber);
  float GetRearCamber() const;
  void SetRearCamber(float camber);
  std::string GetExtraText() const;
  void SetExtraText(const std::string& text);
  int GetBodyColorIndex() const;
  void SetBodyColorIndex(int index);
  // (-1000, -1000, -1000, -1000) while no colour was ever written.
  Color GetPaintColor() const;
  void SetPaintColor(const Color& color);

  // Held in memory only, for the car's tuning component.
  const ColorArrays* GetPalette() const { return palette_; }
  void SetPalette(const ColorArrays* palette) { palette_ = palette; }
  const Color& GetRimColor() const { return rimColor_; }
  void SetRimColor(const Color& color) { rimColor_ = color; }

  // The currency of the price; set by the catalog, not stored.
  CurrencyType currency = CurrencyType::Coin;

 private:
  enum Field {
    kName,
    kPrice,
    kOwned,
    kCatalogValue,
    kEngineLevel,
    kBrakeLevel,
    kHandlingLevel,
    kGearRatio,
    kRideHeight,
    kFrontCamber,
    kRearCamber,
    kExtraText,
    kBodyColorIndex,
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
  const std::string& Key(Field field) const { return keys_[field]; }
  void Export(ProgressSnapshot& snapshot) const;
  void QueueImport(SnapshotImport& pending);

  // The keys are fixed when the record is made.
  std::array<std::string, kFieldCount> keys_;
  const ColorArrays* palette_ = nullptr;
  Color rimColor_;
};

}  // namespace vex
