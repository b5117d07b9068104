#include "app/scenes/menu_popups.hpp"

#include <memory>

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/panel_fade.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Vector2 kPopupSize{900, 500};
constexpr float kBackdropAlpha = 0.6f;

// A full-screen backdrop that dims the menu behind a pop-up and takes the touches meant for it.
GameObject* AddBackdrop(const std::string& name, GameObject& canvas) {
  GameObject* backdrop = AddPanel(name, canvas, false);
  backdrop->AddComponent<CanvasGroup>()->SetAlpha(kBackdropAlpha);
  return backdrop;
}

GameObject* AddCard(const std::string& name, GameObject& canvas) {
  GameObject* card = AddMark(name, canvas, {0, 0}, kPopupSize, kPanelColor);
  card->SetActive(false);
  return card;
}

void BuildNotice(MenuParts& m) {
  HomeManager& h = *m.home;
  GameObject* backdrop = AddBackdrop("NoticeBackdrop", *m.canvas);
  GameObject* notice = AddCard("NoticePanel", *m.canvas);
  h.noticeText = Ref<Text>(
      AddText("NoticeText", *notice, {0, 80}, Texts::Get(DataTexts::kNotEnoughGoldNotice)));
  AddButton("NoticeOk", *notice, {0, -140}, kSmallButton, "OK", {{m.home, "CloseNotice"}});
  h.noticeBackdrop = std::make_unique<PanelFade>(backdrop);
  h.noticePanel = std::make_unique<PanelFade>(notice);
}

void BuildMessagePopup(MenuParts& m) {
  GameObject* backdrop = AddBackdrop("MessageBackdrop", *m.canvas);
  GameObject* card = AddCard("MessagePopup", *m.canvas);
  auto* popup = m.root->AddComponent<MenuPopupA>();
  popup->panel = card;
  popup->backdrop = backdrop;
  popup->soundHost = m.home->soundHost;
  popup->titleText = AddText("Title", *card, {0, 170}, "", 56);
  popup->messageText = AddText("Message", *card, {0, 40}, "", 40);
  Button* first =
      AddButton("MessageFirst", *card, {-220, -150}, kWideButton, "", {{popup, "FirstButton"}});
  popup->firstLabelText = &LabelOf(*first);
  Button* second =
      AddButton("MessageSecond", *card, {220, -150}, kWideButton, "", {{popup, "SecondButton"}});
  popup->secondLabelText = &LabelOf(*second);
  popup->secondButton = &second->GetGameObject();
}

// Asks for a rating; the rate button marks the game rated, opens the store page and thanks the
// player on a second page. Once it has closed after a rating, the menu's rate-us entry goes.
void BuildRateUsPopup(MenuParts& m) {
  HomeManager& h = *m.home;
  // The menu's one reward handler, made here unless the garage's screens made it already.
  auto* rewards = m.root->GetComponent<RewardedAdsManager>();
  if (!rewards) rewards = m.root->AddComponent<RewardedAdsManager>();
  GameObject* backdrop = AddBackdrop("RateUsBackdrop", *m.canvas);
  GameObject* card = AddCard("RateUsPopup", *m.canvas);
  auto* popup = m.root->AddComponent<MenuPopupB>();
  popup->panel = card;
  popup->backdrop = backdrop;
  popup->soundHost = h.soundHost;
  GameObject* ask = AddMark("RateUsAsk", *card, {0, 0}, kPopupSize, kPanelColor);
  AddText("RateUsText", *ask, {0, 80}, "ENJOYING THE RIDE?");
  AddButton("RateNow", *ask, {-220, -140}, kWideButton, "RATE",
            {{rewards, "RateUsButton"}, {popup, "ShowSecondPage"}});
  AddButton("RateLater", *ask, {220, -140}, kWideButton, "LATER", {{m.home, "RateusPopupclose"}});
  GameObject* thanks = AddMark("RateUsThanks", *card, {0, 0}, kPopupSize, kPanelColor);
  AddText("ThanksText", *thanks, {0, 80}, "THANK YOU!");
  AddButton("ThanksClose", *thanks, {0, -140}, kSmallButton, "OK", {{popup, "CloseWithSound"}});
  thanks->SetActive(false);
  popup->firstPage = ask;
  popup->secondPage = thanks;
  h.rateUsPopup = card;
  h.rateUsCard = ask;
  popup->AddClosedListener([home = Ref<HomeManager>(m.home)] {
    if (HomeManager* shown = home.Get()) shown->HideRateUsOnceRated();
  });
}

}  // namespace

void BuildMenuPopups(MenuParts& m) {
  BuildNotice(m);
  BuildRateUsPopup(m);
  BuildMessagePopup(m);  // over the others: the back key closes it first
}

}  // namespace vex
