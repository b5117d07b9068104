/*
 * Reads the effects level from the player's progress and the mute flag from the key-value store.
 */
#include "game/race/common/car_sound_settings.hpp"

#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {

float CarSoundSettings::EffectLevel() {
  const float level = PlayerProgress::Instance().GetSoundEffectLevel();
  // A stored level that is not a finite number counts as full.
  return std::isfinite(level) ? level : 1.0f;
}

bool CarSoundSettings::IsMuted() {
  return KeyValueStore::Instance().GetInt(Texts::Get(RaceTexts::kSoundMutedKey)) == 1;
}

}  // namespace vex
