#include "engine/core/object.hpp"

#include <atomic>

#include "engine/core/life_cycle.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

std::uint64_t NextInstanceId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

Object::Object() : token_(std::make_shared<LifeToken>()) {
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
