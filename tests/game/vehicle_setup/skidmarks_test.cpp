#include "game/vehicle_setup/skidmarks/skidmarks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/life_cycle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle_setup/demo/demo_effects.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

const Vector3 kUp = Vector3::Up();

// A ground's marks with a ring of its own size, built as the template is.
template <class Marks = TORV_Skidmarks>
Marks& MakeMarks(int ring) {
  LifeCycle::ConstructionScope building;
  GameObject* object = GameObject::Create("Marks");
  AddShape(*object, std::make_shared<Mesh>(), SolidMaterial("Marks", Color::White()));
  auto* marks = object->AddComponent<Marks>();
  marks->maxMarks = ring;
  return *marks;
}

// The quads of a mesh with something to show (an empty quad has all four corners at zero).
int VisibleQuads(const Mesh& mesh) {
  int visible = 0;
  const auto& vertices = mesh.Vertices();
  for (std::size_t v = 0; v + 3 < vertices.size(); v += 4) {
    bool any = false;
    for (std::size_t k = 0; k < 4; ++k) any = any || vertices[v + k].SqrMagnitude() > 0.f;
    visible += any ? 1 : 0;
  }
  return visible;
}

// A straight track of `count` marks a metre apart along x from `from`.
int Track(TORV_Skidmarks& marks, int count, float from = 1.f, int last = -1,
          float intensity = 0.5f) {
  for (int i = 0; i < count; ++i) {
    last = marks.AddSkidMark({from + static_cast<float>(i), 0.f, 5.f}, kUp, intensity, 0.25f, last);
  }
  return last;
}

using Skidmarks = testing::VehicleTest;

// A ring of 8: ten marks write over the first two, and the quads that hung on them go (the
// quad of the oldest live mark goes one mark early, as the ring's rule has it).
TEST_F(Skidmarks, MarksJoinIntoQuadsAndTheRingWritesOverTheOldest) {
  TORV_Skidmarks& marks = MakeMarks(8);
  EXPECT_EQ(Track(marks, 3), 2);
  Step();
  const Mesh& mesh = *marks.mesh;
  ASSERT_EQ(mesh.VertexCount(), 8);
  // The second quad runs from mark 1's edges to mark 2's, lifted off the ground, as dark as
  // the slip, facing up.
  const auto& v = mesh.Vertices();
  EXPECT_NEAR(v[4].x, 2.f, 1e-5f);
  EXPECT_NEAR(v[6].x, 3.f, 1e-5f);
  EXPECT_NEAR(v[4].y, 0.02f, 1e-5f);
  EXPECT_NEAR(std::abs(v[4].z - v[5].z), 0.25f, 1e-5f);
  EXPECT_EQ(mesh.Colors()[6], (Color{0.f, 0.f, 0.f, 0.5f}));
  EXPECT_EQ(mesh.Normals()[7], kUp);
  EXPECT_EQ(mesh.GetTriangles().size(), 12u);
  // The track's first quad has no length: mark 0 took mark 1's edges.
  EXPECT_NEAR(v[0].x, 2.f, 1e-5f);
  EXPECT_NEAR(v[2].x, 2.f, 1e-5f);

  Track(marks, 7, 4.f, 2);
  Step();
  EXPECT_EQ(marks.markCount, 10);
  EXPECT_EQ(mesh.VertexCount(), 6 * 4);
  EXPECT_EQ(VisibleQuads(mesh), 6);
  for (const std::uint32_t index : mesh.GetTriangles()) EXPECT_LT(index, 24u);
}

