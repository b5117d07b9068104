/*
 * Picks the locked car that the player's cash or gold can pay for and moves the badges to it.
 * RefreshHints rereads the unlock flags and finds the affordable limit when either balance differs
 * from the last one seen, then ShowBadges lights the first locked slot up to that limit.
 * OnSlotClick trades a lit slot badge for the one on the buy button.
 */
#include "game/garage/car_work_shop_info.hpp"

#include <string>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"

namespace vex {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void CarWorkShopInfo::RefreshHints() {
  const PlayerProgress& progress = PlayerProgress::Instance();
  const int cash = progress.GetCoins();
  const int gold = progress.GetGold();
  if (cash == seenCash_ && gold == seenGold_) return;
  seenCash_ = cash;
  seenGold_ = gold;
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string prefix = Texts::Get(GarageTexts::kCarUnlockedKeyPrefix);
  isUnlocked.resize(carPriceList.size());
  for (std::size_t i = 0; i < isUnlocked.size(); ++i) {
    isUnlocked[i] = store.GetInt(prefix + std::to_string(i)) == 1;
  }
  affordableLimit_ = 0;
  // Searching from the top makes the first hit the highest index. With cash prices 0, 500, 900 and
  // 700 cash, index 2 fails and the limit is 1.
  for (int i = static_cast<int>(carPriceList.size()) - 1; i >= 1; --i) {
    const bool inGold = i < static_cast<int>(buyType.size()) && buyType[i] == CurrencyType::Gold;
    if ((inGold ? gold : cash) >= carPriceList[i]) {
      affordableLimit_ = i;
      break;
    }
  }
  ShowBadges();
}

void CarWorkShopInfo::ShowBadges() {
  bool found = false;
  for (int j = 1; j < static_cast<int>(carNotificationList.size()); ++j) {
    // A slot with no unlock entry counts as locked.
    const bool locked = j >= static_cast<int>(isUnlocked.size()) || !isUnlocked[j];
    if (!locked || j > affordableLimit_) {
      SetShown(carNotificationList[j], false);
    } else if (!found) {
      SetShown(carNotificationList[j], true);
      SetShown(buyButtonNotification, false);
      found = true;
    }
  }
  SetShown(garageButtonNotification, found);
}

bool CarWorkShopInfo::BadgeShown(int index) const {
  if (index < 0 || index >= static_cast<int>(carNotificationList.size())) return false;
  const GameObject* badge = carNotificationList[index].Get();
  return badge && badge->IsActiveSelf();
}

void CarWorkShopInfo::OnSlotClick(int rosterIndex) {
  const int slot = rosterIndex == -1 ? lastSlot_ : rosterIndex;
  if (BadgeShown(slot)) {
    SetShown(carNotificationList[slot], false);
    SetShown(buyButtonNotification, true);
  } else {
    // Looking at a slot without a lit badge puts the badges back on the car they point at.
    ShowBadges();
  }
  lastSlot_ = slot;
}

}  // namespace vex
