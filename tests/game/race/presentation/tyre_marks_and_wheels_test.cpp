/*
 * Checks skid marks at two levels: the mesh that keeps mark sections in a ring and turns linked
 * ones into quads, and the wheel component that decides which wheels leave a mark. The mesh tests
 * feed AddMark directly and hand its result back as the previous section, with -1 starting a new
 * strip. The wheel tests call MarksStep with chosen values and read the outcome from the shared
 * mesh, the mark index held for a wheel and the wheelspin latch. The last test covers the lookup
 * of ground layers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/presentation/tyre_mark_mesh.hpp"
#include "game/race/presentation/wheel_effects.hpp"
#include "tests/game/race/car/car_fixture.hpp"

namespace vex {
namespace {

using TyreMarks = testing::CarTest;

// A refused section returns -1, the same value that means "no previous section", so a caller that
// feeds the result back in ends its strip there.
TEST_F(TyreMarks, IntensityIsCappedAndANegativeOneAddsNothing) {
  TyreMarkMesh& marks = TyreMarkMesh::GetOrCreate();
  const int first = marks.AddMark(Vector3(0, 0, 0), Vector3::Up(), 1.5f, -1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(marks.Section(0).intensity, 1.0f);
  // The point was given at height 0; the section is stored 0.02 up along the normal, out of the
  // plane of the road.
  EXPECT_FLOAT_EQ(marks.Section(0).position.y, 0.02f);
  EXPECT_EQ(marks.AddMark(Vector3(0, 0, 1), Vector3::Up(), -0.1f, first), -1);
  EXPECT_EQ(marks.SectionCount(), 1);
}

TEST_F(TyreMarks, StripsBecomeQuadsFromTheirSecondSectionAndTheRingForgetsOldOnes) {
  TyreMarkMesh& marks = TyreMarkMesh::GetOrCreate();
  int strip = -1;
  for (int i = 0; i < 1030; ++i) {
    // Passing each result on keeps all 1030 points in one strip, which the quad count below relies
    // on.
    strip = marks.AddMark(Vector3(0, 0, static_cast<float>(i)), Vector3::Up(), 0.5f, strip);
  }
  // The newest six sections sit in the first slots.
  EXPECT_FLOAT_EQ(marks.Section(1029).position.z, 1029.0f);
  // Indices wrap at the ring's 1024 slots: 1029 - 1024 = 5, so this reads the same slot as the
  // line above.
  EXPECT_FLOAT_EQ(marks.Section(5).position.z, 1029.0f);
  // The strip runs along z, so its width lies wholly in x.
  EXPECT_NEAR(std::fabs(marks.Section(1029).leftEdge.x - marks.Section(1029).rightEdge.x), 0.275f,
              1e-5f);
  runtime.Step();
  // Sections 6 to 1029 survive; a quad is drawn when its previous section is above
  // 1030 - 1024 = 6, so sections 8 to 1029 make quads.
  const int quads = marks.GetMesh()->VertexCount() / 4;
  EXPECT_EQ(quads, 1022);
  EXPECT_EQ(marks.GetMesh()->Colors().front().a, 0.5f);
}

TEST_F(TyreMarks, SectionsAtOnePointCollapseTheirEdges) {
  TyreMarkMesh& marks = TyreMarkMesh::GetOrCreate();
  const int first = marks.AddMark(Vector3(1, 0, 1), Vector3::Up(), 1.0f, -1);
  marks.AddMark(Vector3(1, 0, 1), Vector3::Up(), 1.0f, first);
  // The second section has no direction from the first, hence no sideways vector to widen it. Its
  // edges must fall back to the centre; a NaN from normalising a zero length would fail these
  // comparisons.
  EXPECT_EQ(marks.Section(1).leftEdge, marks.Section(1).position);
  EXPECT_EQ(marks.Section(1).rightEdge, marks.Section(1).position);
}

class WheelMarks : public testing::CarTest {
 protected:
  // The car stays inactive until the drive flags and all four mark points are set, so the
  // component is never active half wired.
  WheelEffects& Wheels(bool rearDriven, bool frontDriven) {
    GameObject* car = GameObject::Create("car");
    car->SetActive(false);
    wheels = car->AddComponent<WheelEffects>();
    wheels->rearDriven = rearDriven;
    wheels->frontDriven = frontDriven;
    for (auto* point : {&wheels->rearLeftMarkPoint, &wheels->rearRightMarkPoint,
                        &wheels->frontPositiveMarkPoint, &wheels->frontNegativeMarkPoint}) {
      *point = Ref<Transform>(&GameObject::Create("mark", &car->GetTransform())->GetTransform());
    }
    car->SetActive(true);
    return *wheels;
  }
  int Sections() { return TyreMarkMesh::GetOrCreate().SectionCount(); }
  WheelEffects* wheels = nullptr;
};

TEST_F(WheelMarks, HardBrakingAboveAHundredMarksAllFourWheels) {
  WheelEffects& effects = Wheels(true, false);
  // Speeds are in metres per second: 27 is 97.2 km/h and leaves nothing, 28 is 100.8 km/h and
  // marks even at half the brake value.
  effects.MarksStep(0.02f, 27.0f, 0.0f, 1.0f, 0.0f, 0.0f, false);
  EXPECT_EQ(Sections(), 0);
  effects.MarksStep(0.02f, 28.0f, 0.0f, 0.5f, 0.0f, 0.0f, false);
  EXPECT_EQ(Sections(), 4);
  EXPECT_FLOAT_EQ(TyreMarkMesh::GetOrCreate().Section(3).intensity, 0.225f);
}

TEST_F(WheelMarks, LaunchMarksLastHalfASecondAfterAGearChange) {
  WheelEffects& effects = Wheels(true, false);
  // The 2.5 stays below the 4.1 that fails to start wheelspin in the next test, so only the gear
  // change flag can cause these marks.
  effects.MarksStep(0.1f, 15.0f, 1.0f, 0.0f, 0.0f, 2.5f, true);
  EXPECT_EQ(effects.rearLeftMark, 0);
  EXPECT_FLOAT_EQ(TyreMarkMesh::GetOrCreate().Section(0).intensity, 0.9f);
  int steps = 1;
  // The first step counts too, so five steps of 0.1 s make up the half second. The limit of 20
  // ends the loop if the marks never stop.
  while (effects.rearLeftMark != -1 && steps < 20) {
    effects.MarksStep(0.1f, 15.0f, 1.0f, 0.0f, 0.0f, 2.5f, false);
    ++steps;
  }
  EXPECT_LE(steps, 5);
  EXPECT_EQ(effects.frontPositiveMark, -1);
}

TEST_F(WheelMarks, WheelspinKeepsGoingInsideItsHysteresisOnly) {
  WheelEffects& effects = Wheels(true, false);
  // The same 4.1 gives both answers: it does not start wheelspin, but keeps it going once 4.3 has
  // started it. The order of the four steps is therefore part of the check.
  effects.MarksStep(0.02f, 15.0f, 1.0f, 0.0f, 0.0f, 4.1f, false);
  EXPECT_FALSE(effects.wheelspinLatched);
  effects.MarksStep(0.02f, 15.0f, 1.0f, 0.0f, 0.0f, 4.3f, false);
  EXPECT_TRUE(effects.wheelspinLatched);
  effects.MarksStep(0.02f, 15.0f, 1.0f, 0.0f, 0.0f, 4.1f, false);
  EXPECT_TRUE(effects.wheelspinLatched);
  effects.MarksStep(0.02f, 15.0f, 1.0f, 0.0f, 0.0f, 3.9f, false);
  EXPECT_FALSE(effects.wheelspinLatched);
}

TEST_F(WheelMarks, FrontDrivenWheelspinMarksTheFrontOnly) {
  WheelEffects& effects = Wheels(false, true);
  effects.MarksStep(0.02f, 15.0f, 1.0f, 0.0f, 0.0f, 4.5f, false);
  EXPECT_EQ(effects.rearLeftMark, -1);
  EXPECT_NE(effects.frontPositiveMark, -1);
  EXPECT_NE(effects.frontNegativeMark, -1);
}

TEST_F(WheelMarks, SkidStaysQuietWithEffectsOff) {
  PlayerProgress::Instance().SetSoundEffectLevel(0.0f);
  WheelEffects& effects = Wheels(true, false);
  GameObject* holder = GameObject::Create("skid");
  AudioSource* skid = holder->AddComponent<AudioSource>();
  skid->SetClip(std::make_shared<AudioClip>("skid", 1.0f));
  effects.skidSound = Ref<AudioSource>(skid);
  // Full braking at 30 m/s is well inside the range that marks all four wheels, so silence here
  // comes from the effect level of 0 and not from a lack of skidding.
  effects.MarksStep(0.02f, 30.0f, 0.0f, 1.0f, 0.0f, 0.0f, false);
  EXPECT_FALSE(skid->IsPlaying());
}

TEST_F(WheelMarks, UnknownGroundLayersActLikeTheRoad) {
  const GroundSurfaces& surfaces = GroundSurfaces::GetOrCreate();
  // Layer 7 has no entry of its own and gets the one for layer 23.
  EXPECT_EQ(surfaces.Lookup(7).layer, 23);
  EXPECT_TRUE(surfaces.Lookup(24).leavesMarks);
  EXPECT_EQ(surfaces.Lookup(25).forwardGrip, 0.8f);
}

}  // namespace
}  // namespace vex
