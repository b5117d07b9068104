#include "engine/core/life_cycle.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

namespace vex {
namespace {

struct OrderedEntry {
  int order;
  std::uint64_t sequence;
  Behaviour* behaviour;  // nullptr once unregistered; compacted between phases
};

bool Before(const OrderedEntry& a, const OrderedEntry& b) {
  return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

struct DestroyRequest {
  Ref<Object> target;
  double atScaledTime;
};

struct LifeCycleState {
  std::vector<OrderedEntry> ordered;          // every behaviour, in execution order
  std::vector<OrderedEntry> joinedDuringRun;  // registered while a phase walked `ordered`
  int walking = 0;
  bool hasHoles = false;

  int constructionDepth = 0;
  std::vector<Ref<Behaviour>> heldActivations;

  std::vector<Ref<Behaviour>> startQueue;
  std::vector<DestroyRequest> destroyRequests;
  std::uint64_t nextSequence = 1;
};

LifeCycleState& State() {
  static LifeCycleState state;
  return state;
}

OrderedEntry EntryOf(Behaviour& behaviour) {
  return {behaviour.ExecutionOrder(), behaviour.CreationSequence(), &behaviour};
}

void SortByExecutionOrder(std::vector<Ref<Behaviour>>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
    Behaviour* x = a.Get();
    Behaviour* y = b.Get();
    if (!x || !y) return x != nullptr && y == nullptr;
    return Before(EntryOf(*x), EntryOf(*y));
  });
}

void MergeJoinedAndCompact() {
  auto& state = State();
  if (state.walking > 0) return;
  if (state.hasHoles) {
    std::erase_if(state.ordered, [](const OrderedEntry& e) { return e.behaviour == nullptr; });
    state.hasHoles = false;
  }
  for (const OrderedEntry& entry : state.joinedDuringRun) {
    if (!entry.behaviour) continue;
    auto at = std::upper_bound(state.ordered.begin(), state.ordered.end(), entry, Before);
    state.ordered.insert(at, entry);
  }
  state.joinedDuringRun.clear();
}

// Every behaviour on `root` and its descendants, visiting only nodes for which `enter` holds.
std::vector<Ref<Behaviour>> CollectBehaviours(GameObject& root,
                                              const std::function<bool(const GameObject&)>& enter) {
  std::vector<Ref<Behaviour>> found;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    if (!enter(*node)) continue;
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(node->GetComponentAt(i)))
        found.emplace_back(behaviour);
    }
    for (std::size_t i = node->ChildCount(); i-- > 0;) stack.push_back(node->GetChild(i));
  }
  return found;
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
  SortByExecutionOrder(held);
  for (auto& ref : held) {
    if (Behaviour* behaviour = ref.Get()) Activate(*behaviour);
  }
}

bool LifeCycle::IsConstructing() {
  return State().constructionDepth > 0;
}

void LifeCycle::Register(Behaviour& behaviour) {
  auto& state = State();
  behaviour.creationSequence_ = state.nextSequence++;
  OrderedEntry entry = EntryOf(behaviour);
  if (state.walking > 0) {
    state.joinedDuringRun.push_back(entry);
    return;
  }
  auto at = std::upper_bound(state.ordered.begin(), state.ordered.end(), entry, Before);
  state.ordered.insert(at, entry);
}

