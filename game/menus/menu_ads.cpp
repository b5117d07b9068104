/*
 * Holds the installed hub as a plain pointer it does not own; without one, Hub falls back to a
 * shared do-nothing object.
 */
#include "game/menus/menu_ads.hpp"

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

MenuAds*& Installed() {
  static MenuAds* installed = [] {
    // Registered once, on first use.
    StaticState::RegisterReset([] { Installed() = nullptr; });
    return nullptr;
  }();
  return installed;
}

}  // namespace

MenuAds& MenuAds::Hub() {
  static MenuAds none;
  MenuAds* hub = Installed();
  return hub ? *hub : none;
}

void MenuAds::Install(MenuAds* hub) {
  Installed() = hub;
}

bool MenuAds::HasHub() {
  return Installed() != nullptr;
}

}  // namespace vex
