/*
 * Decides afresh on each call whether the upgrade hint shows: the images are hidden first, each
 * condition against the hint then returns early, and only a call that passes them all turns the
 * images on.
 */
#include "game/menus/upgrade_hint.hpp"

#include <charconv>
#include <string>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/garage/garage_browser_texts.hpp"

namespace vex {
namespace {

bool Maxed(std::string_view prefix, int rosterIndex) {
  return KeyValueStore::Instance().GetInt(Texts::Get(prefix) + std::to_string(rosterIndex)) == 1;
}

}  // namespace

void UpgradeHint::Refresh(int rosterIndex) {
  for (const Ref<GameObject>& image : upgradeCarImage) {
    if (GameObject* object = image.Get()) object->SetActive(false);
  }
  using namespace GarageBrowserTexts;
  if (Maxed(kEngineMaxedKeyPrefix, rosterIndex) && Maxed(kBrakeMaxedKeyPrefix, rosterIndex) &&
      Maxed(kHandlingMaxedKeyPrefix, rosterIndex)) {
    return;
  }
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(maxPRList.size())) return;
  const int recommended = recommendedRating ? recommendedRating() : 0;
  // With 300 recommended, a highest rating of 290 keeps the hint hidden; 320 lets it show while
  // the displayed rating is below 300.
  if (maxPRList[static_cast<std::size_t>(rosterIndex)] < recommended) return;
  const Text* text = levelPanelPR.Get();
  if (!text) return;
  const std::string& shown = text->GetText();
  int rating = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), rating);
  // Parsing stops at the first character that is no digit, so the end is compared too: "280 x"
  // would otherwise pass as 280.
  if (error != std::errc() || end != shown.data() + shown.size()) return;
  if (rating >= recommended) return;
  for (const Ref<GameObject>& image : upgradeCarImage) {
    if (GameObject* object = image.Get()) object->SetActive(true);
  }
}

}  // namespace vex
