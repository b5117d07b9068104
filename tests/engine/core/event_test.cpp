#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

namespace vex {
namespace {

TEST(Event, HandlersMayRemoveThemselvesAndOthersDuringARaise) {
  Event<int> finished;
  std::vector<int> calls;
  ListenerId second;
  ListenerId first = finished.Add([&](int v) {
    calls.push_back(v);
    finished.Remove(first);                                  // itself
    finished.Remove(second);                                 // one that has not run yet: skipped
    finished.Add([&](int w) { calls.push_back(100 + w); });  // waits for the next raise
  });
  second = finished.Add([&](int v) { calls.push_back(-v); });

  finished.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  finished.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 102}));
}

TEST(Event, DuplicateAddsAndRemovalByToken) {
  Event<> ping;
  int count = 0;
  auto handler = [&] { ++count; };
  ListenerId a = ping.Add(handler);
  ping.Add(handler);
  ping.Raise();
  EXPECT_EQ(count, 2);
  ping.Remove(a);
  ping.Raise();
  EXPECT_EQ(count, 3);
  {
    Subscription scoped = ping.Subscribe(handler);
    EXPECT_EQ(ping.ListenerCount(), 2u);
  }
  EXPECT_EQ(ping.ListenerCount(), 1u);
}

TEST(Event, HandlersBoundToADestroyedObjectAreSkipped) {
  class Listener : public Behaviour {
   public:
    int heard = 0;
    void Hear(bool) { ++heard; }
  };
  Event<bool> paused;
  GameObject* object = GameObject::Create("listener");
  auto* listener = object->AddComponent<Listener>();
  int outside = 0;
  paused.Add(listener, &Listener::Hear);
  paused.Add([&](bool) { ++outside; });
  paused.Raise(true);
  EXPECT_EQ(listener->heard, 1);

  Object::DestroyImmediate(object);
  paused.Raise(false);  // must not touch the destroyed listener
  EXPECT_EQ(outside, 2);
  EXPECT_EQ(paused.ListenerCount(), 1u);
}

TEST(Event, CountsNoListenersOnceEveryHandlerHasLeft) {
  // Each way out: removal by id, by owner, clearing, and an owner destroyed (dropped by the next
  // raise). An event with no handler left answers without its lock, so the count must come back
  // to none exactly, and come back up for a handler added after.
  Event<int> changed;
  int heard = 0;
  GameObject* kept = GameObject::Create("kept");
  GameObject* destroyed = GameObject::Create("destroyed");
  const ListenerId byId = changed.Add([&](int) { ++heard; });
  changed.Add(kept, [&](int) { ++heard; });
  changed.Add(kept, [&](int) { ++heard; });
  changed.Add(destroyed, [&](int) { ++heard; });
  EXPECT_EQ(changed.ListenerCount(), 4u);

  changed.Remove(byId);
  changed.Remove(byId);  // a second removal of one handler takes nothing more away
  changed.RemoveAllOf(kept);
  changed.RemoveAllOf(kept);
  EXPECT_EQ(changed.ListenerCount(), 1u);
  Object::DestroyImmediate(destroyed);
  EXPECT_EQ(changed.ListenerCount(), 0u);
  changed.Raise(1);
  EXPECT_EQ(heard, 0);

  changed.Add([&](int) { ++heard; });
  EXPECT_EQ(changed.ListenerCount(), 1u);
  changed.Raise(2);
  EXPECT_EQ(heard, 1);
  changed.Clear();
  changed.Clear();
  EXPECT_EQ(changed.ListenerCount(), 0u);
  changed.Add([&](int) { ++heard; });
  changed.Raise(3);
  EXPECT_EQ(heard, 2);
  Object::DestroyImmediate(kept);
}

}  // namespace
}  // namespace vex
