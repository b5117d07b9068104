/*
 * Turns gauge readings into the nitro button's behaviour. ShowLevel records the fill that the
 * other methods decide by: a click either spends a charge and runs Boost until the fill is gone,
 * or asks for a rewarded ad, whose outcome comes back through OnAdRewarded or OnAdClosed. Two
 * flags tie these together: emptyLatched_ marks a gauge already reported empty, and ready_ holds
 * back the next ad request.
 */
#include "game/driving_ui/nitro_fill.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"

namespace vex {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* held = object.Get()) held->SetActive(active);
}

bool RewardedAdsAllowed() {
  const AdSettings& settings = AdSettings::Current();
  return settings.AdsEnabled && settings.RewardedEnabled;
}

}  // namespace

// Takes a percentage, so 35 becomes a fill of 0.35.
void NitroFill::ShowLevel(float level) {
  fill_ = level / 100.f;
  if (Image* image = fillImage.Get()) image->SetFillAmount(fill_);
  if (fill_ != 0.f) {
    SetActive(nitroOnIcon, true);
    SetActive(nitroOffIcon, false);
    emptyLatched_ = false;
    return;
  }
  SetActive(nitroOffIcon, true);
  SetActive(nitroOnIcon, false);
  if (emptyLatched_) return;
  // Latched before the call, so repeated zero readings, even one made from inside OnGaugeEmpty,
  // report a single emptying. A later non-zero level re-arms it.
  emptyLatched_ = true;
  if (NitroManager* manager = nitroManager.Get()) manager->OnGaugeEmpty();
}

// The pause screen's nitro button and its indicator, its third child.
void NitroFill::SetPauseButton(bool interactable) {
  Button* button = PausenitroButton.Get();
  if (!button) return;
  button->SetInteractable(interactable);
  Transform& transform = button->GetGameObject().GetTransform();
  if (transform.ChildCount() > 2) transform.GetChild(2)->GetGameObject().SetActive(interactable);
}

void NitroFill::OnNitroButtonClick() {
  SetPauseButton(false);
  SetActive(HornButton, false);
  // The horn is released here because its button has just been hidden.
  if (RunButtons* buttons = forwarder.Get()) buttons->HornReleased();
  if (fill_ > 0.f) {
    // The charge is paid at the start of the boost, not when the gauge runs out.
    if (NitroManager* manager = nitroManager.Get()) manager->SpendCharge();
    StartRoutine(Boost());
    return;
  }
  OfferRewardedAd();
}

// An empty gauge with no charge left: one more charge for a watched ad, once the last boost or
// press has settled.
void NitroFill::OfferRewardedAd() {
  AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
  const bool online = Reachability::IsReachable();
  if (hub && online && RewardedAdsAllowed()) {
    // Needs a gauge reported empty and ready_, which Boost sets at its end and MarkReadyLater sets
    // after a press.
    if (!emptyLatched_ || !ready_) return;
    SetActive(HornButton, true);
    // Stays disabled until OnAdRewarded or OnAdClosed enables it again.
    if (Button* button = nitroButton.Get()) button->SetEnabled(false);
    if (const RewardTag* tag = setAdRewardType.Get()) {
      hub->RequestRewardedAd(*tag);
    } else {
      hub->RequestRewardedAd(RewardType::Nitro);
    }
    if (RunButtons* buttons = forwarder.Get()) buttons->GamePause();
    // Looked up after GamePause, so the test sees the panel as the pause leaves it.
    const GameObject* panel = pausePanel.Get();
    if (Button* pauseNitro = PausenitroButton.Get();
        pauseNitro && panel && panel->IsActiveInHierarchy()) {
      pauseNitro->GetGameObject().SetActive(true);
      SetPauseButton(true);
    }
    return;
  }
  SetActive(HornButton, true);
  if (Button* pauseNitro = PausenitroButton.Get()) pauseNitro->GetGameObject().SetActive(false);
  SetPauseButton(true);
  if (hub) {
    hub->ShowMessage(std::string(online ? AdTexts::kAdUnavailable : AdTexts::kNoConnection));
  }
}

Routine NitroFill::Boost() {
  boosting_ = true;
  if (Button* button = nitroButton.Get()) button->SetEnabled(false);
  while (fill_ > 0.f) {
    if (RunButtons* buttons = forwarder.Get()) buttons->NitroPressed();
    // The fill changes only through ShowLevel, so the loop must give up the frame or it would
    // never end.
    co_await EndOfFrame{};
  }
  NitroStock::Instance().SetSavedFill(fill_);
  if (RunButtons* buttons = forwarder.Get()) buttons->NitroReleased();
  if (Button* button = nitroButton.Get()) button->SetEnabled(true);
  SetActive(HornButton, true);
  SetPauseButton(true);
  if (emptyLatched_) ready_ = true;
  boosting_ = false;
}

void NitroFill::OnAdRewarded() {
  if (NitroManager* manager = nitroManager.Get()) manager->AddCharge();
  // The next ad has to wait for another press or boost to settle. OnAdClosed leaves the flag
  // alone, so an unrewarded offer can be repeated.
  ready_ = false;
  if (Button* button = nitroButton.Get()) button->SetEnabled(true);
}

void NitroFill::OnAdClosed() {
  if (Button* button = nitroButton.Get()) button->SetEnabled(true);
}

void NitroFill::OnPointerUp(PointerEventData& /*data*/) {
  StartRoutine(MarkReadyLater());
}

Routine NitroFill::MarkReadyLater() {
  co_await WaitSeconds{kReadyDelay};
  // Checked after the wait, since the gauge may have been refilled in the meantime.
  if (emptyLatched_) ready_ = true;
}

void NitroFill::RegisterHandlers() {
  // The strings are the names scenes bind to, so renaming a method must not change them.
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnNitroButtonClick",
                                       &NitroFill::OnNitroButtonClick);
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnAdRewarded", &NitroFill::OnAdRewarded);
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnAdClosed", &NitroFill::OnAdClosed);
}

}  // namespace vex
