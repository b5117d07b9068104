#include "engine/core/object.hpp"

#include <atomic>
#include <cstddef>
#include <memory_resource>

#include "engine/core/life_cycle.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

std::uint64_t NextInstanceId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Life tokens come from one pool instead of the general heap, where each would sit at the end of
// its own object: the tokens of objects made together (a car's parts) then share cache lines,
// and a step that checks a dozen handles reads a few lines for them instead of a dozen. The last
// handle to a token may go on any thread, so the pool is the synchronised one. It is never torn
// down, because handles held by static state may outlive every other static.
std::pmr::memory_resource& TokenPool() {
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return *pool;
}

// Hands a shared token's block (the token and its counts) to the pool. Stateless, unlike the
// standard polymorphic allocator, so the block carries no pointer to its allocator.
template <class T>
struct TokenAllocator {
  using value_type = T;
  TokenAllocator() = default;
  template <class U>
  TokenAllocator(const TokenAllocator<U>& /*other*/) {}
  T* allocate(std::size_t count) {
    return static_cast<T*>(TokenPool().allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* block, std::size_t count) {
    TokenPool().deallocate(block, count * sizeof(T), alignof(T));
  }
  template <class U>
  bool operator==(const TokenAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace

Object::Object() : token_(std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>())) {
  token_->target = this;
  token_->instanceId = NextInstanceId();
}

Object::Object(std::string name) : Object() {
  name_ = std::move(name);
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
  token_->target = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0.f) {
    // A duplicate singleton destroying itself in Awake never starts.
    LifeCycle::DestroyAtEndOfFrame(*object);
  } else {
    LifeCycle::DestroyAtScaledTime(*object, Time::ScaledTimeAsDouble() + delaySeconds);
  }
}

void Object::DestroyImmediate(Object* object) {
  if (object) LifeCycle::DestroyNow(*object);
}

}  // namespace vex
