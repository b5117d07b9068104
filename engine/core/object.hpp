#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vex {

class Object;

// Shared by an object and every `Ref` to it; cleared when the object is destroyed, so a `Ref`
// reads as empty afterwards instead of dangling.
struct LifeToken {
  Object* target = nullptr;
  std::uint64_t instanceId = 0;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: new identity, same name.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t GetInstanceId() const { return token_->instanceId; }

  // True once Destroy was called (the object may still exist until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

  const std::shared_ptr<LifeToken>& Token() const { return token_; }

  // Destroys the object at the end of the current frame, or after `delaySeconds` of scaled time.
  // Destroying a game object takes its children and components with it.
  static void Destroy(Object* object, float delaySeconds = 0.f);
  // Destroys at once: disable and destroy hooks run before this returns.
  static void DestroyImmediate(Object* object);

 protected:
  friend class LifeCycle;
  void MarkDestroyRequested() { destroyRequested_ = true; }
  // Clears the life token: every Ref to this object now reads as empty.
  void Kill() { token_->target = nullptr; }

 private:
  std::string name_;
  std::shared_ptr<LifeToken> token_;
  bool destroyRequested_ = false;
};

}  // namespace vex