void LifeCycle::Unregister(Behaviour& behaviour) {
  auto& state = State();
  OrderedEntry key = EntryOf(behaviour);
  auto at = std::lower_bound(state.ordered.begin(), state.ordered.end(), key, Before);
  if (at != state.ordered.end() && at->behaviour == &behaviour) {
    at->behaviour = nullptr;
    state.hasHoles = true;
  }
  for (auto& entry : state.joinedDuringRun) {
    if (entry.behaviour == &behaviour) entry.behaviour = nullptr;
  }
  // Holes are swept after the next phase walk, so destroying a whole scene stays linear.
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
  if (root.IsActiveInHierarchy()) {
    auto behaviours =
        CollectBehaviours(root, [&](const GameObject& node) { return node.IsActiveInHierarchy(); });
    for (auto& ref : behaviours) {
      if (Behaviour* behaviour = ref.Get();
          behaviour && behaviour->GetGameObject().IsActiveInHierarchy()) {
        Activate(*behaviour);
      }
    }
    return;
  }
  // Every object under root that was active before (its own flags all set) goes inactive now.
  auto behaviours = CollectBehaviours(
      root, [&](const GameObject& node) { return &node == &root || node.IsActiveSelf(); });
  for (auto& ref : behaviours) {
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

template <class Hook>
void LifeCycle::RunHook(Hook hook) {
  auto& state = State();
  ++state.walking;
  const std::size_t count = state.ordered.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = state.ordered[i].behaviour;
    if (behaviour && behaviour->enableCalled_ && behaviour->started_ &&
        !behaviour->IsDestroyRequested()) {
      hook(*behaviour);
    }
  }
  --state.walking;
  MergeJoinedAndCompact();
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
    behaviour->Start();
  }
  std::erase_if(state.startQueue, [](const Ref<Behaviour>& ref) {
    Behaviour* behaviour = ref.Get();
    if (!behaviour || behaviour->started_) {
      if (behaviour) behaviour->startQueued_ = false;
      return true;
    }
    return false;
  });
}

void LifeCycle::RunFixedUpdate() {
  RunHook([](Behaviour& b) { b.FixedUpdate(); });
}

void LifeCycle::RunUpdate() {
  RunHook([](Behaviour& b) { b.Update(); });
}

void LifeCycle::RunLateUpdate() {
  RunHook([](Behaviour& b) { b.LateUpdate(); });
}

void LifeCycle::ForEachLive(const std::function<void(Behaviour&)>& action) {
  RunHook([&](Behaviour& b) { action(b); });
}

std::size_t LifeCycle::BehaviourCount() {
  auto& state = State();
  return std::count_if(state.ordered.begin(), state.ordered.end(),
                       [](const OrderedEntry& e) { return e.behaviour != nullptr; });
}

void LifeCycle::RequestDestroy(Object& object, double atScaledTime, bool markNow) {
  State().destroyRequests.push_back({Ref<Object>(&object), atScaledTime});
  if (!markNow) return;
  object.MarkDestroyRequested();
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    gameObject->VisitTree(true, [](const GameObject& node) {
      auto& mutableNode = const_cast<GameObject&>(node);
      mutableNode.MarkDestroyRequested();
      for (auto& slot : mutableNode.components_) slot.component->MarkDestroyRequested();
      return true;
    });
  }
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
  object.VisitTree(true, [&](const GameObject& node) {
    nodes.emplace_back(const_cast<GameObject*>(&node));
    return true;
  });
  for (auto& node : nodes) node->MarkDestroyRequested();

  auto behaviours = CollectBehaviours(object, [](const GameObject&) { return true; });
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

  for (auto& node : nodes) {
    GameObject* live = node.Get();
    if (!live) continue;
    for (auto& slot : live->components_) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(slot.component.get())) Unregister(*behaviour);
      slot.component->Kill();
    }
    live->transform_.Kill();
    live->Kill();
  }
  // Freeing the root frees the whole tree.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
    parent->GetTransform().Invalidate();
  } else if (object.scene_) {
    owned = object.scene_->ReleaseRoot(object);
  }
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
  GameObject& owner = component.GetGameObject();
  std::erase_if(owner.components_,
                [&](const auto& slot) { return slot.component.get() == &component; });
}

void LifeCycle::ResetForTests() {
  auto& state = State();
  state.ordered.clear();
  state.joinedDuringRun.clear();
  state.heldActivations.clear();
  state.startQueue.clear();
  state.destroyRequests.clear();
  state.constructionDepth = 0;
}

}  // namespace vex
