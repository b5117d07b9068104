#pragma once

#include <string_view>

namespace vex {

// The shape of a tween's progress. Each ease maps 0 to 0 and 1 to 1; the Back eases overshoot
// (by `overshoot`, 1.70158 by default, about 10 %) and the Elastic ones swing past the ends on
// the way.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Count  // number of eases, not an ease
};

class Eases {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;
  // What a tween uses unless told otherwise.
  static constexpr Ease kDefault = Ease::OutQuad;

  // The curves the game's panels, pop-ups and scale animations name by what a move should look
  // like:
  // - steady: constant speed;
  // - settle: fast at first, then slowing into place (also the default);
  // - pop: past the goal by about a tenth, then back onto it, as a pop-up or a coin appears;
  // - draw back: a little backwards first, then away fast, as a padlock falls off;
  // - swing: gentle at both ends.
  static constexpr Ease kSteady = Ease::Linear;
  static constexpr Ease kSettle = Ease::OutQuad;
  static constexpr Ease kPop = Ease::OutBack;
  static constexpr Ease kDrawBack = Ease::InBack;
  static constexpr Ease kSwing = Ease::InOutSine;

  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

  // The ease of a name as content writes it: "linear", "OutBack", "easeInOutQuad" (case and an
  // "ease" prefix ignored). An unknown name logs once and gives `fallback`.
  static Ease FromName(std::string_view name, Ease fallback = kDefault);
  static std::string_view Name(Ease ease);
};

}  // namespace vex
