#include "app/scenes/race_nitro_offer.hpp"

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/garage/nitro_offer_panel.hpp"

namespace vex {

using namespace ui_kit;

void BuildRaceNitroOffer(GameObject& canvas) {
  // The panel only holds the card: the road and the controls stay in reach around it. It lies
  // under every other screen of the run (pause, revive, results), which cover it.
  GameObject* panel = AddLayer("NitroOfferPanel", canvas);
  panel->GetTransform().SetSiblingIndex(0);
  auto* offer = panel->AddComponent<UIButtonsd>();
  // On the left edge, between the counters above and the steering buttons below.
  GameObject* card = AddMark("NitroOfferCard", *panel, {}, {520, 170}, kPanelColor);
  PlaceOnEdge(*card, {0, 0.5f}, {0, 0.5f}, {40, -40});
  AddText("Caption", *card, {0, 40}, "FREE NITRO FOR THIS RUN", 34);
  Button* accept =
      AddButton("Accept", *card, {0, -35}, {240, 76}, "GET IT", {{offer, "OnAcceptButtonClicked"}});
  offer->buyNitroPanel = panel;
  offer->buyNitroImage = card->GetComponent<RectTransform>();
  offer->buyNitroButton = accept;
}

}  // namespace vex
