/*
 * Sells extras for coins and records each sale as a flag in the player's progress. The Buy
 * handlers all reach BuyExtra with an extra number, which the environment pair works out from the
 * catalog's current environment. BuyExtra checks number and price, marks the extra and calls
 * SpendCoins, which takes the coins and pushes the new balance and marks to the home view. Balance
 * and flags live in PlayerProgress; the component itself only caches references to the sound and
 * the view.
 */
#include "game/data/menu/extras_shop.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/menu_view.hpp"

namespace vex {

namespace {

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

void StoreMark(int k) {
  PlayerProgress& p = Progress();
  switch (k) {
    case 1:
      p.SetExtrasFlag1(true);
      break;
    case 2:
      p.SetExtrasFlag2(true);
      break;
    case 3:
      p.SetExtrasFlag3(true);
      break;
    case 4:
      p.SetExtrasFlag4(true);
      break;
    case 5:
      p.SetExtrasFlag5(true);
      break;
    case 6:
      p.SetExtrasFlag6(true);
      break;
    case 7:
      p.SetExtrasFlag7(true);
      break;
    case 8:
      p.SetExtrasFlag8(true);
      break;
    default:
      break;
  }
}

}  // namespace

std::array<int, 8> ExtrasShop::StoredMarks() {
  const PlayerProgress& p = Progress();
  return {p.GetExtrasFlag1(), p.GetExtrasFlag2(), p.GetExtrasFlag3(), p.GetExtrasFlag4(),
          p.GetExtrasFlag5(), p.GetExtrasFlag6(), p.GetExtrasFlag7(), p.GetExtrasFlag8()};
}

void ExtrasShop::Start() {
  if (GameObject* host = soundHost.Get()) menuSound_ = host->GetComponent<IMenuSound>();
}

MenuView* ExtrasShop::HomeView() {
  if (!homeView_) homeView_ = GetGameObject().GetComponent<MenuView>();
  return homeView_.Get();
}

void ExtrasShop::SpendCoins(int amount) {
  PlayerProgress& p = Progress();
  // The balance is not checked here: the caller must have made sure that it covers the amount, as
  // BuyExtra does.
  p.SetCoins(p.GetCoins() - amount);
  LifetimeStats& stats = p.Stats();
  // The addition saturates, so the running total stops at the limit instead of wrapping round.
  stats.SetTotalSpent(Mathf::SaturatingAdd(stats.GetTotalSpent(), amount));
  if (MenuView* view = HomeView()) view->ShowCash(p.GetCoins(), false, false, 1);
  if (IMenuSound* sound = menuSound_.Get()) sound->PlayButtonSound();
  if (MenuView* view = HomeView()) view->ShowRecords(StoredMarks());
}

void ExtrasShop::OpenNotEnoughPanel(int /*ignored*/) {
  if (MenuView* view = HomeView())
    view->OpenNotice(Texts::Get(DataTexts::kNotEnoughCashNotice), 0, 0);
}

void ExtrasShop::BuyExtra1() {
  BuyExtra(1);
}
void ExtrasShop::BuyExtra2() {
  BuyExtra(2);
}
void ExtrasShop::BuyEnvironmentExtraA() {
  BuyExtra(EnvironmentExtra(3));
}
void ExtrasShop::BuyEnvironmentExtraB() {
  BuyExtra(EnvironmentExtra(4));
}

int ExtrasShop::EnvironmentExtra(int inE0) {
  const int environment = EnvironmentNames::IndexOf(LevelCatalog::Instance().CurrentEnvironment());
  // Each environment owns two consecutive numbers, starting at 3. With environment index 2, button
  // B gives 4 + 2 * 2 = 8. An unknown environment gives 0, which BuyExtra refuses.
  return environment < 0 ? 0 : inE0 + 2 * environment;
}

void ExtrasShop::BuyExtra(int k) {
  if (k < 1 || k > static_cast<int>(kPrices.size())) return;
  const int price = kPrices[static_cast<std::size_t>(k - 1)];
  // A balance equal to the price is enough: extra 3 costs kPrices[2], so 2000 coins buy it and
  // 1999 open the notice.
  if (price > Progress().GetCoins()) {
    OpenNotEnoughPanel(0);
    return;
  }
  // The mark is stored first because SpendCoins ends by showing StoredMarks, which would otherwise
  // still lack this extra.
  StoreMark(k);
  SpendCoins(price);
}

void ExtrasShop::RegisterHandlers() {
  HandlerRegistry::Register<ExtrasShop>("ExtrasShop", "BuyExtra1", &ExtrasShop::BuyExtra1);
  HandlerRegistry::Register<ExtrasShop>("ExtrasShop", "BuyExtra2", &ExtrasShop::BuyExtra2);
  HandlerRegistry::Register<ExtrasShop>("ExtrasShop", "BuyEnvironmentExtraA",
                                        &ExtrasShop::BuyEnvironmentExtraA);
  HandlerRegistry::Register<ExtrasShop>("ExtrasShop", "BuyEnvironmentExtraB",
                                        &ExtrasShop::BuyEnvironmentExtraB);
}

}  // namespace vex
