/*
 * Plays recordings back on a moving object and checks the fade of a ghost car as the player's car
 * moves away from it. ReplayPlayback supplies a runtime with a 1/60 s frame and straight-line
 * recordings whose poses are easy to work out. GhostFade builds on it with an object that holds a
 * renderer, a ReplayPlayer and a GhostCar, and reads the result back from the shared material.
 * Components must be set up before the runtime is stepped, since playback and fading advance with
 * its frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/data/replay/replay_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class ReplayPlayback : public testing::DataTest {
 protected:
  void SetUp() override { DataTest::SetUp(); }

  // A drive straight along +z at `speed` m/s, one sample per interval.
  static std::shared_ptr<ReplayRecording> Straight(int samples, float speed) {
    auto recording = std::make_shared<ReplayRecording>();
    // The player takes its interval from group2.number, so it has to agree with the spacing of the
    // sample times below.
    recording->group2.number = ReplayFiles::kSampleInterval;
    for (int i = 0; i < samples; ++i) {
      const float t = static_cast<float>(i) * ReplayFiles::kSampleInterval;
      recording->samples.emplace_back(Vector3(0, 0, speed * t), Quaternion::Identity(), 5.0f, t);
    }
    return recording;
  }

  // As a fixture member it is built before SetUp runs and destroyed after TearDown.
  Runtime runtime{Runtime::Settings{true, 1.0f / 60.0f}};
};

TEST_F(ReplayPlayback, FollowsTheRecordedPosesCloselyAndDerivesTheSpeed) {
  GameObject* car = GameObject::Create("replay");
  auto* player = car->AddComponent<ReplayPlayer>();
  player->SetRecording(Straight(40, 10.0f));
  ASSERT_TRUE(player->StartPlayback(true));
  // A second start is refused while the first playback is running.
  EXPECT_FALSE(player->StartPlayback(true));
  const float start = Time::TimeSinceSceneLoad();
  float worst = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    runtime.Step();
    const float recordedZ = 10.0f * (Time::TimeSinceSceneLoad() - start);
    const Vector3 position = car->GetTransform().GetPosition();
    // The first second is left out while the smoothing settles, and the end of the recording is
    // left out because no later pose follows there.
    if (frame > 60 && player->SampleIndex() < 38) {
      worst = std::max(worst, std::abs(position.z - recordedZ));
      EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    }
  }
  // At 10 m/s a quarter second of lag is 2.5 m, so the limit leaves a metre to spare.
  EXPECT_LT(worst, 3.5f);  // the smoothing trails the poses by about a quarter second
  // The value starts at 0, so this also fails if no frame passed the condition above.
  EXPECT_GT(worst, 0.0f);
  EXPECT_NEAR(player->SteerAngle(), 5.0f, 0.01f);
}

TEST_F(ReplayPlayback, EdgeCasesOfThePlayer) {
  GameObject* car = GameObject::Create("replay");
  auto* player = car->AddComponent<ReplayPlayer>();
  EXPECT_FALSE(player->StartPlayback(true));  // nothing to play
  int finished = 0;
  player->playbackFinished.Add([&finished] { ++finished; });
  player->SetRecording(Straight(1, 10.0f));
  player->SetRecording(nullptr);  // ignored
  // Succeeds because the null recording did not displace the one set before it.
  ASSERT_TRUE(player->StartPlayback(true));
  runtime.Step();
  EXPECT_EQ(finished, 1);
  runtime.Step();
  EXPECT_EQ(finished, 2);  // it keeps telling while nobody stops it

  // A recording without an interval plays at the shared one; rates of 0.01 and below are refused.
  auto noInterval = Straight(3, 1.0f);
  noInterval->group2.number = 0.0f;
  player->SetRecording(noInterval);
  EXPECT_FLOAT_EQ(player->Interval(), ReplayFiles::kSampleInterval);
  player->JumpToSample(2);
  EXPECT_EQ(player->SampleIndex(), 2);
  // Sample 2 lies at two intervals of 0.16 s, and at 1 m/s that is 0.32 m.
  EXPECT_FLOAT_EQ(car->GetTransform().GetPosition().z, 0.32f);
  // With three samples the last index is 2, so a jump to 3 leaves the position in the recording as
  // it was.
  player->JumpToSample(3);
  EXPECT_EQ(player->SampleIndex(), 2);
}

class GhostFade : public ReplayPlayback {
 protected:
  GhostCar& Ghost(GhostMode mode) {
    GameObject* object = GameObject::Create("ghost");
    // Stays inactive until the mode, colour and player's car are set, so that code run on
    // activation finds them in place. InitGhost comes last, once the object is active.
    object->SetActive(false);
    auto* renderer = object->AddComponent<MeshRenderer>();
    material = Material::Create("ghost");
    material->SetColor(Texts::Get(ReplayTexts::kGhostColourProperty), Color(0, 0, 0, 1));
    renderer->SetSharedMaterial(material);
    object->AddComponent<ReplayPlayer>();
    ghost = object->AddComponent<GhostCar>();
    ghost->mode = mode;
    ghost->ghostColour = Color(1, 0.5f, 0, 0.6f);
    player = GameObject::Create("player");
    ghost->playerCar = Ref<Transform>(&player->GetTransform());
    object->SetActive(true);
    ghost->InitGhost();
    return *ghost;
  }
  Color Colour() const { return material->GetColor(Texts::Get(ReplayTexts::kGhostColourProperty)); }

  std::shared_ptr<Material> material;
  GhostCar* ghost = nullptr;
  GameObject* player = nullptr;
};

TEST_F(GhostFade, FadesInWithTheSquaredDistanceToThePlayersCar) {
  GhostCar& g = Ghost(GhostMode::GHOST);
  EXPECT_FALSE(g.Visible());
  EXPECT_EQ(Colour().a, 0.0f);
  // At speed 0 the poses stay at the origin, so the distance depends on the player's car alone.
  g.PlayGhost(true, Straight(3, 0.0f));
  EXPECT_TRUE(g.Visible());
  // Within √3 m the ghost is clear.
  player->GetTransform().SetPosition(Vector3(1.5f, 0, 0));
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(Colour().a, 0.0f);
  // At 5 m (25 m²) each look moves the colour by (25 - 3) / 77 toward the ghost colour.
  player->GetTransform().SetPosition(Vector3(5, 0, 0));
  // Must span a single look. One look gives 2/7 * 0.6 = 0.171, while a second would already bring
  // the alpha to about 0.294.
  runtime.RunSeconds(0.06f);
  const float k = 22.0f / 77.0f;
  EXPECT_NEAR(Colour().a, k * 0.6f, 1e-4f);
  EXPECT_GT(Colour().r, 0.0f);
  runtime.RunSeconds(2.0f);
  // Each look leaves 5/7 of the remaining difference, so about 14 looks bring it under 0.01.
  EXPECT_NEAR(Colour().r, 1.0f, 0.01f);
  // Hiding and showing again keeps a single fade loop.
  g.SetGhostVisible(false);
  EXPECT_FALSE(g.FadeLoopRunning());
  g.SetGhostVisible(true);
  g.SetGhostVisible(true);
  EXPECT_TRUE(g.FadeLoopRunning());
}

TEST_F(GhostFade, AReplayCopyOnlySwitchesItsRenderersAndStopsAtTheEnd) {
  GhostCar& g = Ghost(GhostMode::REPLAY);
  const Color before = Colour();
  int finished = 0;
  g.finished.Add([&finished] { ++finished; });
  // Two samples span one interval of 0.16 s, so the one second run below goes well past the end. A
  // player left running would keep reporting the end, and the count of 1 shows that the ghost
  // stops it.
  g.PlayGhost(true, Straight(2, 1.0f));
  EXPECT_TRUE(g.GetGameObject().GetComponent<MeshRenderer>()->IsEnabled());
  runtime.RunSeconds(1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(g.GetGameObject().GetComponent<ReplayPlayer>()->IsPlaying());
  EXPECT_EQ(Colour().a, before.a);
}

}  // namespace
}  // namespace vex
