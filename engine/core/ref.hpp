#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.hpp"

namespace vex {

namespace detail {
// While a tree of objects is being copied, every Ref copied on this thread registers here so that
// references into the copied tree can be pointed at the copies afterwards.
class RefCloneRecorder {
 public:
  virtual ~RefCloneRecorder() = default;
  virtual void Record(void* ref, void (*remap)(void* ref, const void* recorder)) = 0;
  virtual Object* CopyOf(const Object* original) const = 0;
  static RefCloneRecorder*& Current();
};
}  // namespace detail

// A weak handle to a scene object or component. It reads as empty once the target is destroyed
// (scene unloads included), never dangles, and can be a map key: its identity is the target's,
// alive or not.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? AsObject(target)->Token() : nullptr), target_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : token_(other.RawToken()), target_(other.RawTarget()) {}

  Ref(const Ref& other) : token_(other.token_), target_(other.target_) { RecordIfCloning(); }
  Ref& operator=(const Ref& other) {
    token_ = other.token_;
    target_ = other.target_;
    RecordIfCloning();
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  // The target, or nullptr once it is destroyed.
  T* Get() const { return token_ && token_->target ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  // Identity comparisons: two handles are equal when they were made from the same target.
  bool operator==(const Ref& other) const { return token_ == other.token_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator<(const Ref& other) const { return token_.get() < other.token_.get(); }
  std::size_t Hash() const { return std::hash<const void*>()(token_.get()); }

  const std::shared_ptr<LifeToken>& RawToken() const { return token_; }
  T* RawTarget() const { return target_; }

 private:
  static const Object* AsObject(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  void RecordIfCloning() {
    if (auto* recorder = detail::RefCloneRecorder::Current(); recorder && token_) {
      recorder->Record(this, &Ref::Remap);
    }
  }

  static void Remap(void* self, const void* recorderPtr) {
    auto& ref = *static_cast<Ref*>(self);
    auto& recorder = *static_cast<const detail::RefCloneRecorder*>(recorderPtr);
    const Object* original = ref.token_ && ref.token_->target ? ref.token_->target : nullptr;
    if (!original) return;
    Object* copy = recorder.CopyOf(original);
    if (!copy) return;
    T* typed = dynamic_cast<T*>(copy);
    if (!typed) return;
    ref.token_ = copy->Token();
    ref.target_ = typed;
  }

  std::shared_ptr<LifeToken> token_;
  T* target_ = nullptr;
};

}  // namespace vex

template <class T>
struct std::hash<vex::Ref<T>> {
  std::size_t operator()(const vex::Ref<T>& ref) const { return ref.Hash(); }
};
