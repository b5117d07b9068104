/*
 * Slides a scene-defined group of UI elements between shown and hidden offsets, and swaps the two
 * buttons that trigger it. ShowUI and HideUI are bound by name through RegisterHandlers. Both walk
 * the index-aligned lists and hand elements to Move, except the first one when shown, whose height
 * depends on the garage banner.
 */
#include "game/menus/show_hide_ui.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"

namespace vex {
namespace {

bool GarageBannerShown() {
  const AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
  return hub && hub->HasBanner(BannerSize::Adaptive) &&
         AdSettings::Current().Banner(BannerPlacement::BannerGarage);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ShowHideUI::Move(std::size_t element, float to) {
  RectTransform* rect = uiRects[element].Get();
  // uiRects is indexed unchecked one line up, so callers must keep the element below its size.
  if (!rect || element >= isX.size()) return;
  if (isX[element]) {
    Tweens::AnchorPosX(*rect, to, kMoveSeconds);
  } else {
    Tweens::AnchorPosY(*rect, to, kMoveSeconds);
  }
}

void ShowHideUI::ShowUI() {
  for (std::size_t i = 0; i < uiRects.size(); ++i) {
    if (i == 0) {
      if (RectTransform* first = uiRects[0].Get()) {
        Tweens::AnchorPosY(*first, GarageBannerShown() ? kFirstYAboveBanner : kFirstY,
                           kMoveSeconds);
      }
    } else if (i < uiPosList.size()) {
      Move(i, uiPosList[i]);
    }
  }
  SetShown(backButton, false);
  SetShown(showHideUI, true);
}

void ShowHideUI::HideUI() {
  // An offset of 200 hides at -200. Element 0 uses its list entry here, while ShowUI places it at
  // a fixed height.
  for (std::size_t i = 0; i < uiRects.size() && i < uiPosList.size(); ++i) Move(i, -uiPosList[i]);
  SetShown(backButton, true);
  SetShown(showHideUI, false);
}

void ShowHideUI::RegisterHandlers() {
  HandlerRegistry::Register<ShowHideUI>("ShowHideUI", "ShowUI", &ShowHideUI::ShowUI);
  HandlerRegistry::Register<ShowHideUI>("ShowHideUI", "HideUI", &ShowHideUI::HideUI);
}

}  // namespace vex
