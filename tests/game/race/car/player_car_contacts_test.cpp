/*
 * Places traffic doubles against a player car and checks what one or more physics frames make of
 * it: a crash, a trade of speed, a push, a sideways nudge, a knock away under boost, a horn signal
 * or a counted overtake. Start spawns the car, begins the run and records collision reports in the
 * fixture, and the placement helpers work from the car's body box, so the car must exist before
 * they are called. Tests that loop over cases destroy both cars after each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"
#include "tests/game/race/car/traffic_double.hpp"

namespace vex {
namespace {

using testing::TrafficDouble;

class PlayerCarContacts : public testing::PlayerCarTest {
 protected:
  PlayerCar& Start(float playerSpeed) {
    PlayerCar& player = SpawnCar();
    player.BeginRun(true);
    runtime.Step();
    // The speed is set after the first step, so that step cannot alter it before the contact under
    // test.
    player.speed = playerSpeed;
    player.Collided().Add([this](Vector3 impact, const std::vector<ProbeHit>&, bool crash) {
      impacts.push_back(impact);
      crashes.push_back(crash);
    });
    return player;
  }
  // The centre of the player's body box, in world space.
  Vector3 BodyCentre() const {
    const BoxCollider& box = *car->GetBodyCollider();
    return box.GetTransform().TransformPoint(box.GetCenter());
  }
  // A traffic car whose rear overlaps the player's nose by a few centimetres.
  TrafficDouble* CarJustAhead(float carSpeed) {
    const Vector3 centre = BodyCentre();
    // The centre lies 2.0 m beyond the nose. With 2.1 m from centre to rear, the two bodies
    // overlap by 0.1 m.
    return TrafficDouble::Create(
        7, Vector3(centre.x, centre.y, centre.z + car->GetBodySize().z / 2.0f - 0.1f + 2.1f),
        carSpeed);
  }
  TrafficDouble* CarAlongside(int side) {
    const Vector3 centre = BodyCentre();
    const float x = centre.x + static_cast<float>(side) * (car->GetBodySize().x / 2.0f + 0.9f);
    // The double runs at 18 m/s, the speed the side contact test gives the player, so the pair
    // stays level and no closing speed turns the touch into a rear-end contact.
    return TrafficDouble::Create(8, Vector3(x, centre.y, centre.z), 18.0f);
  }

  std::vector<Vector3> impacts;
  std::vector<bool> crashes;
};

TEST_F(PlayerCarContacts, RearEndContactsCrashAboveTheThresholdAndTradeSpeedBelowIt) {
  struct Case {
    float closing;
    bool crash;
  };
  for (const Case& c : {Case{12.0f, true}, Case{10.0f, false}}) {
    // The reports live in the fixture and outlast a case, so the lists are emptied before the next
    // player is started.
    impacts.clear();
    crashes.clear();
    PlayerCar& player = Start(30.0f);
    TrafficDouble* traffic = CarJustAhead(30.0f - c.closing);
    runtime.Step();
    ASSERT_EQ(crashes.size(), 1u) << c.closing;
    EXPECT_EQ(crashes[0], c.crash);
    // The length of the impact vector is the closing speed: 12 m/s gives 144 and 10 m/s gives 100.
    // The crash threshold lies between the two.
    EXPECT_NEAR(impacts[0].SqrMagnitude(), c.closing * c.closing, 0.5f);
    EXPECT_EQ(player.IsCrashed(), c.crash);
    EXPECT_EQ(traffic->bumps, 1);
    if (c.crash) {
      EXPECT_TRUE(player.IsCrashEffectShown());
      // The crash is flagged in the frame of the contact, and the speed is checked one frame
      // later.
      runtime.Step();
      EXPECT_EQ(player.GetSpeed(), 0.0f);
    } else {
      // common = (20 x 1300 + 30 x 1150) / 2450 = 24.69; the player drops to
      // (24.69 + 4 x 19.95) / 5 = 20.9, toward the traffic car's speed.
      EXPECT_NEAR(player.GetSpeed(), 20.9f, 0.3f);
      // The strength is the closing speed divided by 6, here about 1.67.
      EXPECT_NEAR(player.Sounds().lastImpactStrength, 10.0f / 6.0f, 0.05f);
    }
    Object::DestroyImmediate(&player.GetGameObject());
    Object::DestroyImmediate(&traffic->GetGameObject());
  }
}

TEST_F(PlayerCarContacts, NearlyEqualSpeedsMakeThePlayerPushTheTrain) {
  // A closing speed of 0.2 m/s counts as pushing: the traffic car learns who pushes it, and the
  // player carries its mass and a resistance as a chain.
  PlayerCar& player = Start(20.2f);
  TrafficDouble* traffic = CarJustAhead(20.0f);
  player.SetSteering(1.0f);
  runtime.Step();
  EXPECT_EQ(traffic->pusher, static_cast<IPusher*>(&player));
  EXPECT_EQ(player.chainResistance, 8.0f);
  EXPECT_EQ(player.chainMass, traffic->mass);
  EXPECT_FALSE(player.IsCrashed());
  // Pushing quarters the steering.
  const float pushedLateral = player.steerSmoothed;
  Object::DestroyImmediate(&traffic->GetGameObject());
  // The smoothed steering goes back to 0, where the pushed frame also began. The two frames then
  // differ just in the pushing, and the free one steers four times as far.
  player.steerSmoothed = 0.0f;
  runtime.Step();
  EXPECT_NEAR(pushedLateral * 4.0f, player.steerSmoothed, 0.02f);
}

TEST_F(PlayerCarContacts, SideContactsNudgeCarsOnTheRightAlwaysAndOnTheLeftOnlyWhenSteeredInto) {
  struct Case {
    int side;
    float steering;
    bool nudged;
    int direction;
  };
  // A car on the right is nudged even at zero steering, while one on the left needs steering
  // towards it. The reported direction has the opposite sign of the side.
  for (const Case& c :
       {Case{+1, 0.0f, true, -1}, Case{-1, 0.0f, false, 0}, Case{-1, -1.0f, true, +1}}) {
    PlayerCar& player = Start(18.0f);
    // From lane 3 at x = 4.94 this leads to x = 1.67.
    player.ShiftBy(-3.27f, 0.0f, 0.0f);  // lane 2, room on both sides
    TrafficDouble* traffic = CarAlongside(c.side);
    player.SetSteering(c.steering);
    runtime.Step();
    EXPECT_EQ(!traffic->sideContacts.empty(), c.nudged) << c.side << " " << c.steering;
    EXPECT_EQ(player.Contacts().SideMargin(), c.nudged ? 0.05f : 0.0f);
    if (c.nudged) {
      EXPECT_EQ(traffic->sideContacts[0].direction, c.direction);
    }
    EXPECT_FALSE(player.IsCrashed());
    Object::DestroyImmediate(&player.GetGameObject());
    Object::DestroyImmediate(&traffic->GetGameObject());
  }
}

TEST_F(PlayerCarContacts, BoostingKnocksCarsAwayAndPutsBackOnlyThoseStillOnTheSameSpawn) {
  PlayerCar& player = Start(30.0f);
  player.SetNitroButton(true);
  // At 15 m/s the closing speed is above what crashes the car in the rear-end test, so it is the
  // boost that prevents a crash here.
  TrafficDouble* kept = CarJustAhead(15.0f);
  TrafficDouble* recycled = CarJustAhead(15.0f);
  recycled->GetTransform().SetPosition(kept->GetTransform().GetPosition() + Vector3(0.6f, 0, 0));
  // The pose is taken before the step that knocks the car away, as the later check expects exactly
  // this pose back.
  const Vector3 keptPose = kept->GetTransform().GetLocalPosition();
  runtime.Step();
  EXPECT_FALSE(player.IsCrashed());
  EXPECT_TRUE(crashes.empty());  // no contact report while boosting
  EXPECT_FALSE(kept->driving);
  player.SetNitroButton(false);
  Drive(2.5f);
  EXPECT_GT(kept->GetTransform().GetLocalPosition().y, 5.0f);
  recycled->generation += 1;  // taken back to the pool and spawned again meanwhile
  const Vector3 recycledPose(0.0f, 0.0f, 500.0f);
  recycled->GetTransform().SetLocalPosition(recycledPose);
  // After 2.5 s the cars are still in the air, and the return falls within this further second. A
  // changed generation means a new spawn, so that car gets its driving back but keeps its new
  // place.
  Drive(1.0f);
  EXPECT_TRUE(kept->driving);
  EXPECT_EQ(kept->GetTransform().GetLocalPosition(), keptPose);
  EXPECT_TRUE(recycled->driving);  // never left switched off
  EXPECT_EQ(recycled->GetTransform().GetLocalPosition().z, recycledPose.z);
}

TEST_F(PlayerCarContacts, HornReachesFurtherAndAsksTrafficAheadToMakeWay) {
  PlayerCar& player = Start(25.0f);
  const Vector3 centre = BodyCentre();
  TrafficDouble* ahead =
      TrafficDouble::Create(9, Vector3(centre.x, centre.y, centre.z + 40.0f), 20.0f);
  runtime.Step();
  EXPECT_EQ(ahead->madeWay, 0);
  player.SetHorn(true);
  runtime.Step();
  EXPECT_EQ(ahead->madeWay, 1);
  EXPECT_EQ(ahead->bumps, 0);
}

class PlayerCarOvertakes : public PlayerCarContacts {
 protected:
  // Puts a zone of `traffic` in front of the player's left (-1) or right (+1) front corner and
  // drives past it.
  void PassZone(TrafficDouble& traffic, int side) {
    const Vector3 centre = BodyCentre();
    const float cornerX = centre.x + static_cast<float>(side) * car->GetBodySize().x / 2.0f;
    const float nose = centre.z + car->GetBodySize().z / 2.0f;
    GameObject* zone = traffic.AddZone(cornerX - 0.2f, cornerX + 0.2f, centre.y, nose - 0.3f, 1.0f);
    for (int frame = 0; frame < 20; ++frame) runtime.Step();
    Object::DestroyImmediate(zone);
    // Ten frames without the zone let the contact end, so the next pass begins as a new one.
    for (int frame = 0; frame < 10; ++frame) runtime.Step();
  }
};

TEST_F(PlayerCarOvertakes, CountOncePerCarAndSideAboveAHundred) {
  PlayerCar& player = Start(31.0f);
  std::vector<bool> sides;
  player.Overtook().Add([&](bool right) { sides.push_back(right); });
  // The doubles sit 50 m below the road, which keeps their bodies away from the player; the zones
  // alone are met.
  TrafficDouble* first = TrafficDouble::Create(11, Vector3(0, -50, 0), 20.0f);
  TrafficDouble* second = TrafficDouble::Create(12, Vector3(3, -50, 0), 20.0f);
  // 31 m/s is 111.6 km/h. Speed is lost while a zone is passed, so it is restored before each pass
  // to stay above 100.
  const auto holdSpeed = [&] { player.speed = 31.0f; };
  holdSpeed();
  runtime.Step();
  holdSpeed();
  PassZone(*first, -1);
  holdSpeed();
  PassZone(*first, -1);  // the same car on the same side again
  holdSpeed();
  PassZone(*first, +1);
  holdSpeed();
  PassZone(*second, -1);
  // Four passes give three reports, as the repeat on the left is dropped. False stands for the
  // left side and true for the right.
  EXPECT_EQ(sides, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(player.GetOvertakeCount(), 3);
}

TEST_F(PlayerCarOvertakes, NothingCountsBelowAHundred) {
  PlayerCar& player = Start(25.0f);
  TrafficDouble* traffic = TrafficDouble::Create(11, Vector3(0, -50, 0), 20.0f);
  PassZone(*traffic, -1);
  EXPECT_EQ(player.GetOvertakeCount(), 0);
  EXPECT_LT(player.GetSpeedKmh(), 100.0f);
}

}  // namespace
}  // namespace vex
