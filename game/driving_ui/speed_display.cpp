/*
 * Turns a speed and gear into the speedometer's text, fill and needle. Start reads the full-scale
 * speed from the key-value store, and Show measures each reading against it, doing nothing while
 * the scale is zero or less.
 */
#include "game/driving_ui/speed_display.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/hud_tuning.hpp"

namespace vex {

void SpeedDisplay::Awake() {
  instance_ = Ref<SpeedDisplay>(this);
}

void SpeedDisplay::Start() {
  const float stored = KeyValueStore::Instance().GetFloat(
      Texts::Get(DrivingUiTexts::kSpeedometerScaleKey), kDefaultFullScale);
  // A damaged stored scale leaves the speedometer still, as a zero one does.
  fullScale_ = std::isfinite(stored) ? stored : 0.f;
}

void SpeedDisplay::Show(float speed, const std::string& gear) {
  if (fullScale_ <= 0.f) return;
  shownSpeed_ = HudTuning::DisplayFigure(speed);
  // textSpeed_ starts at -1, so a first figure of 0 is still written; after that the text changes
  // only with the figure.
  if (Text* text = speedText.Get(); text && shownSpeed_ != textSpeed_) {
    char digits[16];
    const auto end = fmt::format_to_n(digits, sizeof digits, "{}", shownSpeed_).out;
    text->SetText(std::string(digits, end));
    textSpeed_ = shownSpeed_;
  }
  if (Text* text = gearText.Get(); text && text->GetText() != gear) text->SetText(gear);
  // Not clamped here: speed 80 on a scale of 160 gives 0.5, which puts the needle at -135 degrees
  // when maxAngle is 270.
  const float fraction = speed / fullScale_;
  if (Image* image = fillImage.Get()) image->SetFillAmount(fraction * maxFill);
  if (Transform* hand = needle.Get()) hand->SetLocalEulerAngles({0.f, 0.f, -fraction * maxAngle});
}

}  // namespace vex
