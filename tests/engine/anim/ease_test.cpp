/*
 * Checks the easing curves at fixed points and the lookup of an ease by its written name. Curves
 * are evaluated directly, with no runtime or clock.
 */
#include "engine/anim/ease.hpp"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(AnimEase, ValuesAtTheStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    float middle;
  };
  // In and out forms mirror each other: InQuad 0.25 and OutQuad 0.75 add up to 1. The back and
  // elastic eases leave the 0 to 1 range midway, so callers cannot rely on a bounded result
  // between the ends.
  for (const Case& c :
       {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
        Case{Ease::InOutQuad, 0.5f}, Case{Ease::InCubic, 0.125f}, Case{Ease::InSine, 0.292893f},
        Case{Ease::InBack, -0.0876975f}, Case{Ease::OutBack, 1.0876975f},
        Case{Ease::InOutBack, 0.5f}, Case{Ease::OutBounce, 0.765625f}, Case{Ease::InExpo, 0.03125f},
        Case{Ease::OutElastic, 1.015625f}}) {
    EXPECT_FLOAT_EQ(Eases::Evaluate(c.ease, 0.f), 0.f) << Eases::Name(c.ease);
    EXPECT_NEAR(Eases::Evaluate(c.ease, 0.5f), c.middle, 1e-5f) << Eases::Name(c.ease);
    EXPECT_FLOAT_EQ(Eases::Evaluate(c.ease, 1.f), 1.f) << Eases::Name(c.ease);
  }
  // Relies on the eases being numbered from 0 without gaps and on Count coming last; an ease added
  // before Count is then covered here too.
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Eases::Evaluate(ease, -0.5f), 0.f) << "clamped below";
    EXPECT_FLOAT_EQ(Eases::Evaluate(ease, 1.5f), 1.f) << "clamped above";
  }
  EXPECT_GT(Eases::Evaluate(Ease::OutBack, 0.5f, 3.f), Eases::Evaluate(Ease::OutBack, 0.5f))
      << "a larger overshoot swings further";
}

// Letter case, underscores and a leading "ease" make no difference to the lookup.
TEST(AnimEase, NamesAsContentWritesThem) {
  EXPECT_EQ(Eases::FromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(Eases::FromName("inback"), Ease::InBack);
  EXPECT_EQ(Eases::FromName("Linear"), Ease::Linear);
  EXPECT_EQ(Eases::FromName("ease_in_out_quad"), Ease::InOutQuad);
  EXPECT_EQ(Eases::FromName("wobble", Ease::Linear), Ease::Linear) << "unknown: the fallback";
}

}  // namespace
}  // namespace vex
