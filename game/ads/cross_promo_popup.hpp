#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/cross_promo_data.hpp"

namespace vex::CrossPromo {

class CrossPromoPopupView;

// Decides whether the promotion pop-up may appear now and opens it, counting how often it was
// offered and shown.
class CrossPromoManager : public Behaviour {
 public:
  static inline CrossPromoManager* instance = nullptr;
  // Promotion data is ready; also set by the pop-up picture's write on another thread.
  static inline std::atomic<bool> loaded{false};
  static constexpr const char* kCounterKey = "promo.chances";

  using Completion = std::function<void(bool success, std::optional<std::string> error)>;

  // The pop-up's template, by its name among the prefabs; without one the pop-up is a bare object.
  std::string crossPromoPopup;
  int nrOfTimesToShow = 0;
  bool doNotShowAfterImageClick = false;
  bool allowMultipleDisplaysPerSession = false;
  PromoFile promoFile;

  void Initialize(Completion callback = nullptr);
  bool ConditionsAreMet();
  void ShowCrossPromoPopup();
  void DisplayCrossPromo();
  void ShowCrossPromoOnClick();
  void LoadingDone(std::optional<std::string> error);

  static int CrossPromoCounter();
  static void SetCrossPromoCounter(int value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ReadyToShow() const;
  bool ShowCrossPromo();
  CrossPromoPopupView* Open();

  Completion CompleteMethod;
  bool initialized_ = false;
  bool alreadyShown_ = false;
  FileLoader* loader_ = nullptr;
};

// The pop-up: the game stands still while it is open, the banners are hidden, the cached
// picture shows, and a press on it opens the promoted game's store page.
class CrossPromoPopupView : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static inline CrossPromoPopupView* instance = nullptr;
  // The reason this pop-up holds the game still.
  static constexpr const char* kPauseReason = "cross-promotion";
  // The closing animation's length (it plays in real time: the game stands still meanwhile).
  static constexpr float kCloseSeconds = 0.5f;
  // Drawn over every other canvas of the scene.
  static constexpr int kSortingOrder = 99;

  // Set in the template: the picture, which also carries the button that opens the store page,
  // and the card that shrinks away as the pop-up closes.
  Ref<Image> promoImage;
  Ref<RectTransform> card;

  void OpenURL();
  void ClosePopup();
  const std::shared_ptr<Sprite>& Picture() const { return picture_; }
  float AspectRatio() const { return aspect_; }
  bool IsClosing() const { return closing_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine DestroyAfterClose();
  Routine SetAppOpenBoolFalse();

  std::shared_ptr<Sprite> picture_;
  float aspect_ = 0.f;
  bool closing_ = false;
};

}  // namespace vex::CrossPromo
