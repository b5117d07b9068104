/*
 * Links the stored nitro stock to the button's display and the car's gauge. Redraws arrive through
 * the stock's changed event, while refills go through RefillCar, which reads both the count and
 * the saved fill, so callers must update those two first.
 */
#include "game/driving_ui/nitro_manager.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/text.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/race/common/player_car_interface.hpp"

namespace vex {

void NitroManager::Start() {
  // The listener captures this, so OnDestroy has to remove it.
  stockChanged_ = NitroStock::Instance().changed.Add(this, [this](int stock) { Show(stock); });
  Load(false);
}

void NitroManager::OnDestroy() {
  // Exists is asked first so that teardown does not reach for a stock service that is already
  // gone.
  if (NitroStock::Exists()) NitroStock::Instance().changed.Remove(stockChanged_);
}

int NitroManager::Stock() const {
  return NitroStock::Instance().Count();
}

void NitroManager::Show(int stock) {
  if (Text* text = nitroCountText.Get()) text->SetText(fmt::format("{}", stock));
  if (GameObject* icon = nitroImage.Get()) icon->SetActive(stock > 0);
  if (GameObject* icon = adImage.Get()) icon->SetActive(stock == 0);
}

// The run's refill: the car's gauge takes the saved fraction while the stock holds a charge,
// unless the run was started with a full gauge that is not refilled.
void NitroManager::RefillCar() {
  const InputManager* hub = InputManager::Find();
  IPlayerCar* car = hub ? hub->Car() : nullptr;
  const NitroStock& stock = NitroStock::Instance();
  if (!car || LevelCatalog::Instance().fullNitroNextRun || stock.Count() <= 0) return;
  // The gauge runs from 0 to 100: a saved fill of 0.35 sets 35.
  car->SetNitroAmount(100.f * stock.SavedFill());
}

void NitroManager::Load(bool refill) {
  Show(Stock());
  if (refill) RefillCar();
}

void NitroManager::AddCharge() {
  NitroStock& stock = NitroStock::Instance();
  if (stock.Count() >= NitroStock::kMax) {
    Log::Info("{}", fmt::format(fmt::runtime(Texts::Get(DrivingUiTexts::kNitroStockFull)),
                                stock.Count()));
    return;
  }
  // Added before RefillCar, which does nothing at a count of zero. A first charge would otherwise
  // leave the gauge empty.
  stock.Change(+1);
  // A saved fill of 0 becomes a full gauge, while a partial one such as 0.4 is kept and gives 40.
  if (stock.SavedFill() <= 0.f) stock.SetSavedFill(1.f);
  RefillCar();
}

void NitroManager::SpendCharge() {
  NitroStock::Instance().Change(-1);
}

void NitroManager::OnGaugeEmpty() {
  NitroStock& stock = NitroStock::Instance();
  const int count = stock.Count();
  Show(count);
  // Written before RefillCar reads it, so the next charge fills the gauge to 100. The count stays
  // as it is, because the press already paid.
  stock.SetSavedFill(1.f);
  if (count != 0) RefillCar();
}

}  // namespace vex
