/*
 * Follows a Ref past the end of what it points to, by a deferred destroy, an immediate one and a
 * scene change. Each test takes a handle while the target lives, ends that life and reads the
 * handle again. The deferred destroy and LoadScene need a Runtime step before the handle reads
 * empty.
 */
#include "engine/core/ref.hpp"

#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vex {
namespace {

class Marker : public Behaviour {};

TEST(Ref, ReadsEmptyAfterDestroyAndKeepsItsIdentityAsAKey) {
  Runtime runtime;
  GameObject* object = GameObject::Create("car");
  Ref<Marker> marker = object->AddComponent<Marker>();
  // Hash and equality must not depend on the target being alive, or at() below would throw once
  // the marker is gone.
  std::unordered_map<Ref<Marker>, int> scores{{marker, 7}};

  Object::Destroy(object);
  EXPECT_TRUE(marker) << "Destroy waits for the end of the frame";
  runtime.Step();
  EXPECT_FALSE(marker);
  EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_EQ(scores.at(marker), 7) << "a dead handle still finds its map entry";
}

TEST(Ref, ReadsEmptyAfterASceneChangeButPersistentObjectsSurvive) {
  SceneManager::Register(0, "A", [](Scene&) { GameObject::Create("local"); });
  SceneManager::Register(1, "B", [](Scene&) {});
  SceneManager::LoadSceneNow(0);
  Ref<GameObject> local = GameObject::Find("local");
  Ref<GameObject> kept = GameObject::Create("kept");
  Scene::DontDestroyOnLoad(*kept);
  ASSERT_TRUE(local);

  Runtime runtime;
  SceneManager::LoadScene(1);
  runtime.Step();
  EXPECT_EQ(Scene::Active().GetName(), "B");
  EXPECT_FALSE(local);
  EXPECT_TRUE(kept);
}

TEST(Ref, InterfaceHandles) {
  struct Damageable {
    virtual ~Damageable() = default;
  };
  // Damageable has no tie to Object, so the handle must learn of the death through the Crate.
  struct Crate : Behaviour, Damageable {};
  GameObject* object = GameObject::Create("crate");
  Ref<Damageable> target = object->AddComponent<Crate>();
  ASSERT_TRUE(target);
  Object::DestroyImmediate(object);
  EXPECT_FALSE(target);
}

}  // namespace
}  // namespace vex
