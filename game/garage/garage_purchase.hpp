#pragma once

#include <string>
#include <string_view>

#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class MenuView;

// How the garage and its shops charge a price in cash or gold: the balance is read, the price
// taken from it, added to the player's spending total and reported as a virtual-currency
// spend, and the new balance is shown on the home menu. The caller then grants what was bought
// and calls Commit, which writes both sides to the file in one transaction, so a game stopped
// at any moment keeps either the money or the goods, never neither.
class GaragePurchase {
 public:
  // Whether the balance covers `price`. A cash price needs as much cash as the price; with
  // `moreThanPrice` (gold cars) the balance must be strictly above it.
  static bool CanPay(CurrencyType currency, int price, bool moreThanPrice = false);
  // Takes the price when the balance covers it; false, with nothing changed, when it does not
  // or the price is negative. `view` may be null.
  static bool Pay(CurrencyType currency, int price, std::string_view itemType,
                  const std::string& itemId, MenuView* view, bool moreThanPrice = false);
  // Writes every pending change of the purchase to the store file and waits for it.
  static void Commit();

  static int Balance(CurrencyType currency);
};

}  // namespace vex
