// The garage's small parts: the slot list, the wheels model, the model spawner's names, the
// camera moves, the self-hiding notice, the scene-load button, the visibility-gated animators
// and the version label.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_parts.hpp"
#include "game/driving_ui/showroom_camera.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/garage_car_spawner.hpp"
#include "game/garage/garage_wheels_model.hpp"
#include "game/garage/scene_load_button.hpp"
#include "game/garage/timed_self_hide.hpp"
#include "game/garage/version_label.hpp"
#include "game/garage/visibility_gated_animators.hpp"
#include "game/menus/car_slot_item.hpp"
#include "game/menus/car_slot_list.hpp"
#include "game/menus/panel_fade.hpp"

namespace vex {
namespace {

// The game's parts are registered before a test creates its objects. The runtime is a member, so
// it already exists when SetUp runs and each test gets its own.
class GarageParts : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameParts(); }
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
};

// Builds a slot completely before registering it, since the list files it by car and measures its
// place and width. A width of 0 means no collider, and such a slot adds nothing to the span beyond
// its position.
CarSlotItem& AddSlot(CarSlotList& list, const std::string& car, int index, float x,
                     float colliderWidth = 0) {
  GameObject* object = GameObject::Create(car);
  object->GetTransform().SetLocalPosition({x, 0, 0});
  if (colliderWidth > 0) object->AddComponent<BoxCollider>()->SetSize({colliderWidth, 1, 1});
  auto* item = object->AddComponent<CarSlotItem>();
  item->carId = car;
  item->index = index;
  list.Register(*item);
  return *item;
}

TEST_F(GarageParts, TheSlotListSpansItsOuterSlotsAndKeepsTheLaterOfTwoWithOneCar) {
  auto* list = GameObject::Create("list")->AddComponent<CarSlotList>();
  AddSlot(*list, "A", 0, 0, 40);
  EXPECT_FLOAT_EQ(list->GetSpan(), 40) << "one slot: its whole collider width";
  AddSlot(*list, "B", 1, 300);
  // The distance between the outer slots plus half of each one's width: 300 + 40 / 2 + 0 = 320.
  EXPECT_FLOAT_EQ(list->GetSpan(), 320);
  // A second slot of car B at another place replaces the first in the car map, and the span is
  // measured again.
  CarSlotItem& moved = AddSlot(*list, "B", 1, 500, 60);
  // The new B stands at 500 and is 60 wide: 500 + 20 + 30 = 550. The old B at 300 no longer
  // counts.
  EXPECT_FLOAT_EQ(list->GetSpan(), 550);
  std::vector<std::string> taps;
  const ListenerId id = list->SubscribeTap([&](const std::string& car) { taps.push_back(car); });
  list->OnSlotTapped(moved);
  // Tapping the slot that is already selected is still reported to subscribers.
  list->OnSlotTapped(moved);
  EXPECT_EQ(taps, (std::vector<std::string>{"B", "B"}));
  EXPECT_EQ(list->Selected(), &moved);
  // After this, taps no longer reach the callback, which captures a local list by reference.
  list->UnsubscribeTap(id);
  list->OnSlotTapped(moved);
  EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GarageParts, TappingTheSelectedSlotDoesNotFadeTheMarkerInAgain) {
  auto* list = GameObject::Create("list")->AddComponent<CarSlotList>();
  GameObject* marker = GameObject::Create("marker");
  list->selectionMarker = std::make_unique<PanelFade>(marker);
  PanelFade* fade = list->selectionMarker.get();
  CarSlotItem& slot = AddSlot(*list, "A", 0, 0);
  list->OnSlotTapped(slot);
  runtime.RunSeconds(0.3f);
  EXPECT_TRUE(fade->IsShown());
  // The marker is hidden by hand so that a second fade-in would be visible; without this step it
  // would be shown either way.
  fade->SetVisible(false);
  list->OnSlotTapped(slot);
  runtime.RunSeconds(0.3f);
  EXPECT_FALSE(fade->IsShown());
}

