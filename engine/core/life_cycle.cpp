#include "engine/core/life_cycle.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scratch_list.hpp"

namespace vex {
namespace {

struct OrderedEntry {
  int order;
  std::uint64_t sequence;
  Behaviour* behaviour;  // nullptr once removed; swept before the next walk
};

bool Before(const OrderedEntry& a, const OrderedEntry& b) {
  return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

// The key is the one taken when the behaviour was added, so that a list always finds its
// entries again, whatever ExecutionOrder answers later.
OrderedEntry EntryOf(Behaviour& behaviour) {
  return {behaviour.OrderWhenAdded(), behaviour.CreationSequence(), &behaviour};
}

// Behaviours in execution order: lower order first, then creation order. Additions and removals
// take effect when the list settles (after the start pass, after the destroys, and before a walk),
// never during a walk, so a walk never sees the list change under it.
class ExecutionList {
 public:
  void Add(Behaviour& behaviour) { joining_.push_back(EntryOf(behaviour)); }

  void Remove(Behaviour& behaviour) {
    const OrderedEntry key = EntryOf(behaviour);
    auto at = std::lower_bound(entries_.begin(), entries_.end(), key, Before);
    if (at != entries_.end() && at->behaviour == &behaviour) {
      at->behaviour = nullptr;
      hasHoles_ = true;
    }
    for (auto& entry : joining_) {
      if (entry.behaviour == &behaviour) entry.behaviour = nullptr;
    }
  }

  // Calls `hook` on every running behaviour of the list. Only the entry's own object is touched,
  // so the cost is the number of behaviours that have the hook.
  template <class Hook>
  void Walk(Hook&& hook) {
    Settle();
    ++walking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Behaviours are scattered over the heap: ask for the next ones early, so that a walk over
      // many of them costs the same per behaviour as a walk over a few.
      if (i + kPrefetchAhead < count) Prefetch(entries_[i + kPrefetchAhead].behaviour);
      Behaviour* behaviour = entries_[i].behaviour;
      if (behaviour && behaviour->IsLive() && !behaviour->IsDestroyRequested()) hook(*behaviour);
    }
    --walking_;
  }

  // Sweeps removed entries and merges the joining ones: one pass, however many joined. Does
  // nothing while the list is being walked.
  void Settle() {
    if (walking_ > 0) return;
    if (hasHoles_) {
      std::erase_if(entries_, [](const OrderedEntry& e) { return e.behaviour == nullptr; });
      hasHoles_ = false;
    }
    if (joining_.empty()) return;
    std::erase_if(joining_, [](const OrderedEntry& e) { return e.behaviour == nullptr; });
    std::sort(joining_.begin(), joining_.end(), Before);
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    if (middle > 0 && !Before(entries_[middle - 1], entries_[middle])) {
      // Merged into a buffer kept between settles (an in-place merge asks for a new one each
      // time), so behaviours starting during a run allocate nothing once the lists have grown.
      merged_.resize(entries_.size());
      std::merge(entries_.begin(), entries_.begin() + middle, entries_.begin() + middle,
                 entries_.end(), merged_.begin(), Before);
      entries_.swap(merged_);
    }
  }

  void Clear() {
    entries_.clear();
    joining_.clear();
    merged_.clear();
    hasHoles_ = false;
  }

  std::size_t Size() const { return entries_.size() + joining_.size(); }

  // Room for `count` entries, so that behaviours joining later allocate nothing.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    joining_.reserve(count);
    merged_.reserve(count);
  }

 private:
  static constexpr std::size_t kPrefetchAhead = 16;
  // The object's first two cache lines hold its table pointer and its life-cycle flags.
  static void Prefetch(const Behaviour* behaviour) {
    if (!behaviour) return;
    const char* bytes = reinterpret_cast<const char*>(behaviour);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
  }

  std::vector<OrderedEntry> entries_;
  std::vector<OrderedEntry> joining_;
  std::vector<OrderedEntry> merged_;
  int walking_ = 0;
  bool hasHoles_ = false;
};

struct DestroyRequest {
  Ref<Object> target;
  double atScaledTime;
};

// End-of-frame destroys are due at every end of frame.
constexpr double kAtEndOfFrame = -std::numeric_limits<double>::infinity();

struct LifeCycleState {
  ExecutionList fixedUpdates;
  ExecutionList updates;
  ExecutionList lateUpdates;
  ExecutionList running;  // every started behaviour: application notifications

