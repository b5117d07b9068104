/*
 * Reads and writes the nitro count and gauge fill straight through the key-value store, with no
 * cached copy, and limits values in both directions.
 */
#include "game/driving_ui/nitro_stock.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

const std::string& StockKey() {
  return Texts::Get(RaceTexts::kNitroCanistersKey);
}
const std::string& FillKey() {
  return Texts::Get(RaceTexts::kNitroFillKey);
}

}  // namespace

int NitroStock::Count() const {
  // A missing entry reads as 4; a stored 25 reads as 10 and a stored -3 as 0.
  return std::clamp(KeyValueStore::Instance().GetInt(StockKey(), kDefault), 0, kMax);
}

int NitroStock::Change(int delta) {
  // Summed in a wider type so that an extreme delta cannot overflow before the clamp.
  const long long wanted = static_cast<long long>(Count()) + delta;
  const int stock = static_cast<int>(std::clamp<long long>(wanted, 0, kMax));
  KeyValueStore::Instance().SetInt(StockKey(), stock);
  // Raised after the write, so a listener that calls Count sees the new stock.
  changed.Raise(stock);
  return stock;
}

float NitroStock::SavedFill() const {
  const float fill = KeyValueStore::Instance().GetFloat(FillKey(), 1.f);
  // Finiteness is tested first because std::clamp lets NaN through.
  return std::isfinite(fill) ? std::clamp(fill, 0.f, 1.f) : 1.f;
}

void NitroStock::SetSavedFill(float fill) {
  KeyValueStore::Instance().SetFloat(FillKey(),
                                     std::isfinite(fill) ? std::clamp(fill, 0.f, 1.f) : 1.f);
}

}  // namespace vex
