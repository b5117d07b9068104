/*
 * Plays the physics car scene headless on a simulated clock until its course reports that it is
 * done, then judges the whole run. The loop gathers extremes as it steps: top speed, whether the
 * engine was heard, the replay's largest stray from the recording and the smallest sideways gap
 * between the two cars. The data path, store and game content are set up before the scene loads,
 * since the scene is found by its place in the registered list.
 */
#include "app/scenes/physics_car_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Distance from `point` to the nearest recorded pose.
float DistanceToPath(const ReplayRecording& recording, const Vector3& point) {
  // With no samples this start value comes back, which fails the caller's upper bound instead of
  // passing as a perfect match.
  float nearest = 1e9f;
  for (const auto& sample : recording.samples) {
    // Measures to the samples themselves, not to the line between them, so a replay exactly on the
    // path still shows up to half the gap between two samples.
    nearest = std::min(nearest, (sample.mPosition - point).Magnitude());
  }
  return nearest;
}

TEST(PhysicsCarScene, DrivesRecordsSavesAndDrivesAgainBesideItsReplay) {
  testing::TempDir dir;
  Application::SetHeadless(true);
  Application::SetPersistentDataPath(dir.Path());
  KeyValueStore::Instance().Open(dir.Path() / "prefs.sqlite3");
  RegisterGameContent();
  ASSERT_EQ(SceneManager::BuildIndexOf("PhysicsCarTest"), scene_index::kPhysicsCarTest);
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kPhysicsCarTest));
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  auto* course = FindObjectOfType<PhysicsCarCourse>();
  ASSERT_NE(course, nullptr);
  float topSpeed = 0.0f;
  bool engineHeard = false;
  float worstReplayError = 0.0f;
  float closestPass = 1e9f;
  // 26 * 60 frames of 1/60 s are 26 simulated seconds; a course that stalls runs out of them and
  // fails the check on its leg below.
  for (int frame = 0; frame < 26 * 60 && course->leg != PhysicsCarCourse::Leg::Done; ++frame) {
    runtime.Step();
    topSpeed = std::max(topSpeed, course->car->Speed());
    const AudioSource* engine =
        course->car->GetGameObject().GetComponent<CarAudio>()->layerA.source.Get();
    engineHeard = engineHeard || (engine && engine->IsPlaying() && engine->Volume() > 0.f);
    // Speed and sound are gathered in every leg, the two distances just while the replay car is
    // there and playing.
    if (course->leg != PhysicsCarCourse::Leg::Replaying || !course->replayCar) continue;
    auto* player = course->replayCar->GetComponent<ReplayPlayer>();
    if (!player->IsPlaying()) continue;
    const Vector3 replayed = course->replayCar->GetTransform().GetPosition();
    worstReplayError = std::max(worstReplayError, DistanceToPath(*course->loaded, replayed));
    const Vector3 live = course->car->GetTransform().GetPosition();
    // Takes the sideways gap alone: live x 3 and replayed x 1 give 2, even when one car is far
    // ahead of the other.
    closestPass = std::min(closestPass, std::abs(live.x - replayed.x));
  }
  EXPECT_EQ(course->leg, PhysicsCarCourse::Leg::Done);
  EXPECT_GT(topSpeed, 60.0f);
  EXPECT_TRUE(engineHeard) << "the test bench's car is heard";
  EXPECT_GT(course->lapDistance, 80.0f);
  ASSERT_TRUE(course->saved);
  ASSERT_NE(course->loaded, nullptr);
  EXPECT_EQ(course->loaded->samples.size(), course->recorded->samples.size());
  EXPECT_GT(course->loaded->samples.size(), 60u);
  // The recording carries the lap distance cut to a whole number: 123.7 is kept as 123.
  EXPECT_EQ(course->loaded->group1.number, std::trunc(course->lapDistance));
  // The replay keeps to the recorded path (samples lie up to 0.16 s of driving apart).
  EXPECT_LT(worstReplayError, 4.0f);
  // The second lap runs beside the replay, never through it.
  EXPECT_GT(closestPass, 1.8f);
  // Only the live car's workings are on screen: its copy draws no second overlay over them.
  ASSERT_TRUE(course->replayCar);
  EXPECT_FALSE(course->replayCar->GetComponent<CarPhysics>()->showDebugOverlay);
  EXPECT_GT(course->car->GetTransform().GetPosition().y, 0.0f);
}

}  // namespace
}  // namespace vex