  int constructionDepth = 0;
  std::vector<Ref<Behaviour>> heldActivations;

  std::vector<Ref<Behaviour>> startQueue;
  std::vector<DestroyRequest> destroyRequests;
  std::uint64_t nextSequence = 1;

  void SettleLists() {
    fixedUpdates.Settle();
    updates.Settle();
    lateUpdates.Settle();
    running.Settle();
  }

  // Once a scene (or a prefab) is built, every list gets room for all the behaviours just built
  // and those already running, twice over: a run keeps starting behaviours (the road, the
  // traffic, pickups), and a list that grows in the middle of a run allocates in a frame.
  void ReserveRoomFor(std::size_t built) {
    const std::size_t room = 2 * (running.Size() + built);
    for (ExecutionList* list : {&fixedUpdates, &updates, &lateUpdates, &running}) {
      list->Reserve(room);
    }
    startQueue.reserve(room);
  }

  // The lists a started behaviour is in: those of its class's frame hooks, and `running`.
  template <class Action>
  void ForEachListOf(FrameHooks::Mask hooks, Action&& action) {
    if (hooks & FrameHooks::kFixedUpdate) action(fixedUpdates);
    if (hooks & FrameHooks::kUpdate) action(updates);
    if (hooks & FrameHooks::kLateUpdate) action(lateUpdates);
    action(running);
  }
};

LifeCycleState& State() {
  static LifeCycleState state;
  return state;
}

// Order and creation sequence tell every two behaviours apart, so a plain sort gives the one
// order and, unlike a stable sort, needs no buffer: starts queued during a run allocate nothing.
void SortByExecutionOrder(std::vector<Ref<Behaviour>>& list) {
  std::sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
    Behaviour* x = a.Get();
    Behaviour* y = b.Get();
    if (!x || !y) return x != nullptr && y == nullptr;
    return Before(EntryOf(*x), EntryOf(*y));
  });
}

// Every behaviour on `node` and its descendants, visiting only nodes for which `enter` holds,
// depth-first in child order on the call stack (trees are shallow).
void CollectBehaviours(GameObject& node, const std::function<bool(const GameObject&)>& enter,
                       std::vector<Ref<Behaviour>>& found) {
  if (!enter(node)) return;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(node.GetComponentAt(i)))
      found.emplace_back(behaviour);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i)
    CollectBehaviours(*node.GetChild(i), enter, found);
}

}  // namespace

LifeCycle::ConstructionScope::ConstructionScope() {
  ++State().constructionDepth;
}

LifeCycle::ConstructionScope::~ConstructionScope() {
  auto& state = State();
  if (--state.constructionDepth > 0) return;
  std::vector<Ref<Behaviour>> held;
  held.swap(state.heldActivations);
  state.ReserveRoomFor(held.size());
  SortByExecutionOrder(held);
  for (auto& ref : held) {
    if (Behaviour* behaviour = ref.Get()) Activate(*behaviour);
  }
  // The buffer goes back for the next build, unless one built meanwhile has its own.
  held.clear();
  if (state.heldActivations.empty()) state.heldActivations.swap(held);
}

bool LifeCycle::IsConstructing() {
  return State().constructionDepth > 0;
}

void LifeCycle::Register(Behaviour& behaviour) {
  behaviour.executionOrder_ = behaviour.ExecutionOrder();
  behaviour.creationSequence_ = State().nextSequence++;
}

void LifeCycle::Unregister(Behaviour& behaviour) {
  if (!behaviour.started_) return;
  State().ForEachListOf(behaviour.frameHooks_,
                        [&](ExecutionList& list) { list.Remove(behaviour); });
}

void LifeCycle::OnComponentAttached(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  Register(*behaviour);
  if (IsConstructing()) {
    State().heldActivations.emplace_back(behaviour);
    return;
  }
  Activate(*behaviour);
}

