/*
 * Adds the cross-promotion to the home menu: a pop-up template registered under a name from the
 * text table, a manager that is told the name, and two buttons on the home panel. The buttons
 * start hidden and are handed to the home manager, which also receives their clicks. The home
 * manager and the home panel must exist before the build, since both are used at once.
 */
#include "app/scenes/menu_cross_promo.hpp"

#include <string>

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/cross_promo_popup.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

using namespace ui_kit;
using CrossPromo::CrossPromoManager;
using CrossPromo::CrossPromoPopupView;

constexpr Vector2 kPictureSize{1280, 720};
constexpr Vector2 kPromoButtonSize{180, 180};

// The pop-up over a dimmed menu: the promoted game's picture, fitted to its own shape, and a
// close button at its corner.
void BuildPopup(GameObject& root) {
  // The pop-up keeps the scaler's own reference size, not the menu's.
  MakeCanvas(root, {.reference = {800, 600}, .fit = Fit::Expand});
  auto* view = root.AddComponent<CrossPromoPopupView>();
  AddPanel("Backdrop", root, true, {0, 0, 0, 0.7f});
  GameObject* card = AddHolder("Card", root, {0, 0}, kPictureSize);
  view->card = Ref<RectTransform>(RectTransform::Of(*card));
  GameObject* picture =
      AddMark("PromoPicture", *card, {0, 0}, kPictureSize, Color::White(), Touches::Catch);
  auto* image = picture->GetComponent<Image>();
  // The picture takes the largest size of its own shape that fits the card: a square one would
  // become 720 by 720 on the 1280 by 720 card.
  picture->AddComponent<AspectRatioFitter>()->SetAspectMode(AspectRatioFitter::Mode::FitInParent);
  MakeButton(*picture, {{view, "OpenURL"}});
  view->promoImage = Ref<Image>(image);
  // The centre lies at (580, 300), so the 100-unit button ends 10 units inside the card's corner.
  // It hangs on the card and not on the picture, so it keeps its place when the picture is fitted
  // to a smaller size.
  AddButton("Close", *card, {kPictureSize.x / 2 - 60, kPictureSize.y / 2 - 60}, {100, 100}, "X",
            {{view, "ClosePopup"}});
}

}  // namespace

void BuildCrossPromotion(MenuParts& m) {
  const std::string& popupName = Texts::Get(MenuTexts::kCrossPromoPopupPrefab);
  // Building the menu again finds the name taken and keeps the template already registered.
  if (!Prefabs::Has(popupName)) Prefabs::Register(popupName, BuildPopup);
  auto* manager = GameObject::Create("CrossPromo")->AddComponent<CrossPromoManager>();
  manager->crossPromoPopup = popupName;

  HomeManager& h = *m.home;
  GameObject& home = *m.nav->menu;
  Button* promo = AddButton("CrossPromoButton", home, {-640, -90}, kPromoButtonSize, "",
                            {{m.home, "OpenCrossPromoPopUp"}}, {.face = Color::White()});
  // Hidden until something shows it through the reference stored on the next line.
  promo->GetGameObject().SetActive(false);
  h.crossPromoButton = promo;
  Button* more = AddButton("MoreGames", home, {640, -90}, {300, 110}, "MORE GAMES",
                           {{m.home, "MoreGamelink"}});
  more->GetGameObject().SetActive(false);
  h.moreGame = more;
}

}  // namespace vex