TEST_F(GarageParts, TheWheelsModelShowsRideHeightAndCamberFromItsRestPlace) {
  GameObject* model = GameObject::Create("wheels");
  // Kept inactive while the parts are attached, because waking records their rest places and needs
  // the references filled in.
  model->SetActive(false);
  auto makePart = [&](const char* name, Vector3 at) {
    GameObject* part = GameObject::Create(name, &model->GetTransform());
    part->GetTransform().SetLocalPosition(at);
    return Ref<Transform>(&part->GetTransform());
  };
  auto* wheels = model->AddComponent<GarageWheelsModel>();
  wheels->body = makePart("body", {0, 0.5f, 0});
  wheels->frontWheelA = makePart("fl", {});
  wheels->frontWheelB = makePart("fr", {});
  model->SetActive(true);  // wakes: the rest place is taken now

  // Ride height works in thousandths and lowers the body as it grows: 0.5 - 0.020 = 0.48.
  wheels->SetRideHeight(20);
  EXPECT_NEAR(wheels->body->GetLocalPosition().y, 0.48f, 1e-6f);
  wheels->SetRideHeight(-35);
  // Measured from the rest height, 0.5 + 0.035 = 0.535. Working from the current height of 0.48
  // would have given 0.515.
  EXPECT_NEAR(wheels->body->GetLocalPosition().y, 0.535f, 1e-6f);

  wheels->SetFrontCamber(0.5f);
  const Vector3 first = wheels->frontWheelA->GetLocalEulerAngles();
  // Euler angles may come back as 0 to 360, so a tilt of -0.5 can read as 359.5 and is folded back
  // before the comparison.
  EXPECT_NEAR(first.z > 180 ? first.z - 360 : first.z, -0.5f, 1e-3f);
  EXPECT_NEAR(wheels->frontWheelA->GetLocalPosition().x, -0.0015f, 1e-6f);
  // The second wheel mirrors the first: the tilt and the sideways shift have the same size and the
  // opposite sign. The shift is 0.003 per degree, so 0.5 gives 0.0015.
  EXPECT_NEAR(wheels->frontWheelB->GetLocalEulerAngles().z, 0.5f, 1e-3f);
  EXPECT_NEAR(wheels->frontWheelB->GetLocalPosition().x, 0.0015f, 1e-6f);
  // An axle without both wheels is left alone, without a crash.
  wheels->SetRearCamber(4);
  // With the body reference cleared, setting the ride height must do nothing and not fail.
  wheels->body = {};
  wheels->SetRideHeight(10);
}

TEST_F(GarageParts, AModelIsNamedAfterTheLastPartOfItsCarName) {
  // The text after the last slash is the name; a name without a slash is used whole.
  EXPECT_EQ(GarageCarSpawner::ModelName("Cars/Sport/Falcon"), "Falcon");
  EXPECT_EQ(GarageCarSpawner::ModelName("Falcon"), "Falcon");
  auto* spawner = GameObject::Create("spawner")->AddComponent<GarageCarSpawner>();
  spawner->templates = {{"Cars/None", ""}};
  EXPECT_EQ(spawner->CreateModel("Cars/None", {}, {}), nullptr) << "a car without a template";
  // A name that is not in the list gives null too, so callers have to check the result.
  EXPECT_EQ(spawner->CreateModel("Unknown", {}, {}), nullptr);
}

TEST_F(GarageParts, CameraMovesTurnMoveAndZoomTheRig) {
  GameObject* rig = GameObject::Create("rig");
  auto* orbit = rig->AddComponent<VEXCamTouchControl>();  // not active: the player is away
  // The zoom sits on a child of the rig, so the moves can turn and place the rig separately from
  // changing the zoom.
  GameObject* lens = GameObject::Create("lens", &rig->GetTransform());
  auto* zoom = lens->AddComponent<VEXCamTouchPostion>();
  zoom->maxZoom = 80;
  zoom->zoom = 20;
  auto* moves = GameObject::Create("moves")->AddComponent<GarageCamAnims>();
  moves->cameraTouchMovementControl = Ref<VEXCamTouchControl>(orbit);
  moves->cameraMovement = Ref<VEXCamTouchPostion>(zoom);
  runtime.Step();

  // Turns the rig to 125 degrees and takes the zoom from 20 to 40, with both finished inside half
  // a second.
  moves->CustomizeAnim();
  runtime.RunSeconds(0.5f);
  const Vector3 angles = rig->GetTransform().GetEulerAngles();
  EXPECT_NEAR(angles.x, 0, 0.01f);
  EXPECT_NEAR(angles.y, 125, 0.01f);
  EXPECT_NEAR(zoom->zoom, 40, 0.01f);

  // The rig's height jumps straight to its value while the zoom eases from 40 to 35. That is why
  // the zoom is sampled twice: above 35.5 after 0.3 s and at 35 by 0.7 s.
  moves->UpgradeAnim();
  EXPECT_NEAR(rig->GetTransform().GetPosition().y, GarageCamAnims::kRigHeight, 1e-5f)
      << "placed at once";
  runtime.RunSeconds(0.3f);
  EXPECT_GT(zoom->zoom, 35.5f) << "still zooming";
  runtime.RunSeconds(0.4f);
  EXPECT_NEAR(zoom->zoom, 35, 0.01f);

  moves->Frontcamber();
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(zoom->zoom, 35, 0.01f) << "the camber views keep the zoom";
  EXPECT_NEAR(rig->GetTransform().GetPosition().x, -1.35f, 1e-4f);

  // The roll of 7 is there to be followed: RimsAnim remembers it, and it must still be on the rig
  // after GarageAnim has turned y to 150.
  rig->GetTransform().SetEulerAngles({0, 90, 7});
  moves->RimsAnim();
  EXPECT_NEAR(moves->RememberedAngles().z, 7, 0.01f);
  runtime.RunSeconds(0.5f);
  moves->GarageAnim();
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(rig->GetTransform().GetEulerAngles().y, 150, 0.01f);
  EXPECT_NEAR(rig->GetTransform().GetEulerAngles().z, 7, 0.01f);
  EXPECT_NEAR(zoom->zoom, 50, 0.01f);
}

