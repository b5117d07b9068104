/*
 * Keeps one quality value from -1 to 1 and pushes it to the engine, the store and the menu. At
 * start the value comes from the store, or from the device's memory if detection has not run yet;
 * after that it comes from button clicks. Both paths end in Apply, so the engine level, the
 * highlight and the stored value change together. A click also runs a loading bar that follows a
 * fixed time, not real progress.
 */
#include "game/menus/quality_manager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/menus/menu_texts.hpp"

namespace vex {
namespace {

const std::string& Key(std::string_view key) {
  return Texts::Get(key);
}

}  // namespace

int QualityManager::DetectQuality(int memoryMegabytes, int lowThreshold, int highThreshold) {
  // With thresholds 4000 and 6101, 4000 MB gives low, 6100 medium and 6101 high. Low is tested
  // first, so it wins if the scene's thresholds overlap.
  if (memoryMegabytes <= lowThreshold) return kLow;
  return memoryMegabytes >= highThreshold ? kHigh : kMedium;
}

int QualityManager::StoredQuality() {
  // A missing entry reads as medium and passes the range check, so only a stored value outside -1
  // to 1 is logged.
  const int stored = KeyValueStore::Instance().GetInt(Key(MenuTexts::kQualityKey), kMedium);
  if (stored >= kLow && stored <= kHigh) return stored;
  Log::Warning(fmt::runtime(Texts::Get(MenuTexts::kOutOfRange)), Key(MenuTexts::kQualityKey),
               stored, kMedium);
  return kMedium;
}

void QualityManager::Start() {
  KeyValueStore& store = KeyValueStore::Instance();
  quality_ = StoredQuality();
  // The flag makes detection a one-time step; without it, each start would overwrite the quality
  // the player chose.
  if (store.GetInt(Key(MenuTexts::kQualityDetectedKey)) == 0) {
    quality_ = DetectQuality(Device::SystemMemorySize(), lowMemoryThreshold, highMemoryThreshold);
    store.SetInt(Key(MenuTexts::kQualityDetectedKey), 1);
  }
  Apply();
}

void QualityManager::ChangeQuality() {
  QualityButtonClick(quality_ == kHigh ? kLow : quality_ + 1);
}

void QualityManager::QualityButtonClick(int value) {
  if (value < kLow || value > kHigh) return;
  quality_ = value;
  StartRoutine(FakeLoadingBar());
  Apply();
  if (SoundEffectsPlayer* sounds = soundController.Get()) sounds->PlayButtonSound();
}

void QualityManager::Apply() {
  // Both targets are offsets of the quality: low (-1) lights highlight 0 and sets level 1, high
  // (1) lights highlight 2 and sets level 3.
  for (int i = 0; i < 3; ++i) {
    if (GameObject* highlight = highlights[static_cast<std::size_t>(i)].Get()) {
      highlight->SetActive(i == quality_ + 1);
    }
  }
  QualitySettings::SetQualityLevel(quality_ + 2);
  KeyValueStore::Instance().SetInt(Key(MenuTexts::kQualityKey), quality_);
  if (GameObject* hidden = lowQualityHidden.Get()) hidden->SetActive(quality_ != kLow);
}

Routine QualityManager::FakeLoadingBar() {
  if (GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
  float elapsed = 0;
  while (elapsed < kBarSeconds) {
    // Unscaled time keeps the bar moving while game time is slowed or stopped.
    elapsed += Time::UnscaledDeltaTime();
    const float fraction = elapsed / kBarSeconds;
    if (Text* text = loadingText.Get()) {
      text->SetText(std::to_string(static_cast<int>(std::nearbyint(fraction * 100))) +
                    Texts::Get(MenuTexts::kPercentSuffix));
    }
    if (Image* fill = fillImage.Get()) fill->SetFillAmount(fraction);
    co_await EndOfFrame{};
  }
  co_await WaitRealSeconds{kBarHoldSeconds};
  if (GameObject* panel = loadingPanel.Get()) panel->SetActive(false);
}

void QualityManager::RegisterHandlers() {
  using Q = QualityManager;
  HandlerRegistry::Register<Q>("QualityManager", "ChangeQuality", &Q::ChangeQuality);
  HandlerRegistry::Register<Q>("QualityManager", "QualityButtonClick", &Q::QualityButtonClick);
}

}  // namespace vex
