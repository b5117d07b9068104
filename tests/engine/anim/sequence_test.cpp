/*
 * Checks that a sequence starts its tweens and callbacks at their places on a shared timeline, and
 * what happens to them when it is killed, looped or loses a target. Most tests build the same
 * unlock animation, advance a simulated clock and look at the animated objects and at a journal
 * the callbacks write to. Append places an element at the current end of the timeline, while
 * Insert places it at a given time and may lengthen the whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {
namespace {

// The mode-unlock animation of the home menu: the padlock drops in 1 s, and at 0.5 s the lock
// backdrop empties in 0.5 s while the level plate drops in 1 s, the glow showing as it starts.
struct UnlockAnimation {
  // Declared first so that it exists before the objects and the sequence below are created.
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f}};
  RectTransform& padlock = RectTransform::Require(*GameObject::Create("padlock"));
  Image* backdrop = GameObject::Create("backdrop")->AddComponent<Image>();
  RectTransform& plate = RectTransform::Require(*GameObject::Create("plate"));
  GameObject* glow = GameObject::Create("glow");
  std::vector<std::string> journal;
  Sequence sequence = Tweens::NewSequence();

  UnlockAnimation() {
    glow->SetActive(false);
    // The padlock fills 0 to 1 s, the backdrop 0.5 to 1 s and the plate 0.5 to 1.5 s. The end
    // callback is appended after those inserts, so it lands at 1.5 s and not at 1 s. The callbacks
    // capture this, so the fixture must stay where it was built.
    sequence.Append(Tweens::AnchorPos(padlock, {-197, -600}, 1.f).SetEase(Ease::InBack))
        .Insert(0.5f, Tweens::Fill(*backdrop, 0.f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.5f,
                Tweens::AnchorPos(plate, {257, -600}, 1.f).SetEase(Ease::InBack).OnStart([this] {
                  glow->SetActive(true);
                }))
        .InsertCallback(0.75f, [this] { journal.push_back("halfway"); })
        .AppendCallback([this] { journal.push_back("end"); });
    sequence.OnComplete([this] { journal.push_back("complete"); });
  }
};

TEST(AnimSequence, TweensAndCallbacksRunAtTheirTimes) {
  UnlockAnimation unlock;
  EXPECT_FLOAT_EQ(unlock.sequence.Duration(), 1.5f);
  unlock.runtime.RunFrames(3);  // 0.375 s
  EXPECT_FLOAT_EQ(unlock.backdrop->FillAmount(), 1.f) << "the backdrop has not begun";
  EXPECT_FALSE(unlock.glow->IsActiveSelf());
  // The padlock is heading for y = -600, so a positive y means it is still moving the opposite
  // way.
  EXPECT_GT(unlock.padlock.AnchoredPosition().y, 0.f) << "an in-back ease backs up before it drops";
  // The sum of 1/8 s frames is exact, so this step lands right on the insert time.
  unlock.runtime.Step();  // 0.5 s
  EXPECT_TRUE(unlock.glow->IsActiveSelf()) << "shown when the plate's move starts";
  unlock.runtime.RunFrames(4);  // 1 s
  EXPECT_FLOAT_EQ(unlock.backdrop->FillAmount(), 0.f);
  EXPECT_EQ(unlock.padlock.AnchoredPosition(), (Vector2{-197, -600}));
  EXPECT_EQ(unlock.journal, (std::vector<std::string>{"halfway"}));
  unlock.runtime.RunFrames(4);  // 1.5 s
  EXPECT_EQ(unlock.plate.AnchoredPosition(), (Vector2{257, -600}));
  EXPECT_EQ(unlock.journal, (std::vector<std::string>{"halfway", "end", "complete"}));
  EXPECT_FALSE(unlock.sequence.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0) << "the nested tweens went with it";
}

TEST(AnimSequence, KilledWithoutCompletingItStopsWhereItIs) {
  UnlockAnimation unlock;
  unlock.runtime.RunFrames(6);  // 0.75 s: the callback ran
  // The backdrop runs from 0.5 to 1 s, so at 0.75 s it is half empty.
  const float fill = unlock.backdrop->FillAmount();
  unlock.sequence.Kill();
  unlock.runtime.RunFrames(10);
  EXPECT_FLOAT_EQ(unlock.backdrop->FillAmount(), fill);
  EXPECT_NEAR(fill, 0.5f, 1e-4f);
  EXPECT_EQ(unlock.journal, (std::vector<std::string>{"halfway"})) << "no end and no completion";
}

TEST(AnimSequence, KilledWithCompletingItRunsToTheEnd) {
  UnlockAnimation unlock;
  unlock.runtime.Step();
  // At 0.125 s neither the inserted tweens nor the callbacks have had their turn. Completing must
  // still start them, jump to their end values and call the callbacks in timeline order.
  unlock.sequence.Kill(true);
  EXPECT_EQ(unlock.plate.AnchoredPosition(), (Vector2{257, -600}));
  EXPECT_TRUE(unlock.glow->IsActiveSelf());
  EXPECT_EQ(unlock.journal, (std::vector<std::string>{"halfway", "end", "complete"}));
}

TEST(AnimSequence, AnElementDestroyedBeforeItsTurnIsLeftOut) {
  UnlockAnimation unlock;
  unlock.runtime.Step();
  // The plate's turn comes at 0.5 s. Its reference is not used after this, because the object it
  // belongs to is gone.
  Object::Destroy(&unlock.plate.GetGameObject());
  // Two more seconds take the sequence past its 1.5 s, so the remaining elements and the
  // completion must have run.
  unlock.runtime.RunFrames(16);
  EXPECT_FALSE(unlock.glow->IsActiveSelf()) << "the plate's drop never started";
  EXPECT_FLOAT_EQ(unlock.backdrop->FillAmount(), 0.f);
  EXPECT_EQ(unlock.journal, (std::vector<std::string>{"halfway", "end", "complete"}));
}

TEST(AnimSequence, LoopsRewindTheirTweensAndIntervalsWait) {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.25f}};
  GameObject* icon = GameObject::Create("icon");
  int pops = 0;
  Sequence pulse = Tweens::NewSequence();
  // One loop is 0.5 s of scaling plus 0.5 s of waiting, so four frames of 0.25 s; the callback
  // sits at the very end of the loop.
  pulse.Append(Tweens::Scale(icon->GetTransform(), 2.f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { ++pops; });
  pulse.SetLoops(3);
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(icon->GetTransform().GetLocalScale().x, 2.f);
  runtime.RunFrames(2);
  EXPECT_EQ(pops, 1) << "after the interval";
  // The fifth frame is 0.25 s into the second loop, half way from 1 to 2 again. Without a rewind
  // the scale would have stayed at 2.
  runtime.Step();
  EXPECT_FLOAT_EQ(icon->GetTransform().GetLocalScale().x, 1.5f) << "the second loop starts over";
  // Fifteen frames in all, while three loops need twelve; the extra ones show that the callback
  // does not run a fourth time.
  runtime.RunFrames(10);
  EXPECT_EQ(pops, 3);
  EXPECT_FALSE(pulse.IsActive());
}

TEST(AnimSequence, ATweenAlreadyRunningCannotJoin) {
  Runtime runtime;
  GameObject* box = GameObject::Create("box");
  Tween running = Tweens::Scale(box->GetTransform(), 2.f, 1.f);
  // This step gets the tween going before the sequence is offered it.
  runtime.Step();
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(running);
  // The refused tween adds no length to the timeline.
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.f);
  EXPECT_TRUE(running.IsPlaying()) << "it keeps running on its own";
}

}  // namespace
}  // namespace vex
