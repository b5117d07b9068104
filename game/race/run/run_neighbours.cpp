#include "game/race/run/run_neighbours.hpp"

#include "engine/core/object_queries.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"

namespace vex {

RunAds*& RunAds::Hub() {
  static RunAds* hub = nullptr;
  return hub;
}

RunSky*& RunSky::Hub() {
  static RunSky* hub = nullptr;
  return hub;
}

void RunHud::OpenRevivePanel(bool timeUp, int price, bool notEnoughGold, Action pay, Action decline,
                             Action free) {
  if (GameEnd* end = FindObjectOfType<GameEnd>()) {
    end->OfferContinue(timeUp, price, notEnoughGold, std::move(pay), std::move(decline),
                       std::move(free));
  } else if (decline) {
    decline();  // a scene without an end screen can't offer a revive
  }
}

void RunHud::CloseRevivePanel(Action action, int a, int /*b*/) {
  if (GameEnd* end = FindObjectOfType<GameEnd>()) {
    end->CloseContinuePanel(std::move(action), a);
  } else if (action) {
    action();
  }
}

void RunHud::ShowResults(int first, int second, int won, Action done) {
  (void)won;
  if (GameEndManager* results = GameEndManager::Current()) {
    results->ShowResults(first, 0.7f, 0.7f, first, second, std::move(done));
  }
}

void RunHud::ShowGoldPopup(const std::string& amount) {
  if (GameEndManager* results = GameEndManager::Current()) {
    results->ShowGoldBonusText(amount, 0.05f, 2.8f);
  }
}

}  // namespace vex