void LifeCycle::Activate(Behaviour& behaviour) {
  GameObject& object = behaviour.GetGameObject();
  if (!object.IsActiveInHierarchy() || behaviour.IsDestroyRequested()) return;
  Ref<Behaviour> alive(&behaviour);
  if (!behaviour.awoken_) {
    behaviour.awoken_ = true;
    behaviour.Awake();
    // Awake may have destroyed the component or deactivated its object: then nothing follows.
    if (!alive || behaviour.IsDestroyRequested() || object.IsDestroyRequested()) return;
    if (!object.IsActiveInHierarchy()) return;
  }
  if (behaviour.enabled_ && !behaviour.enableCalled_) {
    behaviour.enableCalled_ = true;
    behaviour.OnEnable();
    if (!alive) return;
  }
  if (behaviour.enableCalled_) QueueStart(behaviour);
}

void LifeCycle::Deactivate(Behaviour& behaviour) {
  if (!behaviour.enableCalled_) return;
  behaviour.enableCalled_ = false;
  behaviour.OnDisable();
}

void LifeCycle::QueueStart(Behaviour& behaviour) {
  if (behaviour.started_ || behaviour.startQueued_) return;
  behaviour.startQueued_ = true;
  State().startQueue.emplace_back(&behaviour);
}

void LifeCycle::OnActivityChanged(GameObject& root, bool wasActiveInHierarchy) {
  if (root.IsActiveInHierarchy() == wasActiveInHierarchy) return;
  // Borrowed lists: lamps and pooled cars switch on and off while driving.
  ScratchList<Ref<Behaviour>> behaviours;
  if (root.IsActiveInHierarchy()) {
    CollectBehaviours(
        root, [](const GameObject& node) { return node.IsActiveInHierarchy(); }, *behaviours);
    for (auto& ref : *behaviours) {
      if (Behaviour* behaviour = ref.Get();
          behaviour && behaviour->GetGameObject().IsActiveInHierarchy()) {
        Activate(*behaviour);
      }
    }
    return;
  }
  // Every object under root that was active before (its own flags all set) goes inactive now.
  CollectBehaviours(
      root, [&](const GameObject& node) { return &node == &root || node.IsActiveSelf(); },
      *behaviours);
  for (auto& ref : *behaviours) {
    if (Behaviour* behaviour = ref.Get()) {
      behaviour->StopAllRoutines();
      Deactivate(*behaviour);
    }
  }
}

void LifeCycle::OnEnabledChanged(Behaviour& behaviour) {
  if (!behaviour.IsAttached() || behaviour.IsDestroyRequested()) return;
  if (!behaviour.GetGameObject().IsActiveInHierarchy()) return;
  if (behaviour.enabled_) {
    if (!behaviour.awoken_ && IsConstructing()) return;  // the held activation will see the flag
    Activate(behaviour);
  } else {
    Deactivate(behaviour);
  }
}

void LifeCycle::RunPendingStarts() {
  auto& state = State();
  if (state.startQueue.empty()) return;
  SortByExecutionOrder(state.startQueue);
  // Starts may create objects that queue starts of their own; they run in this same pass.
  for (std::size_t i = 0; i < state.startQueue.size(); ++i) {
    Behaviour* behaviour = state.startQueue[i].Get();
    if (!behaviour || !behaviour->enableCalled_ || behaviour->started_ ||
        behaviour->IsDestroyRequested())
      continue;
    behaviour->started_ = true;
    behaviour->startQueued_ = false;
    // Listed before its Start, so that a Start that destroys its own object takes it out again.
    state.ForEachListOf(behaviour->frameHooks_, [&](ExecutionList& list) { list.Add(*behaviour); });
    behaviour->Start();
  }
  // A behaviour disabled before its Start leaves the queue too (enabling it queues it again), so
  // that hidden panels cost no pass over the queue in every frame.
  std::erase_if(state.startQueue, [](const Ref<Behaviour>& ref) {
    Behaviour* behaviour = ref.Get();
    if (!behaviour || behaviour->started_ || !behaviour->enableCalled_) {
      if (behaviour) behaviour->startQueued_ = false;
      return true;
    }
    return false;
  });
  state.SettleLists();
}

