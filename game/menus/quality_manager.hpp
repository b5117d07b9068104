#pragma once

#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/sound_effects_player.hpp"

namespace vex {

// The graphics quality: low (-1), medium (0) or high (1), picked from the device's memory on the
// first launch, stored, and applied as the engine's quality levels 1 to 3. A change shows a short
// loading bar while the new level settles.
class QualityManager : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kLow = -1;
  static constexpr int kMedium = 0;
  static constexpr int kHigh = 1;
  static constexpr float kBarSeconds = 1.75f;
  static constexpr float kBarHoldSeconds = 0.25f;

  // The quality a device of `memoryMegabytes` gets on its first launch.
  static int DetectQuality(int memoryMegabytes, int lowThreshold, int highThreshold);
  // The stored quality (medium when it holds no quality value, with a log line).
  static int StoredQuality();

  // Set in the scene.
  Ref<SoundEffectsPlayer> soundController;
  int lowMemoryThreshold = 4000;
  int highMemoryThreshold = 6101;
  Ref<GameObject> loadingPanel;
  Ref<Text> loadingText;
  Ref<Image> fillImage;
  // The highlight of the low, medium and high buttons.
  std::array<Ref<GameObject>, 3> highlights;
  // Hidden at low quality.
  Ref<GameObject> lowQualityHidden;

  // Handlers (bound by name in the scene).
  void ChangeQuality();
  void QualityButtonClick(int value);
  int Quality() const { return quality_; }

 protected:
  void Start() override;

 private:
  void Apply();
  Routine FakeLoadingBar();

  int quality_ = kMedium;
};

}  // namespace vex
