#include "game/menus/game_open.hpp"

#include "engine/services/device.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

int GameOpen::LanguageFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Turkish:
      return 1;
    case SystemLanguage::German:
      return 2;
    case SystemLanguage::French:
      return 3;
    case SystemLanguage::Spanish:
      return 4;
    case SystemLanguage::Portuguese:
      return 6;
    case SystemLanguage::Russian:
      return 7;
    default:
      return 0;
  }
}

void GameOpen::Awake() {
  PlayerProgress& progress = PlayerProgress::Instance();
  // The menu stamps the version on its first visit, so an unstamped one means a first launch.
  if (progress.GetFirstVersionCode() != PlayerProgress::kUnstampedVersionCode) return;
  progress.SetLanguage(LanguageFor(Device::Language()));
}

}  // namespace vex
