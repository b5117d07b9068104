/*
 * Counts the chances to promote another game and, when one is due, opens a pop-up with that game's
 * cached picture. The manager starts a FileLoader as it wakes, and the loader's callback marks the
 * data ready; ConditionsAreMet then weighs the stored link, the picture, the show count and the
 * click. The pop-up view reads its picture and link from the same SaveValues and records a press
 * there, which feeds the next decision. It also changes state shared with the rest of the game:
 * the pause reason, the banners and the app-open flag.
 */
#include "game/ads/cross_promo_popup.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/pause_reasons.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"

namespace vex::CrossPromo {
namespace {

constexpr float kAppOpenAgainSeconds = 1.f;
constexpr float kDestroyAfterCloseSeconds = 0.1f;

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    CrossPromoManager::instance = nullptr;
    CrossPromoManager::loaded = false;
    CrossPromoPopupView::instance = nullptr;
  });
  return true;
}();

void ShowMenuBanner() {
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->ShowBanner(BannerPlacement::BannerMenu);
  }
}

}  // namespace

void CrossPromoManager::Awake() {
  instance = this;
  Initialize();
}

void CrossPromoManager::OnDestroy() {
  // Awake overwrites instance without asking, so an older manager that goes away later must not
  // clear the newer one's pointer.
  if (instance == this) instance = nullptr;
}

void CrossPromoManager::Initialize(Completion callback) {
  // Only the first call loads; a later one returns before it could replace CompleteMethod or clear
  // loaded.
  if (initialized_) return;
  CompleteMethod = std::move(callback);
  loaded = false;
  loader_ = GetGameObject().AddComponent<FileLoader>();
  // The load may end after this manager is gone, so the callback holds a Ref and does nothing when
  // Get gives null.
  Ref<CrossPromoManager> self(this);
  loader_->LoadCrossPromo([self](std::optional<std::string> error) {
    if (CrossPromoManager* manager = self.Get()) manager->LoadingDone(std::move(error));
  });
  initialized_ = true;
}

void CrossPromoManager::LoadingDone(std::optional<std::string> error) {
  // Set on failure as well: loaded means the attempt is over, and ReadyToShow still asks for a
  // stored link and picture, which may come from an earlier run.
  loaded = true;
  // CompleteMethod is emptied before the call, so a second LoadingDone cannot report twice.
  if (Completion done = std::exchange(CompleteMethod, nullptr)) {
    done(!error || error->empty(), error);
  }
  if (loader_) {
    Destroy(loader_);
    loader_ = nullptr;
  }
}

int CrossPromoManager::CrossPromoCounter() {
  return KeyValueStore::Instance().GetInt(kCounterKey);
}

void CrossPromoManager::SetCrossPromoCounter(int value) {
  KeyValueStore::Instance().SetInt(kCounterKey, value);
}

bool CrossPromoManager::ReadyToShow() const {
  return loaded && SaveValues::IsLinkStored() && SaveValues::IsTextureDownloaded();
}

bool CrossPromoManager::ConditionsAreMet() {
  if (!Reachability::IsReachable() || !ReadyToShow()) return false;
  // Zero means no limit. With a limit of 2, stored counts 0 and 1 pass and 2 is refused.
  if (nrOfTimesToShow != 0 && SaveValues::GetPromoShownCount() >= nrOfTimesToShow) return false;
  if (alreadyShown_ && !allowMultipleDisplaysPerSession) return false;
  if (doNotShowAfterImageClick && SaveValues::WasPromoClicked()) return false;
  // Must stay last because it changes the stored counter: a call refused above uses up no chance,
  // and a call that gets here does, even if the caller then opens nothing.
  return ShowCrossPromo();
}

bool CrossPromoManager::ShowCrossPromo() {
  const int counter = CrossPromoCounter() + 1;
  SetCrossPromoCounter(counter);
  const AdSettings& s = AdSettings::Current();
  // With CrossPromoEvery at 3 and a stored 0, two calls store 1 and 2 and give false; the third
  // reaches 3, stores 0 and gives true. While promotion is disabled the counter keeps growing, so
  // the first chance after enabling may pass at once.
  if (counter >= s.CrossPromoEvery && s.CrossPromoEnabled) {
    SetCrossPromoCounter(0);
    return true;
  }
  return false;
}

