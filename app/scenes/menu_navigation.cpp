#include "app/scenes/menu_navigation.hpp"

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/menu_widgets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {

using namespace menu_widgets;

void BuildInputBlocker(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  GameObject* blocker = AddPanel("InputBlocker", *m.canvas, false);
  blocker->GetComponent<Image>()->SetColor({0, 0, 0, 0});  // unseen, but it takes the touches
  nav.emptyPanel = blocker;
  // The mode buttons come in one by one as the mode selection opens.
  if (GameObject* modes = nav.modeSelectPanel.Get()) {
    for (const char* slot : {"CareerMode", "EndlessMode", "TimedMode"}) {
      if (Transform* found = modes->GetTransform().Find(slot)) {
        nav.modeSlots.emplace_back(&found->GetGameObject());
      }
    }
  }
}

void BuildScreenCover(MenuParts& m) {
  GameObject* cover = AddPanel("ScreenCover", *m.canvas, false);
  Image* image = cover->GetComponent<Image>();
  image->SetColor({0, 0, 0, 1});
  image->SetRaycastTarget(false);
  m.nav->fadeImage = cover;
}

void WireSettingsTabs(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  GameObject* panel = nav.settingPanel.Get();
  if (!panel) return;
  const char* tabs[] = {"TabGENERAL", "TabCONTROLS", "TabADVANCED"};
  for (int i = 0; i < UIAnimationManager::kSettingsTabs; ++i) {
    Transform* tab = panel->GetTransform().Find(tabs[i]);
    if (!tab) continue;
    nav.tabButtons[i] = tab->GetGameObject().GetComponent<Button>();
    nav.tabTitleTexts[i] = tab->GetGameObject().GetComponentInChildren<Text>(true);
  }
}

}  // namespace vex