void LifeCycle::RunFixedUpdate() {
  State().fixedUpdates.Walk([](Behaviour& b) { b.FixedUpdate(); });
}

void LifeCycle::RunUpdate() {
  State().updates.Walk([](Behaviour& b) { b.Update(); });
}

void LifeCycle::RunLateUpdate() {
  State().lateUpdates.Walk([](Behaviour& b) { b.LateUpdate(); });
}

void LifeCycle::ForEachRunning(const std::function<void(Behaviour&)>& action) {
  State().running.Walk(action);
}

void LifeCycle::DestroyAtEndOfFrame(Object& object) {
  State().destroyRequests.push_back({Ref<Object>(&object), kAtEndOfFrame});
  object.MarkDestroyRequested();
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    gameObject->VisitTree(true, [](GameObject& node) {
      node.MarkDestroyRequested();
      for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        node.GetComponentAt(i)->MarkDestroyRequested();
      return true;
    });
  }
}

void LifeCycle::DestroyAtScaledTime(Object& object, double scaledTime) {
  State().destroyRequests.push_back({Ref<Object>(&object), scaledTime});
}

void LifeCycle::ProcessDestroys(double scaledTimeNow) {
  auto& state = State();
  // Destroy hooks may destroy more objects; those go in this same pass.
  for (std::size_t i = 0; i < state.destroyRequests.size(); ++i) {
    if (state.destroyRequests[i].atScaledTime > scaledTimeNow) continue;
    if (Object* target = state.destroyRequests[i].target.Get()) DestroyNow(*target);
  }
  std::erase_if(state.destroyRequests, [&](const DestroyRequest& request) {
    return !request.target || request.atScaledTime <= scaledTimeNow;
  });
  state.SettleLists();
}

void LifeCycle::DestroyNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObjectNow(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponentNow(*component);
  }
}

void LifeCycle::DestroyGameObjectNow(GameObject& object) {
  Ref<GameObject> alive(&object);
  std::vector<Ref<GameObject>> nodes;
  object.VisitTree(true, [&](GameObject& node) {
    node.MarkDestroyRequested();
    nodes.emplace_back(&node);
    return true;
  });

  std::vector<Ref<Behaviour>> behaviours;
  CollectBehaviours(
      object, [](const GameObject&) { return true; }, behaviours);
  for (auto& ref : behaviours) {
    if (Behaviour* behaviour = ref.Get()) {
      behaviour->MarkDestroyRequested();
      behaviour->StopAllRoutines();
      Deactivate(*behaviour);
    }
  }
  for (auto& ref : behaviours) {
    if (Behaviour* behaviour = ref.Get(); behaviour && behaviour->awoken_) behaviour->OnDestroy();
  }
  if (!alive) return;  // a destroy hook already took it

  for (auto& ref : nodes) {
    GameObject* node = ref.Get();
    if (!node) continue;
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      Component* component = node->GetComponentAt(i);
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) Unregister(*behaviour);
      component->Kill();
    }
    node->GetTransform().Kill();
    node->Kill();
  }
  GameObject* parent = object.GetParent();
  // Freeing the root of the tree frees the whole tree.
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  if (parent) parent->GetTransform().Invalidate();
}

void LifeCycle::DestroyComponentNow(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Error("a transform can't be destroyed; destroy its game object instead");
    return;
  }
  Ref<Component> alive(&component);
  component.MarkDestroyRequested();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    behaviour->StopAllRoutines();
    Deactivate(*behaviour);
    if (alive && behaviour->awoken_) behaviour->OnDestroy();
    if (!alive) return;
    Unregister(*behaviour);
  }
  component.Kill();
  std::unique_ptr<Component> owned = component.GetGameObject().DetachComponent(component);
}

void LifeCycle::ResetForTests() {
  auto& state = State();
  state.fixedUpdates.Clear();
  state.updates.Clear();
  state.lateUpdates.Clear();
  state.running.Clear();
  state.heldActivations.clear();
  state.startQueue.clear();
  state.destroyRequests.clear();
  state.constructionDepth = 0;
}

}  // namespace vex
