/*
 * Checks the lifetime of three kinds of shared object: a component found in the scene or created
 * on demand, a plain singleton kept until StaticState::ResetAll, and a resource made by a
 * registered factory and shared by name. The tests compare addresses, since equal contents would
 * not prove that an instance was reused.
 */
#include "engine/core/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

class CoreManager : public SceneSingleton<CoreManager> {};

struct Catalog : Singleton<Catalog> {
  int levels = 0;
};

TEST(Singleton, SceneSingletonFindsCreatesAndForgetsDestroyedInstances) {
  EXPECT_EQ(CoreManager::Find(), nullptr);
  CoreManager& created = CoreManager::GetOrCreate();
  EXPECT_EQ(created.GetGameObject().GetName(), "CoreManager");
  EXPECT_EQ(CoreManager::Find(), &created);
  EXPECT_EQ(CoreManager::LastCreated(), &created);

  // The component dies with its game object, so created must not be used from here on.
  Object::DestroyImmediate(&created.GetGameObject());
  EXPECT_EQ(CoreManager::Find(), nullptr);

  auto* placed = GameObject::Create("placed")->AddComponent<CoreManager>();
  EXPECT_EQ(CoreManager::Find(), placed);
}

TEST(Singleton, PlainSingletonLivesUntilReset) {
  EXPECT_TRUE(Catalog::IsMissing());
  Catalog& first = Catalog::Instance();
  EXPECT_FALSE(Catalog::IsMissing());
  EXPECT_EQ(&Catalog::Instance(), &first);
  Catalog::Instance().levels = 100;
  EXPECT_EQ(Catalog::Instance().levels, 100);
  // Instance() is called again after the reset because first refers to the instance from before
  // it.
  StaticState::ResetAll();
  EXPECT_EQ(Catalog::Instance().levels, 0);
}

}  // namespace
}  // namespace vex

#include "engine/core/resources.hpp"

namespace vex {
namespace {

struct GroundTable {
  int surfaces = 0;
};

TEST(Resources, LoadsOnceByNameAndUnknownNamesGiveNone) {
  int made = 0;
  // The counter shows that the second Load reuses the first result instead of calling the factory
  // again.
  Resources::Register<GroundTable>("Ground", [&] {
    ++made;
    return std::make_shared<GroundTable>(GroundTable{3});
  });
  auto first = Resources::Load<GroundTable>("Ground");
  auto second = Resources::Load<GroundTable>("Ground");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(first->surfaces, 3);
  EXPECT_EQ(Resources::Load<GroundTable>("Sky"), nullptr);
}

}  // namespace
}  // namespace vex