void CrossPromoManager::ShowCrossPromoPopup() {
  if (ConditionsAreMet()) DisplayCrossPromo();
}

void CrossPromoManager::DisplayCrossPromo() {
  Open();
  SaveValues::IncrementPromoShownCount();
  alreadyShown_ = true;
}

void CrossPromoManager::ShowCrossPromoOnClick() {
  // The player asked for it, so no condition is checked and neither the shown count nor
  // alreadyShown_ changes.
  Open();
}

CrossPromoPopupView* CrossPromoManager::Open() {
  if (!crossPromoPopup.empty() && Prefabs::Has(crossPromoPopup)) {
    if (GameObject* popup = Instantiate(crossPromoPopup)) {
      if (auto* view = popup->GetComponent<CrossPromoPopupView>()) return view;
    }
  }
  return GameObject::Create("CrossPromoPopup")->AddComponent<CrossPromoPopupView>();
}

void CrossPromoPopupView::Awake() {
  instance = this;
  PauseReasons::Hold(kPauseReason);
}

void CrossPromoPopupView::OnEnable() {
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) hub->HideBanners();
}

void CrossPromoPopupView::Start() {
  if (auto* canvas = GetGameObject().GetComponent<Canvas>()) canvas->SetSortingOrder(kSortingOrder);
  if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>()) {
    // A square screen counts as portrait.
    scaler->SetReferenceResolution(Screen::Width() > Screen::Height() ? Vector2{1920, 1080}
                                                                      : Vector2{1080, 1920});
  }
  picture_ = SaveValues::LoadPopUpSprite();
  if (!picture_) return;  // nothing cached: the pop-up opens empty and still closes
  Image* image = promoImage.Get();
  if (image) image->SetSprite(picture_);
  // A height of zero would divide by zero, so aspect_ then stays 0. A picture of 1080 by 1920
  // gives 0.5625.
  if (picture_->Texture()->Height() > 0) {
    aspect_ = static_cast<float>(picture_->Texture()->Width()) /
              static_cast<float>(picture_->Texture()->Height());
    if (image) {
      if (auto* fitter = image->GetGameObject().GetComponent<AspectRatioFitter>()) {
        fitter->SetAspectRatio(aspect_);
      }
    }
  }
}

void CrossPromoPopupView::OnDisable() {
  ShowMenuBanner();
}

void CrossPromoPopupView::OnDestroy() {
  // Also covers a pop-up destroyed without ClosePopup, which would otherwise leave the game held.
  PauseReasons::Release(kPauseReason);
  if (instance == this) instance = nullptr;
}

void CrossPromoPopupView::OpenURL() {
  AdAndAnalyticsManager::AppOpenAllowed = false;
  UrlOpener::Open(SaveValues::GetURL());
  // ConditionsAreMet reads this click when doNotShowAfterImageClick is set.
  SaveValues::PromoCLicked();
  ClosePopup();
}

void CrossPromoPopupView::ClosePopup() {
  closing_ = true;
  if (RectTransform* shrinking = card.Get()) {
    Tweens::Scale(shrinking->GetTransform(), 0.f, kCloseSeconds).SetRealtime();
  }
  StartRoutine(DestroyAfterClose());
  PauseReasons::Release(kPauseReason);
  ShowMenuBanner();
  StartRoutine(SetAppOpenBoolFalse());
}

// The game stands still while the pop-up closes, so its animation runs in real time.
Routine CrossPromoPopupView::DestroyAfterClose() {
  // Waits 0.5 + 0.1 = 0.6 real seconds, so the card has finished shrinking before its object goes.
  co_await WaitRealSeconds{kCloseSeconds + kDestroyAfterCloseSeconds};
  Destroy(&GetGameObject());
}

Routine CrossPromoPopupView::SetAppOpenBoolFalse() {
  co_await WaitSeconds{kAppOpenAgainSeconds};
  AdAndAnalyticsManager::AppOpenAllowed = true;
}

void CrossPromoPopupView::RegisterHandlers() {
  HandlerRegistry::Register<CrossPromoPopupView>("CrossPromoPopupView", "OpenURL",
                                                 &CrossPromoPopupView::OpenURL);
  HandlerRegistry::Register<CrossPromoPopupView>("CrossPromoPopupView", "ClosePopup",
                                                 &CrossPromoPopupView::ClosePopup);
}

}  // namespace vex::CrossPromo
