/*
 * Turns a tween's linear progress into eased progress and translates between eases and their
 * names. Evaluate settles the ends itself and sends what lies between to small curve functions;
 * most families define only their In curve, from which Out and InOut derive the other two.
 * FromName and Name share one table indexed by the enum's value.
 */
#include "engine/anim/ease.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Entries must stand in the order of the Ease enum, since FromName casts an index back to an Ease
// and Name indexes by one. The size comes from Ease::Count, so an ease added without a name still
// compiles and leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

constexpr float kPi = Mathf::kPi;

// Four parabolas of the same steepness, each shifted so that it meets its neighbour at 1. At t =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1. The offsets
// 0.75, 0.9375 and 0.984375 are the low points of the ever smaller bounces.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(t * 2.f) * 0.5f : 1.f - in((1.f - t) * 2.f) * 0.5f;
}

float InSine(float t) {
  return 1.f - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InQuart(float t) {
  return t * t * t * t;
}
float InQuint(float t) {
  return t * t * t * t * t;
}
// The power alone gives 2^-10, about 0.001, at 0, hence the special case.
float InExpo(float t) {
  return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
}
// Needs t within -1..1, or the root is of a negative number; Evaluate's end checks ensure that.
float InCirc(float t) {
  return 1.f - std::sqrt(1.f - t * t);
}
float InElastic(float t) {
  if (t == 0.f || t == 1.f) return t;
  return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * kPi / 3.f));
}
float InBounce(float t) {
  return 1.f - OutBounce(1.f - t);
}

// The In curve turned by half a turn: with InQuad, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, float (*in)(float)) {
  return 1.f - in(1.f - t);
}

// Negative while t < s / (s + 1), which is the pull backwards; at t = 1 it is 1 for every s.
float InBack(float t, float s) {
  return t * t * ((s + 1.f) * t - s);
}

std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (c != '_' && c != ' ' && c != '-')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

}  // namespace

// Progress outside 0..1 is clamped, and the ends are returned exactly, free of rounding in the
// curves. Only the Back eases read the overshoot. A value that is no ease falls through to linear.
float Eases::Evaluate(Ease ease, float t, float overshoot) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(t, InSine);
    case Ease::InOutSine:
      return InOut(t, InSine);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(t, InQuad);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(t, InCubic);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(t, InQuart);
    case Ease::InOutQuart:
      return InOut(t, InQuart);
    case Ease::InQuint:
      return InQuint(t);
    case Ease::OutQuint:
      return Out(t, InQuint);
    case Ease::InOutQuint:
      return InOut(t, InQuint);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(t, InExpo);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(t, InCirc);
    case Ease::InOutCirc:
      return InOut(t, InCirc);
    case Ease::InBack:
      return InBack(t, overshoot);
    case Ease::OutBack:
      return 1.f - InBack(1.f - t, overshoot);
    // Halving the curve would also halve its dip, so the overshoot is raised first: the default
    // 1.70158 becomes about 2.595, which dips by about 0.2, and half of that is again about 0.1.
    case Ease::InOutBack:
      return t < 0.5f ? InBack(t * 2.f, overshoot * 1.525f) * 0.5f
                      : 1.f - InBack((1.f - t) * 2.f, overshoot * 1.525f) * 0.5f;
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(t, InElastic);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
    case Ease::Count:
      break;
  }
  return t;
}

Ease Eases::FromName(std::string_view name, Ease fallback) {
  std::string folded = Folded(name);
  // Only a leading "ease" with something after it is cut: "easeInOutQuad" becomes "inoutquad",
  // while a bare "ease" stays and matches no name.
  if (folded.rfind("ease", 0) == 0 && folded.size() > 4) folded.erase(0, 4);
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (Folded(kNames[i]) == folded) return static_cast<Ease>(i);
  }
  // Kept across calls and compared by the spelling as given, so two spellings of one unknown name
  // log once each.
  static std::vector<std::string> reported;
  if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
    reported.emplace_back(name);
    Log::Warning("Unknown ease \"{}\"; using {}", name, Name(fallback));
  }
  return fallback;
}

std::string_view Eases::Name(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

}  // namespace vex
