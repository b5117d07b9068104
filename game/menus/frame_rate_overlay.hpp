#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/menus/ui_range.hpp"

namespace vex {

class RectTransform;
class Text;

// A small developer window with the frames per second, averaged over half a second and
// coloured by how smooth the game runs. It survives scene loads and can be dragged anywhere on
// the screen.
class FrameRateOverlay : public Behaviour, public DragHandler {
 public:
  static constexpr SUIRangeAttribute kDecimalsRange{0, 10};
  static constexpr int kTargetFrameRate = 60;
  static constexpr int kFontSize = 30;
  static constexpr float kSmoothFrom = 30;
  static constexpr float kStutterUpTo = 10;

  // Set in the scene. The window is in screen pixels from the top-left corner.
  Rect windowRect{10, 10, 150, 50};
  bool colorByRate = true;
  bool draggable = true;
  float updateInterval = 0.5f;  // scaled seconds
  int decimals = 1;

  // Green from 30 frames per second, yellow at 10 and below, red between.
  static Color ColorFor(float average);

  const std::string& LabelText() const { return labelText_; }
  const Color& TextColor() const { return textColor_; }
  // The window as drawn, or nullptr before the first draw.
  RectTransform* Window() const;

  void OnDrag(PointerEventData& data) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Routine Measure();
  void Draw();

  float rateSum_ = 0;
  int frameCount_ = 0;
  Color textColor_ = Color::White();
  std::string labelText_;
  Ref<RectTransform> window_;
  Ref<Text> label_;
};

}  // namespace vex