TEST_F(GarageParts, ANoticeHidesThreeSecondsAfterEachShowing) {
  GameObject* notice = GameObject::Create("notice");
  notice->AddComponent<TimedSelfHide>();
  // Checked on both sides of the three second limit, at 2.9 s and at 3.1 s.
  runtime.RunSeconds(2.9f);
  EXPECT_TRUE(notice->IsActiveSelf());
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(notice->IsActiveSelf());
  notice->SetActive(true);
  runtime.RunSeconds(2.0f);
  // Hiding by hand in the middle of the wait must drop it. Two seconds after the second showing,
  // the old wait would have run out long ago, yet the notice is still up; it goes at 3.1 s of the
  // new wait.
  notice->SetActive(false);
  notice->SetActive(true);  // shown again: a whole new wait
  runtime.RunSeconds(2.0f);
  EXPECT_TRUE(notice->IsActiveSelf());
  runtime.RunSeconds(1.1f);
  EXPECT_FALSE(notice->IsActiveSelf());
}

TEST_F(GarageParts, ASceneLoadButtonWithoutASceneNameLoadsNothing) {
  // The scene list is global, so it is cleared here and again at the end to keep these two scenes
  // out of other tests.
  SceneManager::ResetForTests();
  SceneManager::Register(0, "First", [](Scene&) {});
  SceneManager::Register(1, "Second", [](Scene&) {});
  // Scene 0 is made active first, so ending up at build index 1 can be put down to the button.
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  auto* button = GameObject::Create("button")->AddComponent<SceneLoadButton>();
  button->OnClick();
  EXPECT_FALSE(SceneManager::IsLoadPending());
  button->sceneName = "Second";
  button->OnClick();
  // A press asks for the load, and the step carries it out.
  runtime.Step();
  EXPECT_EQ(Scene::Active().GetBuildIndex(), 1);
  SceneManager::ResetForTests();
}

TEST_F(GarageParts, GatedAnimatorsStartOnceWhenSeenAndAgainFromANewPointAfterBeingHidden) {
  auto controller = std::make_shared<AnimatorController>("Decoration");
  // A looping clip two seconds long, so the animator is still moving whenever the test samples it.
  controller->AddState({"Sway", AnimationClip{"Sway", 2.f, true}});
  GameObject* decoration = GameObject::Create("decoration");
  auto* animator = decoration->AddComponent<Animator>();
  animator->SetController(controller);
  auto* gate = decoration->AddComponent<VisibilityGatedAnimators>();
  gate->animators.emplace_back(animator);
  // The visibility callbacks are called directly, so the test needs no camera or renderer.
  gate->OnBecameInvisible();
  EXPECT_FALSE(animator->IsEnabled());
  // A fixed seed makes the random start points the same on each run, which keeps the comparisons
  // below repeatable.
  Random::Seed(7);
  gate->OnBecameVisible();
  ASSERT_TRUE(gate->IsPlaying());
  EXPECT_TRUE(animator->IsEnabled());
  const float first = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  runtime.RunSeconds(0.5f);
  const float later = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  // The time is compared with the value sampled just before. A restart would have jumped to
  // another point of the clip.
  gate->OnBecameVisible();  // seen by a second camera: nothing restarts
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, later);
  EXPECT_NE(first, later);
  // Hiding both stops the gate and disables the animator, which is what lets the next sighting
  // start afresh.
  gate->OnBecameInvisible();
  EXPECT_FALSE(gate->IsPlaying());
  EXPECT_FALSE(animator->IsEnabled());
  gate->OnBecameVisible();
  EXPECT_NE(animator->GetCurrentAnimatorStateInfo().normalizedTime, first) << "a new random point";
}

TEST_F(GarageParts, TheVersionLabelShowsTheGamesVersion) {
  auto* label = GameObject::Create("label")->AddComponent<Text>();
  auto* version = GameObject::Create("version")->AddComponent<VersionLabel>();
  // The label is linked before the first step, in which the version text is written to it.
  version->label = Ref<Text>(label);
  runtime.Step();
  EXPECT_EQ(label->GetText(),
            Texts::Get(GarageBrowserTexts::kVersionPrefix) + Device::ApplicationVersion());
}

}  // namespace
}  // namespace vex
