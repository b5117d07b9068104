#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/performance_rating.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/upgrade_slider.hpp"
#include "game/garage/workshop_links.hpp"
#include "game/garage/workshop_tuning.hpp"
#include "game/garage/workshop_tuning.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/car/player_car.hpp"

namespace vex {

class CarRecord;
class MenuView;
class Sprite;

// The three upgrades the workshop sells.
enum class UpgradeRow { Engine = 0, Brake = 1, Handling = 2 };

// The widgets of one upgrade row: its detail panel, texts, max marks and level pips.
struct UpgradeRowWidgets {
  Ref<Button> buttonRect;        // the row's button, off while its detail panel closes
  Ref<RectTransform> imageRect;  // the detail panel
  Ref<Text> upgradeLevel;
  Ref<Text> upgradePrice;
  Ref<GameObject> valueImage;
  Ref<Text> valueText;
  Ref<GameObject> maxReached;
  Ref<GameObject> arrowAnimation;
  Ref<GameObject> maxFilled;
  Ref<Button> upgradeButton;
  std::vector<Ref<GameObject>> levelImages;  // one pip per level
  Ref<Image> levelImage;
  Ref<GameObject> grayScale;  // the object whose greyscale effect shows a maxed row
};

// A pair of step buttons of a tuning setting, each greyed out at its limit.
struct StepButtons {
  Ref<Button> previousButton;
  Ref<Image> previousImage;
  Ref<Button> nextButton;
  Ref<Image> nextImage;
};

// The garage's workshop screen. It always works on the car the garage's car browser shows: it
// sells that car for cash or gold, sells engine, brake and handling upgrade levels for cash (or
// gives one for a rewarded ad), changes the four free tuning settings, measures the car and
// shows its performance and rating, and hosts the paint shop.
//
// Every purchase writes the money and the goods in one store transaction before it returns.
// A car handed out by the daily rewards is the player's at once, with its unlocked flag; only
// the pictures of it (the garage brought up, the celebration) come later.
class CarWorkShopUi : public Behaviour, public GarageWorkshop {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kShownMaxLevel = 6;  // the level text always counts to 6
  static constexpr int kMinRideHeight = -35, kMaxRideHeight = 20, kRideHeightStep = 5;
  static constexpr float kMinCamber = 0.f, kMaxCamber = 10.f, kCamberStep = 0.5f;
  static constexpr int kMinGearRatio = 0, kMaxGearRatio = 10;
  static constexpr float kMeasureStep = 0.01f, kMeasureSeconds = 150.f;
  static constexpr float kFirstShowDelay = 0.2f, kRefreshDelay = 0.1f;
  static constexpr float kBarSeconds = 0.4f;
  static constexpr float kGrantWaitSeconds = 1.f;
  static constexpr float kPanelCloseSeconds = 0.4f;
  static constexpr float kPanelHiddenDrop = 1000.f;

  // The performance of the car last shown here, for the home menu, the level panel and the run.
  static inline PerformanceRecord CurrentCarPerformance{};
  // Its performance rating (PR, before the display scale).
  static inline int CurrentCarRating = 0;

  // Collaborators; each may be missing.
  MenuView* menuView = nullptr;
  WorkshopCarBrowser* browser = nullptr;
  WorkshopCamera* garageCamAnims = nullptr;
  WorkshopNavigation* navigation = nullptr;
  Ref<CarWorkShopInfo> garageNotificationManager;
  Ref<CarPaintShop> paintShop;
  Ref<SoundEffectsPlayer> soundEffects;

  Ref<UpgradeSlider> engineSlider;
  Ref<UpgradeSlider> brakeSlider;
  Ref<UpgradeSliderHandling> handlingSlider;
  UpgradeRowWidgets engineRow, brakeRow, handlingRow;
  Color offColour = Color::White();
  Color fullColour{1.f, 0.8f, 0.1f, 1.f};

  Ref<Image> gearRatioFillImage;
  Ref<Text> gearRatioText, rideHeightText, frontCamberText, rearCamberText;
  StepButtons gearRatioToggle, rideHeightToggle, frontCamberToggle, rearCamberToggle;
  std::shared_ptr<Sprite> onSprite, offSprite;

  Ref<Image> topSpeedFillImage, accelerationFillImage, brakeFillImage, handlingFillImage;
  Ref<Text> topSpeedText, accelerationText, brakeText, handlingText;
  Ref<Text> upgradeCarPrText, homePageCarPrText, upgradeCarMaxPrText, levelPanelPr;
  std::vector<int> maxPrList;  // per roster index

  Ref<Image> priceImage;
  std::shared_ptr<Sprite> cashPriceImage, goldPriceImage;
  Ref<GameObject> cashIcon, goldIcon;
  Ref<Text> buyText, vehiclePriceText;
  Color cashBuyTextColor = Color::White(), goldBuyTextColor{1.f, 0.85f, 0.f, 1.f};
  Color iconOnColor = Color::White();

  Ref<GameObject> buyAnimation;
  Ref<GameObject> emptyPanel;  // blocks input while a reward or the celebration plays
  std::vector<Ref<GameObject>> onAnimationHideObjects;
  std::vector<Ref<GameObject>> confetti;

  Ref<Text> bodyPaintPrice, rimPaintPrice;

