/*
 * Checks tweens from creation to their end: timing, delays, loops, killing, completing, replacing
 * and lost targets, and the component that plays a tween when its object is shown. Tests create
 * tweens through the static Tweens calls, advance a simulated clock and read the target property
 * or what the handlers recorded. A tween can be reached through its handle, its id, its target or
 * its kind, and the tests mix these freely. Active tweens form one shared set, which is why
 * several tests end by checking the global count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween_animation.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {
namespace {

// Frames of 1/8 s keep the clock's sums exact.
struct TweenScene {
  // Order matters here: the runtime comes before the object, and the transform reference is taken
  // from the object just above it.
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f}};
  GameObject* object = GameObject::Create("panel");
  Transform& transform = object->GetTransform();
};

TEST(AnimTween, MovesOverItsDurationAndCompletes) {
  TweenScene scene;
  int completed = 0;
  Tween move =
      Tweens::LocalMove(scene.transform, {10, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
      });
  // Four frames are 0.5 s of a 1 s linear move, so x is half of 10.
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 5.f);
  EXPECT_TRUE(move.IsPlaying());
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 10.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move.IsActive()) << "a completed tween goes away";
  move.Kill();  // harmless on a finished handle
}

TEST(AnimTween, RealtimeTweensRunWhileTheGameIsFrozen) {
  TweenScene scene;
  Time::SetTimeScale(0.00001f);
  GameObject* other = GameObject::Create("other");
  Tweens::Scale(scene.transform, 2.f, 0.5f).SetRealtime();
  Tweens::Scale(other->GetTransform(), 2.f, 0.5f);
  // Half a real second finishes the realtime tween. The other one has seen about 0.000005 s of
  // scaled time and is still practically at 1.
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalScale().x, 2.f);
  EXPECT_NEAR(other->GetTransform().GetLocalScale().x, 1.f, 1e-3f) << "scaled time barely moves";
}

TEST(AnimTween, ZeroLengthCompletesAtItsFirstStepAndDelaysWait) {
  TweenScene scene;
  std::vector<std::string> journal;
  Tweens::AnchorPosX(RectTransform::Require(*scene.object), 0.f, 0.f).OnComplete([&] {
    journal.push_back("snap");
  });
  // The delay is exactly three frames, so the start handler must stay silent for two steps and run
  // on the third.
  Tweens::Value(0.f, 1.f, 0.2f, [&](float) {}).SetDelay(0.375f).OnStart([&] {
    journal.push_back("start");
  });
  scene.runtime.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"snap"}));
  scene.runtime.Step();
  EXPECT_EQ(journal.size(), 1u) << "still waiting out the delay";
  scene.runtime.Step();
  EXPECT_EQ(journal.back(), "start");
}

TEST(AnimTween, LoopsRestartYoyoAndRunForEver) {
  TweenScene scene;
  std::vector<float> values;
  int steps = 0;
  Tweens::Value(0.f, 1.f, 0.25f, [&](float v) { values.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; });
  // A loop of 0.25 s takes two frames, so the values go 0.5, 1, 0.5, 0 over four frames. The fifth
  // frame must not bring another call, because the tween has finished.
  scene.runtime.RunFrames(5);
  // Stops the test on a wrong count, since the lines below index up to 3.
  ASSERT_EQ(values.size(), 4u);
  EXPECT_FLOAT_EQ(values[0], 0.5f);
  EXPECT_FLOAT_EQ(values[1], 1.f) << "the turn at the end of the first loop";
  EXPECT_FLOAT_EQ(values[2], 0.5f);
  EXPECT_FLOAT_EQ(values[3], 0.f) << "back at the start";
  // Two loops give one step: the handler runs at the turn between them and not at the final end.
  EXPECT_EQ(steps, 1);

  // A loop count of -1 means no end, so there is no full duration to report and -1 is returned for
  // it.
  Tween endless = Tweens::Scale(scene.transform, 3.f, 0.2f).SetLoops(-1, LoopType::Yoyo);
  scene.runtime.RunFrames(50);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_FLOAT_EQ(endless.FullDuration(), -1.f);
}

TEST(AnimTween, KillWithOrWithoutCompleting) {
  TweenScene scene;
  int completions = 0;
  Tweens::LocalMoveX(scene.transform, 10.f, 1.f)
      .SetEase(Ease::Linear)
      .SetId("slide")
      .OnComplete([&] { ++completions; });
  scene.runtime.RunFrames(3);
  // Kill returns how many tweens it ended. Three of eight frames have run, so x stays at 10 *
  // 0.375 = 3.75, and the completion handler is not called.
  EXPECT_EQ(Tweens::Kill("slide"), 1);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 3.75f) << "left where it was";
  EXPECT_EQ(completions, 0);

  // This move starts from the 3.75 left behind, and shares its target with a scale tween so that
  // the kinds can be told apart.
  Tweens::LocalMoveX(scene.transform, 10.f, 1.f).OnComplete([&] { ++completions; });
  Tweens::Scale(scene.transform, 2.f, 1.f);
  EXPECT_EQ(Tweens::Count(*scene.object, TweenKind::Move), 1) << "counted by the object too";
  EXPECT_EQ(Tweens::Count(TweenKind::Scale), 1);
  // Limited to moves, and completing: x jumps to 10 and this tween's handler runs, while the scale
  // tween is not touched.
  EXPECT_EQ(Tweens::Kill(scene.transform, TweenKind::Move, true), 1);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 10.f) << "completing jumps to the end";
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Tweens::IsTweening(scene.transform)) << "the scale tween is still on";
  // The tween was made on the transform, yet killing by the object finds it.
  EXPECT_EQ(Tweens::Kill(*scene.object), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(AnimTween, ADestroyedTargetEndsTheTweenSilently) {
  TweenScene scene;
  Image* image = GameObject::Create("icon")->AddComponent<Image>();
  bool completed = false;
  Tween fade = Tweens::Fade(*image, 0.f, 1.f).OnComplete([&] { completed = true; });
  scene.runtime.Step();
  Object::Destroy(&image->GetGameObject());
  // 2.5 s is well past the 1 s fade, so a completion that was merely late would have shown by now.
  scene.runtime.RunFrames(20);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(completed);

  // Completed by id after its target went, before the tween had even begun.
  Image* badge = GameObject::Create("badge")->AddComponent<Image>();
  Tweens::Fade(*badge, 0.f, 1.f).SetDelay(1.f).SetId("badge").OnComplete([&] { completed = true; });
  Object::Destroy(&badge->GetGameObject());
  scene.runtime.Step();
  // The fade was still waiting out its 1 s delay when its image went. Completing it by id must
  // neither write to the lost image nor call the handler.
  Tweens::Complete("badge");
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(AnimTween, TheNewestTweenOnAPropertyWritesLast) {
  TweenScene scene;
  Tweens::LocalMoveX(scene.transform, -5.f, 1.f);
  // Both moves write x in the same frames. The later one wins while it lasts, and it reaches 5
  // after four frames.
  Tweens::LocalMoveX(scene.transform, 5.f, 0.5f).SetEase(Ease::Linear);
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 5.f);
  // The newer move is finished, so the older one, still running towards -5, is now the last to
  // write.
  scene.runtime.Step();
  EXPECT_LT(scene.transform.GetLocalPosition().x, 5.f) << "the older, longer move writes again";
}

TEST(AnimTween, AMoveRestartedEveryFrameStaysCheap) {
  TweenScene scene;
  RectTransform& panel = RectTransform::Require(*scene.object);
  int peak = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // A 0.5 s move lives for four frames, so without replacing, several of them would overlap on
    // the panel.
    Tweens::AnchorPosY(panel, 50.f, 0.5f).ReplaceOthers();
    // Counted before the step, so the old move has to be gone as soon as the new one replaces it.
    peak = std::max(peak, Tweens::Count(TweenKind::Move));
    scene.runtime.Step();
  }
  EXPECT_EQ(peak, 1) << "each new move replaces the last";
  // The last move has had one frame already and needs three more to reach 50.
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 50.f);
}

TEST(AnimTween, RotationTakesTheShortWayUnlessAskedToGoRound) {
  TweenScene scene;
  scene.transform.SetLocalEulerAngles({0, 350, 0});
  Tweens::LocalRotate(scene.transform, {0, 10, 0}, 1.f).SetEase(Ease::Linear);
  scene.runtime.RunFrames(4);
  // Half of the 20 degrees from 350 is 360, the same as no rotation. Comparing by angle avoids
  // depending on whether the Euler value reads 0 or 360.
  EXPECT_LT(Quaternion::Angle(scene.transform.GetLocalRotation(), Quaternion::Identity()), 0.01f)
      << "through 360, 20 degrees in all";

  GameObject* rig = GameObject::Create("rig");
  Tweens::Rotate(rig->GetTransform(), {0, 270, 0}, 1.f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  scene.runtime.RunFrames(4);
  // The short way to 270 would be 90 degrees backwards, and would stand at 315 half way.
  EXPECT_NEAR(rig->GetTransform().GetEulerAngles().y, 135.f, 1e-2f) << "the long way, 270 degrees";
}

TEST(AnimTween, PunchAndScaleFromSettleOnTheOwnScale) {
  TweenScene scene;
  Tweens::PunchScale(scene.transform, {0.5f, 0.5f, 0.5f}, 0.5f);
  scene.runtime.Step();
  EXPECT_NE(scene.transform.GetLocalScale().x, 1.f);
  EXPECT_EQ(Tweens::Count(TweenKind::Punch), 1);
  // Five frames in all, 0.625 s, so the 0.5 s punch is over and must have left no offset behind.
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalScale().x, 1.f);

  // The target scale is the one the object already has, 1, so it must be taken before the start
  // value 0 is written.
  Tweens::ScaleFrom(scene.transform, {0, 0, 0}, 0.4f);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalScale().x, 0.f) << "put at the start value at once";
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalScale().x, 1.f);
}

TEST(AnimTween, FadesFillsAndValuesThroughGetters) {
  TweenScene scene;
  auto* group = scene.object->AddComponent<CanvasGroup>();
  Image* bar = GameObject::Create("bar")->AddComponent<Image>();
  float zoom = 50.f;
  Tweens::Fade(*group, 0.f, 0.25f).SetEase(Ease::Linear);
  Tweens::Fill(*bar, 0.25f, 0.25f).SetEase(Ease::Linear);
  Tweens::To([&] { return zoom; }, [&](float v) { zoom = v; }, 30.f, 0.25f).SetEase(Ease::Linear);
  // One frame is half of 0.25 s: alpha goes from 1 to 0.5, the fill from 1 to 0.625 and zoom from
  // 50 to 40.
  scene.runtime.Step();
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(bar->FillAmount(), 0.625f, 1e-4f);
  EXPECT_NEAR(zoom, 40.f, 1e-3f) << "started from the value read when it began";
  scene.runtime.Step();
  EXPECT_FLOAT_EQ(zoom, 30.f);
}

TEST(AnimTween, HandlersMayStartAndEndTweensWhileTheyRun) {
  TweenScene scene;
  std::vector<std::string> journal;
  // Chaining the next animations from a completion handler grows the pool while it runs.
  Tweens::LocalMoveX(scene.transform, 10.f, 0.25f).OnComplete([&journal, &scene] {
    for (int i = 0; i < 64; ++i) Tweens::Scale(scene.transform, 2.f, 1.f);
    journal.push_back("chained");
  });
  scene.runtime.RunFrames(2);
  EXPECT_EQ(Tweens::Count(TweenKind::Scale), 64);

  // A handler that replaces its own tween while that tween is being completed by id.
  const std::string line = "replaced the slide that was completing";
  // The text is captured by value and so lives inside the handler. Pushing it after the tween has
  // been replaced checks that the handler and its captures last until the call returns.
  Tweens::LocalMoveX(scene.transform, 0.f, 1.f).SetId("slide").OnComplete([&journal, &scene, line] {
    Tweens::LocalMoveX(scene.transform, 5.f, 0.25f).SetId("slide").ReplaceOthers();
    journal.push_back(line);
  });
  // One, not two: the replacement takes the same id during this call but is not completed by it. x
  // therefore stands at the old tween's end, 0, until frames run.
  EXPECT_EQ(Tweens::Complete("slide"), 1);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 0.f);
  EXPECT_EQ(Tweens::Count(TweenKind::Move), 1) << "only the replacement is left";
  scene.runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(scene.transform.GetLocalPosition().x, 5.f);
  EXPECT_EQ(journal, (std::vector<std::string>{"chained", line}));
}

TEST(AnimTweenAnimation, AnOpenTweenPlaysBackwardsByIdToClose) {
  TweenScene scene;
  GameObject* panel = GameObject::Create("pause panel");
  // The panel is hidden while the component is set up, so showing it is what starts the tween,
  // with all the values below in place.
  panel->SetActive(false);
  auto* open = panel->AddComponent<TweenAnimation>();
  open->animates = TweenAnimation::Animates::Scale;
  open->useStartValue = true;
  open->startValue = Vector4{0, 0, 0, 0};
  open->endValue = Vector4{1, 1, 1, 0};
  open->duration = 0.5f;
  open->ease = Ease::Linear;
  open->id = "pausePanel";
  open->realtime = true;
  Time::SetTimeScale(0.00001f);

  panel->SetActive(true);
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().x, 1.f);
  // Unlike a plain tween, which goes away on completion, this one stays available, and that is
  // what lets it be played backwards by id.
  EXPECT_TRUE(open->GetTween().IsComplete());

  EXPECT_EQ(Tweens::PlayBackwards("pausePanel"), 1);
  // Two frames are half of the 0.5 s duration, so the scale is back at 0.5. The clock is almost
  // frozen, so this also needs the realtime setting to hold in reverse.
  scene.runtime.RunFrames(2);
  EXPECT_NEAR(panel->GetTransform().GetLocalScale().x, 0.5f, 1e-4f);
  scene.runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().x, 0.f);

  panel->SetActive(false);
  panel->SetActive(true);  // shown again: it opens again from the start
  // One frame of four gives 0.25, so the tween is running forwards again from 0.
  scene.runtime.Step();
  EXPECT_NEAR(panel->GetTransform().GetLocalScale().x, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace vex
