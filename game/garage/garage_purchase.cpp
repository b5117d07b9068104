/*
 * Charges prices against the player's stored cash or gold. Pay checks the balance through CanPay,
 * then updates the balance, the spending total, the analytics and the optional view in that order.
 * It does not save; that is left to Commit, after the caller has granted the goods.
 */
#include "game/garage/garage_purchase.hpp"

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/wallet.hpp"
#include "game/menus/menu_view.hpp"

namespace vex {

int GaragePurchase::Balance(CurrencyType currency) {
  const PlayerProgress& progress = PlayerProgress::Instance();
  // Every currency other than gold is read as coins, and Pay writes it back the same way.
  return currency == CurrencyType::Gold ? progress.GetGold() : progress.GetCoins();
}

bool GaragePurchase::CanPay(CurrencyType currency, int price, bool moreThanPrice) {
  // A negative price would pass the comparison below and then add money: 100 minus -50 is 150.
  if (price < 0) return false;
  const int balance = Balance(currency);
  // With 500 in hand, a price of 500 can be paid normally but not with moreThanPrice, which needs
  // at least 501.
  return moreThanPrice ? balance > price : balance >= price;
}

bool GaragePurchase::Pay(CurrencyType currency, int price, std::string_view itemType,
                         const std::string& itemId, MenuView* view, bool moreThanPrice) {
  if (!CanPay(currency, price, moreThanPrice)) return false;
  PlayerProgress& progress = PlayerProgress::Instance();
  // CanPay has already passed, so this cannot fall below zero.
  const int balance = Balance(currency) - price;
  const bool gold = currency == CurrencyType::Gold;
  if (gold) {
    progress.SetGold(balance);
  } else {
    progress.SetCoins(balance);
  }
  LifetimeStats& stats = progress.Stats();
  stats.SetTotalSpent(SaturatingAdd(stats.GetTotalSpent(), price));
  AdAndAnalyticsManager::SpendVirtualCurrency(
      Texts::Get(gold ? GarageTexts::kGoldCurrency : GarageTexts::kCashCurrency), price,
      Texts::Get(itemType), itemId);
  if (view) {
    if (gold) {
      view->ShowGold(balance, false, false, 0.f);
    } else {
      view->ShowCash(balance, false, false, 0.f);
    }
  }
  return true;
}

void GaragePurchase::Commit() {
  KeyValueStore::Instance().Save();
}

}  // namespace vex
