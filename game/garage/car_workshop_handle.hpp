#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/data/menu/menu_panels.hpp"
#include "game/garage/garage_wheels_model.hpp"
#include "game/garage/workshop_links.hpp"
#include "game/race/car/player_car.hpp"

namespace vex {

class CarRecord;
class CarSlots;
class MenuView;

// The garage's car browser: shows one car of the roster (the catalog's list of 23) at a time,
// walked with next and previous or picked from the slot strip, marks every slot locked or
// owned, switches the bottom buttons between buy (a locked car) and race (an owned car), and
// makes an owned car the player's car. A locked car can be looked at but never becomes the
// selected car. Every car it shows is bound to the workshop screen.
class CarWorkshopHandle : public SceneSingleton<CarWorkshopHandle>,
                          public WorkshopCarBrowser,
                          public IGarageCarBrowser {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kDisplayScene = 8;  // shows the cars without their wheels models
  static constexpr float kSlotRaise = 35.f;
  static constexpr float kSlotSeconds = 0.4f;
  static constexpr float kButtonSeconds = 0.4f;
  static constexpr float kSideButtonGap = 0.1f;
  static constexpr float kScrollSeconds = 1.f;
  static constexpr float kOwnedBuyX = 500.f;
  static constexpr float kButtonX = -286.f;
  static constexpr float kSideShownX = 200.f;
  static constexpr float kSideHiddenX = -250.f;
  static constexpr int kRosterSize = 23;
  static constexpr float kMeasureStep = 0.01f;
  static constexpr float kMeasureSeconds = 150.f;

  // Read by the home menu's upgrade hint and the run's start report; nothing sets it.
  static inline int hintCarIndex = 0;

  // Set in the scene.
  GaragePurchaseHints* garageNotificationManager = nullptr;
  GarageWorkshop* workshop = nullptr;
  std::vector<Ref<CanvasGroup>> garageSideButtonsCG;
  std::vector<Ref<RectTransform>> garageSideButtonsRects;
  Ref<RectTransform> buyButton;
  Ref<RectTransform> lockImg;
  Ref<RectTransform> raceButton;
  // One entry per roster car.
  std::vector<Ref<GameObject>> shinyImages;
  std::vector<Ref<GameObject>> lockImages;
  std::vector<Ref<GameObject>> unlockImages;
  std::vector<Ref<GameObject>> lockSlotImages;
  std::vector<Ref<Text>> prText;
  std::vector<Ref<GameObject>> borderImages;
  std::vector<Ref<RectTransform>> slotImage;
  std::vector<Ref<GameObject>> arrowImage;
  std::vector<std::string> carNameList;
  std::vector<Ref<GameObject>> upgradeIcons;
  std::vector<int> CarPrValue;
  Ref<Text> garagePrText;
  Ref<ScrollRect> scrollbar;
  Ref<Text> noOfCarOwnedText;
  std::array<Ref<Text>, 2> garageCarNameText;
  Ref<Text> upgradeCarNameText;
  Ref<GameObject> upgradeButtonNotificationIcon;
  Ref<GameObject> soundObject;  // carries the scene's sound effects
  bool pooledModels = true;
  bool useModelLoader = false;

  // Buttons.
  void OnNextCarClicked();
  void OnPrevCarClicked();
  void OnBackButtonClicked();
  void GarageCarPrValue(int rosterIndex);
  void garageCurrentPrTxt();
  void SelectCarForUpgrade() {}

  // For the other garage screens and the menu.
  void SelectCar(int rosterIndex) override;
  void SetLockIcon() override;
  void SelectCarById(const std::string& carId);
  void ReloadSelectedCar() override;
  bool IsCarOwned(int rosterIndex) const;
  void RefreshOwnedSlots() override;
  void RefreshUpgradeIcon(int rosterIndex) override;
  void SyncCarNameAndScroll();
  void StoreCurrentTopSpeed();
  void AnimateOwnedButtons() override;

  int CurrentIndex() const { return currentIndex_; }
  GameObject* ShownModel() const { return shownModel_.Get(); }
  GameObject* PooledModel(const std::string& carId) const;
  int OwnedCount() const { return ownedCount_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const std::vector<std::string>& Roster() const;
  const std::string* CarAt(int rosterIndex) const;
  void CreatePool();
  GameObject* MakeModel(const std::string& carId, const Vector3& position, const Vector3& angles);
  void ShowCarModel(const std::string& carId, bool firstShow);
  void HideCurrentCar();
  void MakeCurrentCarSelected();
  void ShowOwnershipState(bool owned);
  void AnimateLockedButtons();
  void ShowCurrent(int rosterIndex);
  bool CurrentOwned() const;
  void PlayClick() const;
  void ShowPr(int rosterIndex);
  MenuView* View();
  CarSlots* Slots();

  int currentIndex_ = 0;
  Ref<GameObject> shownModel_;
  Ref<PlayerCar> shownCar_;
  CarRecord* shownRecord_ = nullptr;
  Ref<GameObject> wheelsObject_;
  Ref<GarageWheelsModel> wheels_;
  std::map<std::string, Ref<GameObject>> pool_;
  bool noWheelsModel_ = false;
  int ownedCount_ = 0;
  MenuView* view_ = nullptr;
  bool viewLooked_ = false;
  CarSlots* slots_ = nullptr;
  bool slotsLooked_ = false;
  ListenerId tapListener_;
};

}  // namespace vex
