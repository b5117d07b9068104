#pragma once

#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class IMenuSound;
class MenuView;

// Sells the eight extras of the home menu for coins. Extras 3 to 8 belong to an environment:
// the two environment buttons sell the pair of the current environment.
class ExtrasShop : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr std::array<int, 8> kPrices{4000, 8000, 2000, 4000, 4000, 8000, 8000, 16000};

  // The stored marks of the eight extras, 1 for bought.
  static std::array<int, 8> StoredMarks();

  // The object whose menu sound plays the click (set in the scene).
  Ref<GameObject> soundHost;

  void SpendCoins(int amount);
  void OpenNotEnoughPanel(int ignored);
  void BuyExtra1();
  void BuyExtra2();
  void BuyEnvironmentExtraA();
  void BuyEnvironmentExtraB();

 protected:
  void Start() override;

 private:
  // Extra k (1 to 8).
  void BuyExtra(int k);
  // The extra an environment button sells in the current environment, or 0.
  static int EnvironmentExtra(int inE0);
  MenuView* HomeView();

  Ref<IMenuSound> menuSound_;
  Ref<MenuView> homeView_;
};

}  // namespace vex
