/*
 * Pins down which hooks a behaviour gets and in what order, from creation through the frame phases
 * to destruction. Test behaviours append "<tag>.<hook>" to one shared journal, and the tests
 * compare it with an exact list, so a missing, extra or misplaced call fails. Creation and
 * activation hooks come straight from the calls on objects or from a scene load, whereas Start,
 * the frame hooks and deferred destruction need a Runtime to be stepped. Tests clear the journal
 * midway when just the later hooks matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vex {
namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Each test's runtime clears the world when it goes, and the journal with it.
const bool kJournalReset = [] {
  // Registered during static initialization; the bool exists to give this call a place to run.
  StaticState::RegisterReset([] { Journal().clear(); });
  return true;
}();

// Writes every hook it gets into the journal as "<tag>.<hook>".
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(tag_ + "." + hook); }
  std::string tag_;
  int order_;
};

// Runs before everything else in every hook.
class Early : public Recorder {
 public:
  Early() : Recorder("early", -10) {}
};

class SelfDestroying : public Recorder {
 public:
  SelfDestroying() : Recorder("dup") {}

 protected:
  // The base call comes first so that Awake is journaled. Destroy is deferred, so the object still
  // exists while this hook returns.
  void Awake() override {
    Recorder::Awake();
    Destroy(&GetGameObject());
  }
};

// A behaviour that overrides none of the frame hooks itself; the classes below override some,
// each in a different way.
class Tagged : public Behaviour {
 public:
  explicit Tagged(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }

 protected:
  void Note(const char* hook) { Journal().push_back(tag_ + "." + hook); }

 private:
  std::string tag_;
  int order_;
};

class LateOnly : public Tagged {
 public:
  using Tagged::Tagged;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

// Access does not affect virtual dispatch: a call through Behaviour still reaches this private
// override. It covers a hook that cannot be named from outside the class.
class PrivateUpdate : public Tagged {
 public:
  using Tagged::Tagged;

 private:
  void Update() override { Note("Update"); }
};

// Gets its Update from the base class and declares none of its own, so looking at this class alone
// would not show the override.
class InheritsPrivateUpdate : public PrivateUpdate {
 public:
  using PrivateUpdate::PrivateUpdate;
};

class PublicFixedUpdate : public Tagged {
 public:
  using Tagged::Tagged;
  void FixedUpdate() override { Note("FixedUpdate"); }
  using Behaviour::Update;  // made visible, not overridden
};

// Its Update destroys `victim` at once and creates a newcomer.
class Destroyer : public Tagged {
 public:
  Destroyer(std::string tag, GameObject* victim) : Tagged(std::move(tag)), victim_(victim) {}

 protected:
  void Update() override {
    Note("Update");
    // Clearing the pointer makes this happen in one frame only; later frames just write the note.
    // Without it the next Update would destroy an object that is already gone.
    if (victim_) {
      DestroyImmediate(victim_);
      victim_ = nullptr;
      GameObject::Create("newcomer")->AddComponent<PrivateUpdate>("newcomer");
    }
  }

 private:
  GameObject* victim_;
};

TEST(LifeCycle, FrameHooksRunForEveryWayAClassCanOverrideThem) {
  // A frame of 0.02 s is as long as one physics step, so a single Step already includes a
  // FixedUpdate.
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f});
  GameObject::Create("a")->AddComponent<LateOnly>("late");
  GameObject::Create("b")->AddComponent<PrivateUpdate>("private");
  GameObject::Create("c")->AddComponent<InheritsPrivateUpdate>("inherited");
  GameObject::Create("d")->AddComponent<PublicFixedUpdate>("public");
  runtime.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"public.FixedUpdate", "private.Update",
                                                 "inherited.Update", "late.LateUpdate"}));
}

TEST(LifeCycle, FrameHooksKeepExecutionOrderHoweverLateABehaviourStarts) {
  Runtime runtime;
  GameObject* sleeper = GameObject::Create("sleeper");
  // Switched off before the component is added, so the behaviour exists from here on but gets no
  // hook until the object is activated.
  sleeper->SetActive(false);
  sleeper->AddComponent<PrivateUpdate>("sleeper");  // created first, starts last
  GameObject::Create("a")->AddComponent<PrivateUpdate>("a");
  GameObject::Create("b")->AddComponent<PrivateUpdate>("b", -5);
  runtime.Step();
  GameObject::Create("c")->AddComponent<PrivateUpdate>("c", -10);
  GameObject::Create("d")->AddComponent<PrivateUpdate>("d");
  sleeper->SetActive(true);
  Journal().clear();
  runtime.Step();
  // "c" has order -10 and "b" -5. The other three share order 0 and fall back on creation order,
  // which puts the sleeper ahead of "a" although it started a frame later.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.Update", "b.Update", "sleeper.Update",
                                                 "a.Update", "d.Update"}))
      << "lower order first, then creation order";
}

TEST(LifeCycle, AHookDestroyingAndCreatingBehavioursLeavesTheWalkSound) {
  Runtime runtime;
  // The victim object must exist first to be handed over, but its components are added after the
  // destroyer's. With equal orders the destroyer's Update therefore runs first, while the victim's
  // Update and LateUpdate are still to come in the same frame.
  GameObject* victim = GameObject::Create("victim");
  GameObject::Create("destroyer")->AddComponent<Destroyer>("destroyer", victim);
  victim->AddComponent<LateOnly>("victim");
  victim->AddComponent<PrivateUpdate>("victim");
  runtime.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"destroyer.Update"}))
      << "the destroyed object gets no hook, the new one waits for its start";
  Journal().clear();
  runtime.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"destroyer.Update", "newcomer.Update"}));
}

TEST(LifeCycle, CreationEnableStartAndFrameHooksFollowExecutionOrder) {
  // "late" is created before the early one, so creation order and execution order disagree and the
  // expected list can tell which of them is followed.
  SceneManager::Register(0, "Test", [](Scene&) {
    GameObject::Create("a")->AddComponent<Recorder>("late");
    GameObject::Create("b")->AddComponent<Early>();
  });
  // The spawner runs inside the scene-loaded notification, like the run spawning the car.
  auto spawn = SceneManager::sceneLoaded.Subscribe([](Scene&, LoadSceneMode) {
    Journal().push_back("loaded");
    Prefabs::Register("Spawned", [](GameObject& root) { root.AddComponent<Recorder>("spawned"); });
    Instantiate("Spawned");
  });
  // The subscription in `spawn` is still in scope, so its handler runs as part of this load. Awake
  // and OnEnable are all journaled by the time it returns; Start and the frame hooks wait for the
  // step below.
  SceneManager::LoadSceneNow(0);
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f});
  runtime.Step();

  const std::vector<std::string> expected = {
      // Held until the builder finished, then run in execution order.
      "early.Awake",
      "early.OnEnable",
      "late.Awake",
      "late.OnEnable",
      // The notification comes after every scene object is created and enabled.
      "loaded",
      "spawned.Awake",
      "spawned.OnEnable",
      // Starts: execution order first; scene objects before what the notification made.
      "early.Start",
      "late.Start",
      "spawned.Start",
      "early.FixedUpdate",
      "late.FixedUpdate",
      "spawned.FixedUpdate",
      "early.Update",
      "late.Update",
      "spawned.Update",
      "early.LateUpdate",
      "late.LateUpdate",
      "spawned.LateUpdate",
  };
  EXPECT_EQ(Journal(), expected);
}

TEST(LifeCycle, ActivityCascadesAndCreationWaitsForFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  // The parent goes inactive before the component is added, so the child is off through its parent
  // although its own flag is on.
  parent->SetActive(false);
  child->AddComponent<Recorder>("child");
  EXPECT_TRUE(Journal().empty()) << "an inactive object is created at its first activation";

  parent->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  Journal().clear();

  parent->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnDisable"}));
  Journal().clear();

  // An object is active when its own flag and those of its ancestors are on. The child is already
  // off through its parent, so clearing its flag calls no hook, and it then keeps the child off
  // when the parent returns.
  child->SetActive(false);  // no change of effective state
  parent->SetActive(true);
  EXPECT_TRUE(Journal().empty());
  child->SetActive(true);
  // No second Awake: it belongs to the first activation, and later ones bring OnEnable alone.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnEnable"}));
}

// Switches another object on while it is being switched on itself.
class Switcher : public Recorder {
 public:
  explicit Switcher(GameObject* other) : Recorder("switcher"), other_(other) {}

 protected:
  void OnEnable() override {
    Recorder::OnEnable();
    // Starts a second activation while the parent's is still working through its children. The
    // base call above has already journaled this object's own hook, so the nested one follows it.
    other_->SetActive(true);
  }

 private:
  GameObject* other_;
};

TEST(LifeCycle, AnActivationStartedByAnOnEnableLeavesTheOuterOneWhole) {
  GameObject* other = GameObject::Create("other");
  other->AddComponent<Recorder>("other");
  // Already awake when it is switched off, so the nested activation gives it OnEnable without
  // another Awake.
  other->SetActive(false);
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject::Create("first", &parent->GetTransform())->AddComponent<Switcher>(other);
  GameObject::Create("second", &parent->GetTransform())->AddComponent<Recorder>("second");
  Journal().clear();
  parent->SetActive(true);
  // The nested activation finishes in the middle, and "second" must still get both of its hooks
  // afterwards.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"switcher.Awake", "switcher.OnEnable", "other.OnEnable",
                                      "second.Awake", "second.OnEnable"}));
}

TEST(LifeCycle, ComponentFlagToggleAndDeferredStart) {
  Runtime runtime;
  GameObject* object = GameObject::Create("o");
  auto* recorder = object->AddComponent<Recorder>("r");
  // Awake and OnEnable ran when the component was added, but Start waits for a step. Disabling it
  // in between holds Start back until it is enabled again.
  recorder->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}))
      << "no start while disabled";
  Journal().clear();
  recorder->SetEnabled(true);
  runtime.Step();
  // Two frames of 1/60 s: the second one runs the first 0.02 s physics step.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate",
                                                 "r.Update", "r.LateUpdate"}));
}

TEST(LifeCycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  Runtime runtime;
  GameObject* parent = GameObject::Create("parent");
  GameObject::Create("child", &parent->GetTransform())->AddComponent<Recorder>("child");
  // Lets the child start and run one frame, so that the absence of Update later is due to Destroy
  // and not to a pending Start.
  runtime.Step();
  Journal().clear();

  Object::Destroy(parent);
  EXPECT_EQ(parent->ChildCount(), 1u) << "still there until the end of the frame";
  EXPECT_TRUE(Journal().empty());
  runtime.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}))
      << "no Update after Destroy was asked";
  // The parent is gone as well, not just its child.
  EXPECT_EQ(Scene::Active().RootCount(), 0u);
}

TEST(LifeCycle, DelayedDestroyWaitsForScaledTime) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.1f});
  // The Ref turns false once its object is destroyed; a raw pointer could not be tested after
  // that.
  Ref<GameObject> object = GameObject::Create("o");
  Object::Destroy(object.Get(), 0.35f);
  // Three frames of 0.1 s reach 0.3 s, short of the 0.35 s delay; the fourth reaches 0.4 s and
  // passes it.
  runtime.RunFrames(3);
  EXPECT_TRUE(object);
  runtime.RunFrames(1);
  EXPECT_FALSE(object);
}

TEST(LifeCycle, DuplicateDestroyingItselfInAwakeGetsNoLaterHooks) {
  Runtime runtime;
  GameObject::Create("dup")->AddComponent<SelfDestroying>();
  runtime.RunFrames(2);
  // It was never enabled, so OnDestroy comes without an OnDisable before it, and Start and the
  // frame hooks are left out.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dup.Awake", "dup.OnDestroy"}));
}

TEST(LifeCycle, SecondSingleInstanceComponentFails) {
  class Unique : public Component {
   public:
    bool IsSingleInstance() const override { return true; }
  };
  GameObject* object = GameObject::Create("o");
  EXPECT_NE(object->AddComponent<Unique>(), nullptr);
  // The refused component comes back as null and is not counted below, so callers adding a
  // single-instance component must check the result.
  EXPECT_EQ(object->AddComponent<Unique>(), nullptr);
  EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST(LifeCycle, LookupsInChildrenAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->GetTransform());
  GameObject* b = GameObject::Create("b", &root->GetTransform());
  auto* inA = a->AddComponent<Recorder>("a");
  auto* inB = b->AddComponent<Recorder>("b");
  // "a" is the first child, so it would win each search below if inactive objects were included by
  // default. Passing true includes them and returns it.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inB);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inA);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The search upwards begins at the object itself, so "b" finds its own component.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), inB);
  EXPECT_EQ(GameObject::Find("b"), b);
  EXPECT_EQ(GameObject::Find("a"), nullptr) << "inactive objects are not found by name";
}

}  // namespace
}  // namespace vex