TEST_F(Skidmarks, AMarkIsMadeOnlyOfSlipOnRealGroundAndNotTooCloseToTheLast) {
  TORV_Skidmarks& marks = MakeMarks(16);
  struct Case {
    const char* what;
    Vector3 position, normal;
    float intensity;
    int last;
    int result;
  } cases[] = {
      {"a track's first mark", {1, 0, 1}, kUp, 1.7f, -1, 0},
      {"a second mark close to mark 0: no distance test", {1.2f, 0, 1}, kUp, 0.5f, 0, 1},
      {"too close to mark 1", {1.3f, 0, 1}, kUp, 0.5f, 1, 1},
      {"far enough from mark 1", {2.f, 0, 1}, kUp, 0.5f, 1, 2},
      {"no slip left", {3.f, 0, 1}, kUp, -0.1f, 2, -1},
      {"no place", Vector3::Zero(), kUp, 0.5f, 2, -1},
      {"no ground normal", {3.f, 0, 1}, Vector3::Zero(), 0.5f, 2, -1},
      {"a car put back 12 m further on", {14.f, 0, 1}, kUp, 0.5f, 2, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(marks.AddSkidMark(c.position, c.normal, c.intensity, 0.25f, c.last), c.result)
        << c.what;
  }
  EXPECT_EQ(marks.sections[0].intensity, 1.f) << "clamped to 1";
  Step();
  // Quads for marks 1, 2 and 3; the jump's quad stays empty rather than a 12 m streak.
  EXPECT_EQ(marks.mesh->VertexCount(), 12);
  EXPECT_EQ(VisibleQuads(*marks.mesh), 2);
}

// After the marks are cleared, a wheel that still holds its last mark's index starts a new
// track: no quad reaches back to a cleared point.
TEST_F(Skidmarks, ClearedMarksLeaveNoQuadAndAStaleIndexStartsANewTrack) {
  TORV_Skidmarks& marks = MakeMarks(16);
  const int stale = Track(marks, 6);
  Step();
  EXPECT_EQ(VisibleQuads(*marks.mesh), 5);
  marks.Clear();
  Step();
  EXPECT_EQ(marks.mesh->VertexCount(), 0);
  // A little further on from the cleared track's end (at x = 6).
  const int first = marks.AddSkidMark({8.f, 0.f, 5.f}, kUp, 0.5f, 0.25f, stale);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(marks.sections[0].previousIndex, -1);
  marks.AddSkidMark({9.f, 0.f, 5.f}, kUp, 0.5f, 0.25f, first);
  Step();
  ASSERT_EQ(marks.mesh->VertexCount(), 4);
  for (const Vector3& corner : marks.mesh->Vertices()) EXPECT_GE(corner.x, 8.f);
}

// Mesh memory is fixed by the ring: a full ring rebuilt again and again keeps its storage.
TEST_F(Skidmarks, AFullRingKeepsItsMeshAtTheRingsSize) {
  TORV_Skidmarks& marks = MakeMarks(64);
  int last = -1;
  for (int i = 0; i < 300; ++i) {
    last = Track(marks, 1, static_cast<float>(i), last);
    Step();
    ASSERT_LE(marks.mesh->VertexCount(), 4 * 64);
  }
  EXPECT_EQ(marks.mesh->VertexCount(), 4 * 62);
}

class SkidmarksManager : public testing::VehicleTest {};

TEST_F(SkidmarksManager, EachGroundGetsItsMeshAndAWheelOnAnotherGroundStartsAgain) {
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  Grounds().frictions[TORV_DemoGrounds::kSand].skidmark.clear();
  TORV_SkidmarksManager& manager = TORV_SkidmarksManager::Instance();
  ASSERT_EQ(manager.skidmarks.size(), 4u);
  EXPECT_EQ(warnings.size(), 1u) << "the ground without a template is told once";
  EXPECT_FALSE(manager.skidmarks[TORV_DemoGrounds::kSand]);
  EXPECT_EQ(manager.skidmarks[0]->GetGameObject().GetName(),
            std::string(TORV_DemoEffects::kSkidmarks) + " - Asphalt");

  const auto mark = [&](float x, int last, int ground) {
    return manager.AddSkidMark({x, 0.f, 1.f}, kUp, 0.5f, 0.25f, last, ground);
  };
  int last = mark(1.f, -1, 0);
  EXPECT_EQ(last, 0);
  last = mark(2.f, last, 0);
  EXPECT_EQ(last, 1);
  // Two wheels on different grounds take turns resetting the one remembered ground.
  EXPECT_EQ(mark(3.f, -1, 1), -1);
  EXPECT_EQ(mark(3.f, -1, 0), -1);
  EXPECT_EQ(mark(3.f, -1, 1), -1);
  EXPECT_EQ(mark(4.f, -1, 1), 0) << "the same ground twice in a row marks";
  // No marks where the ground has no mesh.
  EXPECT_EQ(mark(5.f, -1, TORV_DemoGrounds::kSand), -1);
  EXPECT_EQ(mark(6.f, -1, TORV_DemoGrounds::kSand), -1);
  Step();
  EXPECT_GT(manager.skidmarks[0]->mesh->VertexCount(), 0);
  manager.CleanAll();
  Step();
  for (const Ref<TORV_Skidmarks>& marks : manager.skidmarks) {
    if (marks) {
      EXPECT_EQ(marks->mesh->VertexCount(), 0);
    }
  }
}

// With background tasks working, the mesh is built on a worker from a copy of the ring while
// the wheels go on marking; what it shows is the ring as it stood when the build began.
class BackgroundSkidmarks : public testing::VehicleTest {
 protected:
  BackgroundSkidmarks() {
    scene_ = &TORV_SceneManager::Instance();
    RunSeconds(1.2f);
    // The probe decides on simulated time; on a busy machine its worker may answer later than
    // that. The marks' background form is what these tests are about.
    scene_->multithreadingSupported = true;
  }
  // Frames until `done` holds, giving the worker real time between them (at most 10 s).
  template <class Done>
  bool StepUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return true;
  }
  TORV_SceneManager* scene_ = nullptr;
};

