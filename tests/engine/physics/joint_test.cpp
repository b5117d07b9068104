/*
 * Hangs, hinges and pins bodies, runs the simulation for some seconds and compares where they end
 * up with positions that follow from the geometry. The first two tests share the hook, box and
 * joint that HangBox builds; the other two set up their own objects. No test here adds a ground,
 * so a body that is let go keeps falling, and its height tells release from holding.
 */
#include <gtest/gtest.h>

#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/parent_constraint.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

class Joints : public PhysicsFixture {
 protected:
  // A kinematic hook at (x, 10, 0) with a 1 kg box on a joint just below it, free to drop
  // by at most 0.5 m and otherwise locked.
  ConfigurableJoint& HangBox(float x, float breakForce) {
    Rigidbody& hook = AddBox({x, 10, 0}, {0.2f, 0.2f, 0.2f});
    // Without this the hook would fall together with the box and the joint would carry no load.
    hook.SetKinematic(true);
    Rigidbody& box = AddBox({x, 9, 0});
    auto* joint = box.GetGameObject().AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(&hook);
    // The five setters share one signature, so a list of member pointers can lock all axes but the
    // linear y.
    for (auto set : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetZMotion,
                     &ConfigurableJoint::SetAngularXMotion, &ConfigurableJoint::SetAngularYMotion,
                     &ConfigurableJoint::SetAngularZMotion}) {
      (joint->*set)(ConfigurableJointMotion::Locked);
    }
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetLinearLimit({0.5f, 0.f, 0.f});
    joint->SetBreakForce(breakForce);
    return *joint;
  }
};

TEST_F(Joints, ALimitedJointHoldsItsLimitAndBreaksAboveItsBreakForce) {
  struct Case {
    const char* name;
    float breakForce;  // the box weighs 9.81 N
    bool breaks;
  };
  const Case cases[] = {
      {"unbreakable", Joint::kNoBreak, false}, {"strong", 50.f, false}, {"weak", 5.f, true}};
  // The weak joint is destroyed during the run, so the test holds Refs, which then read as false;
  // a raw pointer would dangle. The bodies outlive their joints and can be plain pointers.
  std::vector<Ref<ConfigurableJoint>> joints;
  std::vector<Rigidbody*> boxes;
  float x = 0;
  for (const Case& c : cases) {
    ConfigurableJoint& joint = HangBox(x, c.breakForce);
    joints.emplace_back(&joint);
    boxes.push_back(joint.GetGameObject().GetComponent<Rigidbody>());
    // Boxes 1 m wide at x = 0, 5 and 10 cannot touch each other.
    x += 5;
  }
  RunSeconds(2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Vector3 position = boxes[i]->GetTransform().GetPosition();
    if (cases[i].breaks) {
      EXPECT_FALSE(joints[i]);  // a broken joint destroys itself
      EXPECT_LT(position.y, 0.f);
    } else {
      ASSERT_TRUE(joints[i]);
      // Started at 9 and stopped by the 0.5 m limit: 8.5.
      EXPECT_NEAR(position.y, 8.5f, 0.02f);
      EXPECT_NEAR(position.x, static_cast<float>(i) * 5, 1e-3f);
      EXPECT_NEAR(joints[i]->GetCurrentForce().y, 9.81f, 0.5f);
    }
  }
}

TEST_F(Joints, LooseningAJointKeepsItsRestPoseAndFreeingLetsGo) {
  ConfigurableJoint& joint = HangBox(0, Joint::kNoBreak);
  // Replaces the Limited motion from HangBox before the first step, so the box has not dropped
  // yet.
  joint.SetYMotion(ConfigurableJointMotion::Locked);
  Rigidbody& box = *joint.GetGameObject().GetComponent<Rigidbody>();
  RunSeconds(1);
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 9.f, 0.01f);
  joint.SetYMotion(ConfigurableJointMotion::Limited);
  RunSeconds(1);
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 8.5f, 0.02f);
  joint.SetYMotion(ConfigurableJointMotion::Free);
  RunSeconds(1);
  // One second of free fall from 8.5 is about 4.9 m, which ends near 3.6.
  EXPECT_LT(box.GetTransform().GetPosition().y, 5.f);
}

TEST_F(Joints, FixedAndHingeJointsHoldToTheWorld) {
  Rigidbody& fixed = AddBox({0, 5, 0});
  // With no connected body set, the joint holds the box to the world.
  fixed.GetGameObject().AddComponent<FixedJoint>();
  // A bar hinged about z at its left end swings down to hang below the hinge.
  Rigidbody& bar = AddBox({11, 5, 0}, {2, 0.2f, 0.2f});
  bar.SetDrag(2);  // so the swing settles
  bar.SetAngularDrag(2);
  auto* hinge = bar.GetGameObject().AddComponent<HingeJoint>();
  // The anchor is in the bar's own space: centre x 11 minus 1 puts the hinge at (10, 5, 0). The
  // far end is 2 m from it and so comes to rest at (10, 3, 0).
  hinge->SetAnchor({-1, 0, 0});
  hinge->SetAxis({0, 0, 1});
  RunSeconds(6);
  EXPECT_NEAR(fixed.GetTransform().GetPosition().y, 5.f, 0.01f);
  const Vector3 tip = bar.GetTransform().TransformPoint({1, 0, 0});
  EXPECT_NEAR(tip.x, 10.f, 0.05f);
  EXPECT_NEAR(tip.y, 3.f, 0.05f);
  EXPECT_NEAR(bar.GetTransform().TransformPoint({-1, 0, 0}).y, 5.f, 0.02f);
}

TEST_F(Joints, AParentConstraintFollowsTheWeightedBlendOfItsSources) {
  GameObject* left = GameObject::Create("Left", Vector3{-2, 0, 0}, Quaternion::Identity());
  GameObject* right = GameObject::Create("Right", Vector3{4, 0, 0}, Quaternion::Euler(0, 90, 0));
  GameObject* follower = GameObject::Create("Follower");
  auto* constraint = follower->AddComponent<ParentConstraint>();
  // The source is followed with weight 1 at an offset of 1 m up.
  constraint->AddSource({&left->GetTransform(), 1.f, {0, 1, 0}, Quaternion::Identity()});
  constraint->AddSource({&right->GetTransform(), 3.f, {0, 1, 0}, Quaternion::Identity()});
  Step();
  EXPECT_EQ(follower->GetTransform().GetPosition(), Vector3::Zero());  // not active yet
  constraint->constraintActive = true;
  Step();
  // x is (-2 × 1 + 4 × 3) / 4 = 2.5. The right source's turn about y leaves the upward offset as
  // it is, so y is 1.
  EXPECT_EQ(follower->GetTransform().GetPosition(), (Vector3{2.5f, 1, 0}));
  // Destroyed at once, so the next step blends the left source alone and its weight no longer
  // matters.
  Object::DestroyImmediate(right);
  left->GetTransform().SetPosition({-3, 0, 0});
  Step();
  EXPECT_EQ(follower->GetTransform().GetPosition(), (Vector3{-3, 1, 0}));
  EXPECT_EQ(follower->GetTransform().GetRotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace vex