  // Button handlers.
  void OnPurchaseVehicleButtonClicked();
  void OnEngineButtonClicked() { ToggleDetail(UpgradeRow::Engine); }
  void OnBrakeButtonClicked() { ToggleDetail(UpgradeRow::Brake); }
  void OnHandlingButtonClicked() { ToggleDetail(UpgradeRow::Handling); }
  void OnEngineUpgradeButtonClicked() { BuyUpgrade(UpgradeRow::Engine); }
  void OnBrakeUpgradeButtonClicked() { BuyUpgrade(UpgradeRow::Brake); }
  void OnHandlingUpgradeButtonClicked() { BuyUpgrade(UpgradeRow::Handling); }
  void ResetSlot();
  void OnDecreaseGearRatioButtonClicked() { tuningButtons_.DecreaseGearRatio(); }
  void OnIncreaseGearRatioButtonClicked() { tuningButtons_.IncreaseGearRatio(); }
  void OnDecreaseRideHeightButtonClicked() { tuningButtons_.DecreaseRideHeight(); }
  void OnIncreaseRideHeightButtonClicked() { tuningButtons_.IncreaseRideHeight(); }
  void OnDecreaseFrontCamberButtonClicked() { tuningButtons_.DecreaseFrontCamber(); }
  void OnIncreaseFrontCamberButtonClicked() { tuningButtons_.IncreaseFrontCamber(); }
  void OnDecreaseRearCamberButtonClicked() { tuningButtons_.DecreaseRearCamber(); }
  void OnIncreaseRearCamberButtonClicked() { tuningButtons_.IncreaseRearCamber(); }
  void OnPlateButtonClicked() { RefreshSliders(false); }
  void PlayButtonSound();

  // Binds the screen to the car the browser shows. `wheels` may be null.
  void ShowCar(PlayerCar& car, CarRecord& record, WorkshopWheels* wheels, bool firstShow,
               int rosterIndex, const std::string& modelName) override;
  void RefreshWorkshop() override;
  void RefreshSliders(bool firstShow);
  void ShowPerformance();
  // Whether the cash is above the next price of a row of the bound car that is not maxed.
  bool CanAffordAnUpgrade() const override;
  // A free level after a rewarded ad; nothing for a maxed row.
  void GrantEngineUpgrade() { GrantUpgrade(UpgradeRow::Engine); }
  void GrantBrakeUpgrade() { GrantUpgrade(UpgradeRow::Brake); }
  void GrantHandlingUpgrade() { GrantUpgrade(UpgradeRow::Handling); }
  // Gives a car for free and brings it up in the garage.
  void GrantCar(int rosterIndex);
  // The two halves of GrantCar: the car made owned and unlocked (false for an index outside
  // the roster; the caller commits it with whatever else the grant changes), and its pictures:
  // the garage opened on it and the celebration.
  static bool OwnCar(int rosterIndex);
  void ShowGrantedCar(int rosterIndex);
  void ShowBuyAnimation();
  void HideBuyAnimation();

  // The bound car's state of a row.
  int Level(UpgradeRow row) const;
  int MaxLevel(UpgradeRow row) const;
  bool IsMaxed(UpgradeRow row) const;
  int NextPrice(UpgradeRow row) const;

  int RosterIndex() const { return rosterIndex_; }
  CarTuning* Tuning() const { return tuning_.Get(); }
  CarRecord* Record() const { return record_; }
  const PerformanceRating& LastRating() const { return lastRating_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  friend class WorkshopTuning;

  UpgradeRowWidgets& Widgets(UpgradeRow row);
  // The bonus, step, max level and base price of a row of the bound car.
  float Bonus(UpgradeRow row) const;
  float Step(UpgradeRow row) const;
  // What the row's bar shows, and what its next step adds to that.
  float ShownValue(UpgradeRow row, float extra = 0.f) const;
  float ShownGain(UpgradeRow row) const;
  int BasePrice(UpgradeRow row) const;
  void AddLevel(UpgradeRow row);
  void PlayUpgradeSound(UpgradeRow row);
  void StoreMaxedFlag(UpgradeRow row);
  void BuyUpgrade(UpgradeRow row);
  void GrantUpgrade(UpgradeRow row);
  Routine GrantUpgradeAfterAd(UpgradeRow row);
  void ToggleDetail(UpgradeRow row);
  Routine CloseDetail(UpgradeRow row);
  void DrawRow(UpgradeRow row);
  void DrawPriceTag();
  void DrawTuning();
  void AfterTuningChange();
  void BounceCar();
  Routine Bounce(bool waitFrame);
  void PlayConfetti();

  // The car model is the browser's and may go at any time; the references then read as empty.
  Ref<PlayerCar> playerCar_;
  Ref<CarTuning> tuning_;
  CarRecord* record_ = nullptr;
  WorkshopWheels* wheels_ = nullptr;
  Ref<Transform> body_;
  Vector3 bodyPosition_;
  int rosterIndex_ = 0;
  std::string modelName_;
  PerformanceRating lastRating_;

  bool detailOpen_[3] = {false, false, false};
  bool detailDropped_[3] = {false, false, false};  // moved out of sight by a close
  RoutineHandle closeRoutines_[3];
  RoutineHandle bounceRoutine_;
  RoutineHandle performanceCall_;
  WorkshopTuning tuningButtons_{*this};
};

}  // namespace vex
