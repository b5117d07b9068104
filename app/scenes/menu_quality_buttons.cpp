/*
 * Builds the quality block of the settings and hands its pieces to two components on the root: the
 * manager gets the highlights and the loading bar, the filter gets the buttons. The manager is
 * made first, because the buttons bind their clicks to it.
 */
#include "app/scenes/menu_quality_buttons.hpp"

#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/quality_button_filter.hpp"
#include "game/menus/quality_manager.hpp"

namespace vex {

using namespace ui_kit;

void BuildQualityButtons(GameObject& tab, GameObject& panel, GameObject& root,
                         SoundEffectsPlayer* soundPlayer) {
  QualityManager& quality = *root.AddComponent<QualityManager>();
  quality.soundController = soundPlayer;
  QualityButtonFilter& filter = *root.AddComponent<QualityButtonFilter>();
  const char* levels[] = {"QualityLow", "QualityMedium", "QualityHigh"};
  const char* labels[] = {"LOW", "MEDIUM", "HIGH"};
  // The argument each button passes, as text: one less than its index, so LOW sends -1 and HIGH
  // sends 1.
  const char* values[] = {"-1", "0", "1"};
  for (int i = 0; i < 3; ++i) {
    // The three levels stand at x = -450, 0 and 450.
    const Vector2 at{static_cast<float>(i - 1) * 450, -120};
    // Both looks of a level share its place and its highlight; the filter shows one of them.
    for (int look = 0; look < 2; ++look) {
      const std::string name = std::string(levels[i]) + (look == 0 ? "" : "Alt");
      Button* button = AddButton(name, tab, at, kWideButton, labels[i],
                                 {{&quality, "QualityButtonClick", values[i]}});
      // The two looks of a level sit side by side in the filter: LOW in 0 and 1, MEDIUM in 2 and
      // 3, HIGH in 4 and 5. The medium "Alt" button is 1 * 2 + 1 = 3.
      filter.buttons[static_cast<std::size_t>(i * 2 + look)] = &button->GetGameObject();
    }
    quality.highlights[static_cast<std::size_t>(i)] =
        AddMark("Chosen", tab, {at.x, at.y - 100}, {300, 16}, kButtonColor);
  }
  AddButton("QualityNext", tab, {0, -280}, kWideButton, "QUALITY >", {{&quality, "ChangeQuality"}});
  // Laid over the whole panel and not just the tab, and hidden from the start.
  GameObject* bar = AddPanel("QualityLoading", panel, false);
  quality.loadingPanel = bar;
  quality.loadingText = AddText("Percent", *bar, {0, 60}, "");
  quality.fillImage =
      AddMark("Fill", *bar, {0, -60}, {1200, 40}, kButtonColor)->GetComponent<Image>();
}

}  // namespace vex