TEST_F(BackgroundSkidmarks, TheMeshIsBuiltOnAWorkerFromACopyOfTheRing) {
  TORV_Skidmarks& marks = MakeMarks(256);
  int last = -1;
  bool sawBuilding = false;
  for (int frame = 0; frame < 100; ++frame) {
    last = Track(marks, 2, 2.f * static_cast<float>(frame), last);
    Step();
    sawBuilding = sawBuilding || marks.building;
    // Whatever has arrived is the track up to some mark: one quad per mark after the first.
    const int quads = marks.mesh->VertexCount() / 4;
    ASSERT_LE(quads, marks.markCount - 1);
    ASSERT_EQ(VisibleQuads(*marks.mesh), quads) << "frame " << frame;
  }
  EXPECT_TRUE(sawBuilding);
  // The wheels stop: the last requested build arrives with every mark.
  last = Track(marks, 1, 1000.f, -1);
  ASSERT_TRUE(StepUntil([&] { return !marks.building; }));
  marks.AddSkidMark({1001.f, 0.f, 5.f}, kUp, 0.5f, 0.25f, last);
  Step();
  ASSERT_TRUE(StepUntil([&] { return !marks.building; }));
  EXPECT_EQ(marks.mesh->VertexCount() / 4, 200 - 1 + 1);
}

// A build whose worker fails says so once, and the marks are then built on the main thread.
class FailingSkidmarks : public TORV_Skidmarks {
 protected:
  TORV_SkidmarkMeshBuilder::Function BuildFunction() const override {
    return [](TORV_SkidmarkMeshBuilder&) { throw std::runtime_error("out of memory"); };
  }
};

TEST_F(BackgroundSkidmarks, AFailedBuildIsToldOnceAndTheMarksAreBuiltOnTheMainThread) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  auto& marks = MakeMarks<FailingSkidmarks>(32);
  int last = Track(marks, 3);
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("out of memory"), std::string::npos);
  EXPECT_FALSE(marks.building);
  EXPECT_EQ(marks.mesh->VertexCount(), 2 * 4);
  Track(marks, 2, 10.f, last);
  Step();
  EXPECT_EQ(marks.mesh->VertexCount(), 4 * 4);
  EXPECT_EQ(errors.size(), 1u);
}

// The demo car in a handbrake turn on asphalt leaves its marks on the asphalt's mesh.
class DemoCarSkidmarks : public testing::DemoCarTest {};

TEST_F(DemoCarSkidmarks, AHandbrakeTurnLeavesMarksOnTheRoad) {
  record_->throttleInput = 1.f;
  Drive(5.f);
  record_->throttleInput = 0.f;
  record_->handbrakeInput = 1.f;
  record_->steerInput = 1.f;
  Drive(1.5f);
  const TORV_SkidmarksManager* manager = TORV_SkidmarksManager::Find();
  ASSERT_NE(manager, nullptr);
  const TORV_Skidmarks& asphalt = *manager->skidmarks[TORV_DemoGrounds::kAsphalt];
  EXPECT_GT(asphalt.markCount, 20);
  EXPECT_GT(VisibleQuads(*asphalt.mesh), 10);
  EXPECT_EQ(manager->skidmarks[TORV_DemoGrounds::kGrass]->markCount, 0);
}

}  // namespace
}  // namespace vex
