#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/garage/workshop_links.hpp"

namespace vex {

// The badges that tell the player a car can be bought: one on the home menu's garage button,
// one on the slot of the lowest locked car the balance can pay for (up to the dearest car it
// can pay for), and one on the buy button once that slot has been looked at. When the balance
// pays for no locked car, no badge is shown: a badge never points at a car the player cannot
// buy.
class CarWorkShopInfo : public Behaviour, public GaragePurchaseHints {
 public:
  std::vector<bool> isUnlocked;                      // per roster index, refilled from the store
  std::vector<CurrencyType> buyType;                 // per roster index
  std::vector<int> carPriceList;                     // per roster index
  std::vector<Ref<GameObject>> carNotificationList;  // the slot badges
  Ref<GameObject> garageButtonNotification;
  Ref<GameObject> buyButtonNotification;

  // Recomputes the badges when cash or gold changed since the last time.
  void RefreshHints();
  // The browser selected a slot (-1: the slot it reported last).
  void OnSlotClick(int rosterIndex) override;

  // The highest roster index whose price the balance pays; 0 when there is none.
  int AffordableLimit() const { return affordableLimit_; }

 protected:
  void Start() override { RefreshHints(); }

 private:
  void ShowBadges();
  bool BadgeShown(int index) const;

  int seenCash_ = 0, seenGold_ = 0;
  int affordableLimit_ = 0;
  int lastSlot_ = 0;
};

}  // namespace vex
