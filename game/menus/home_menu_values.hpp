#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/menus/menu_texts.hpp"

// The home menu's small shared helpers: its stored values and texts, and showing its objects.
namespace vex::home_menu {

// The chosen state of a free mode: never chosen, chosen, confirmed by a time of day.
constexpr int kChosen = 1;
constexpr int kConfirmed = 2;

inline KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

inline const std::string& T(std::string_view key) {
  return Texts::Get(key);
}

// A stored menu value kept to its range: anything else reads as the default, with a log line.
inline int StoredInt(std::string_view key, int lowest, int highest, int fallback = 0) {
  const int value = Store().GetInt(T(key), fallback);
  if (value >= lowest && value <= highest) return value;
  Log::Warning(fmt::runtime(T(MenuTexts::kOutOfRange)), T(key), value, fallback);
  return fallback;
}

inline void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace vex::home_menu
