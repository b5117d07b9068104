/*
 * Builds game object trees, either by running a registered builder on a fresh root or by copying a
 * live tree. Both ways hold a ConstructionScope open, so the hooks of the new behaviours wait
 * until the tree is complete; they run as the function returns, unless an outer scope is still
 * open. A copy takes two passes: CloneNode creates the objects and maps originals to copies, then
 * CloneTree uses that map to redirect the references.
 */
#include "engine/core/instantiate.hpp"

#include <map>
#include <unordered_map>

#include "engine/core/game_object.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

namespace vex {
namespace {

// Made on the first call, so a Register from a static initialiser finds the map ready. The
// transparent std::less<> lets Find look up a string_view without building a string.
std::map<std::string, Prefabs::Builder, std::less<>>& Builders() {
  static std::map<std::string, Prefabs::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

namespace detail {
RefCloneRecorder*& RefCloneRecorder::Current() {
  thread_local RefCloneRecorder* current = nullptr;
  return current;
}
}  // namespace detail

void Prefabs::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  Builders()[std::move(name)] = std::move(builder);
}

bool Prefabs::Has(std::string_view name) {
  return Find(name) != nullptr;
}

void Prefabs::Clear() {
  Builders().clear();
}

// The pointer leads into a map node, which stays put when other names are added, so a builder may
// register more templates while it runs. Clear ends its validity.
const Prefabs::Builder* Prefabs::Find(std::string_view name) {
  auto& builders = Builders();
  auto it = builders.find(name);
  return it == builders.end() ? nullptr : &it->second;
}

GameObject* Instantiate(std::string_view prefabName, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  const Prefabs::Builder* builder = Prefabs::Find(prefabName);
  if (!builder) {
    Log::Error("no template named \"{}\"", prefabName);
    return nullptr;
  }
  LifeCycle::ConstructionScope building;
  GameObject* root = GameObject::Create(std::string(prefabName), position, rotation, parent);
  (*builder)(*root);
  return root;
}

GameObject* Instantiate(std::string_view prefabName, Transform* parent) {
  // Without a parent there is no pose to take over, so the default position and rotation apply.
  if (!parent) return Instantiate(prefabName);
  return Instantiate(prefabName, parent->GetPosition(), parent->GetRotation(), parent);
}

// Copies a tree while recording every copied Ref, then points the recorded ones that name an
// original inside the tree at its copy, and lets each copied component mend what a Ref can't.
class ObjectCloner final : public detail::RefCloneRecorder, public CopiedTree {
 public:
  GameObject* CloneTree(const GameObject& original, Transform* parent) {
    detail::RefCloneRecorder::Current() = this;
    GameObject* copy = CloneNode(original, parent);
    detail::RefCloneRecorder::Current() = nullptr;
    // This waits for the whole tree: a Ref in the first child may name the second child, which has
    // no copy yet when the Ref is recorded.
    for (auto& [ref, remap] : recorded_)
      remap(ref, static_cast<const detail::RefCloneRecorder*>(this));
    // By now the recorded Refs are redirected and copies_ is complete, so OnCopied can look up any
    // copied object, whatever its place in the tree.
    for (Component* component : copiedComponents_) component->OnCopied(*this);
    return copy;
  }

  void Record(void* ref, void (*remap)(void*, const void*)) override {
    recorded_.emplace_back(ref, remap);
  }

  // As a recorder: nullptr for an object outside the tree (the Ref then stays).
  Object* CopyOf(const Object* original) const override {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
  }
  Object* CopyOrSelf(const Object* original) const override {
    Object* copy = CopyOf(original);
    return copy ? copy : const_cast<Object*>(original);
  }

 private:
  GameObject* CloneNode(const GameObject& original, Transform* parent) {
    GameObject* copy = GameObject::Create(original.GetName(), parent);
    copies_[&original] = copy;
    // The transform is an Object of its own, so it needs its own entry for references to it to be
    // redirected.
    copies_[&original.GetTransform()] = &copy->GetTransform();
    copy->activeSelf_ = original.activeSelf_;
    copy->RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    copy->hiddenInHierarchy_ = original.hiddenInHierarchy_;
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    to.Invalidate();
    for (const auto& slot : original.components_) {
      // A component left out gets no entry in copies_, so a copied Ref to it keeps naming the
      // original's component.
      if (!slot.cloner) {
        const Component& left = *slot.component;
        Log::Warning("{}: a {} can't be copied and is left out of the copy", original.GetName(),
                     typeid(left).name());
        continue;
      }
      std::unique_ptr<Component> component = slot.cloner(*slot.component);
      // Both notes are taken before the move below empties the pointer; the component itself keeps
      // its address.
      copies_[slot.component.get()] = component.get();
      copiedComponents_.push_back(component.get());
      copy->Attach(std::move(component), slot.cloner);
    }
    for (const auto& child : original.children_) CloneNode(*child, &to);
    return copy;
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<Component*> copiedComponents_;
  std::vector<std::pair<void*, void (*)(void*, const void*)>> recorded_;
};

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  LifeCycle::ConstructionScope building;
  ObjectCloner cloner;
  GameObject* copy = cloner.CloneTree(original, parent);
  // The local pose was copied, but the new parent may differ. An original at local x 2 under a
  // plain parent at x 10 stands at 12; its copy without a parent would stand at 2 until this puts
  // it at 12. The scope is still open here, so Awake sees the final pose.
  copy->GetTransform().SetPositionAndRotation(original.GetTransform().GetPosition(),
                                              original.GetTransform().GetRotation());
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  LifeCycle::ConstructionScope building;
  ObjectCloner cloner;
  GameObject* copy = cloner.CloneTree(original, parent);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

}  // namespace vex
