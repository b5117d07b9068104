#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/driving_ui/run_buttons.hpp"
#include "game/garage/car_availability.hpp"

namespace vex {

class Sprite;

// The end-of-run pop-up that sends the player to the garage: it announces a car the player can
// now afford, or every fourth run suggests upgrading the car just driven. Its button returns to
// the home menu and leaves a stored request that the menu opens the garage on that car (see
// CarAvailableGarage). Every animation runs in real time, so it plays over a frozen game.
class CarAvailableManager : public Behaviour, public CarAvailability {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kRunsPerSuggestion = 3;
  static constexpr float kOffX = 2000.f;
  static constexpr float kAwaySeconds = 0.1f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kPopFrom = 0.5f;

  Ref<RunButtons> uiEventForwarder;
  Ref<GameObject> soundObject;  // carries the scene's sound effects
  // One entry per roster car.
  std::vector<bool> isUnlocked;
  std::vector<CurrencyType> buyType;
  std::vector<int> priceList;
  std::vector<std::string> nameList;
  std::vector<std::shared_ptr<Sprite>> carIcons;
  std::vector<int> maxPRList;
  // The pop-up.
  Ref<RectTransform> carAvailablePanel;
  Ref<CanvasGroup> carAvailableImage;
  Ref<Image> carImage;
  Ref<Text> carName;
  Ref<Text> titleText;
  Ref<Text> buttonText;
  Ref<GameObject> congratsText;
  Ref<Text> congratstitleText;
  Ref<Text> buttonQuoteText;
  Ref<Text> QutoeTitleText;
  Ref<Image> unlockButton;
  std::array<std::shared_ptr<Sprite>, 2> buttonSprites;  // a new car, an upgrade
  Color carAvalibeTextColor = Color::White();
  Color carUpgradeTextColor = Color::White();
  Color upgradePRTextColor = Color::White();

  // Prices and currencies from the catalog's car records, in roster order.
  void UseCatalogPrices();

  // Shows the pop-up for the first car the player can now pay for and has not been told of;
  // answers whether it did.
  bool CheckNewCarAvailable() override;
  // Counts the runs; on every fourth one suggests upgrading the last raced car when it can
  // still be upgraded and reach the chosen level's rating. Answers whether it did.
  bool CheckUpgradeSuggestion() override;

  // Buttons.
  void GoToGarage();
  void Close();

  int SuggestedIndex() const { return suggestedIndex_; }
  bool IsUpgradeMode() const { return upgradeMode_; }

 private:
  void RefillUnlocked();
  void MarkPopupShown(int rosterIndex) const;
  bool PopupShown(int rosterIndex) const;
  void PlayClick() const;
  Routine ShowPopup();
  Routine HidePopup();

  int suggestedIndex_ = 0;
  bool upgradeMode_ = false;
};

}  // namespace vex
