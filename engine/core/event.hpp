#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace vex {

// Identifies one added handler, for removal. Handler functions can't be compared, so removal
// goes by this id (or by the owner object, see Event::RemoveAllOf).
struct ListenerId {
  std::uint64_t value = 0;
  bool IsEmpty() const { return value == 0; }
  bool operator==(const ListenerId&) const = default;
};

class Subscription;

// A multicast event. Raise calls the handlers in add order over a snapshot of the list, so a
// handler may add or remove handlers (itself included) while it runs: handlers added during a
// raise wait for the next raise, and handlers removed during a raise that have not run yet are
// skipped. A handler bound to an owner object is skipped once the owner is destroyed and dropped
// at the next raise, because many listeners never unsubscribe. Adding the same function twice
// adds two handlers; each removal takes away one. Add and remove may be called from any thread;
// raise happens on the main thread. An event nobody listens to is raised and counted without a
// lock: physics code raises and asks every step.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // An event belongs to its owner: copies start with no handlers.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }

  ListenerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr); }
  // Weak binding: the handler runs only while `owner` lives.
  ListenerId Add(const Object* owner, Handler handler) {
    return AddEntry(std::move(handler), owner ? owner->Token() : nullptr);
  }
  // A member function of a scene object, bound weakly to it.
  template <class Owner>
  ListenerId Add(Owner* owner, void (Owner::*member)(Args...)) {
    return Add(owner, [owner, member](Args... args) { (owner->*member)(args...); });
  }
  // Adds and returns a guard that removes the handler when it goes out of scope.
  [[nodiscard]] Subscription Subscribe(Handler handler);

  bool Remove(ListenerId id) {
    std::lock_guard lock(mutex_);
    for (auto& entry : *entries_) {
      if (entry->id == id.value && !entry->removed) {
        entry->removed = true;
        --added_;
        needsCompaction_ = true;
        DropAllIfNoneLeft();
        return true;
      }
    }
    return false;
  }
  // Removes every handler bound to `owner`.
  void RemoveAllOf(const Object* owner) {
    if (!owner) return;
    std::lock_guard lock(mutex_);
    for (auto& entry : *entries_) {
      if (entry->owner == owner->Token() && !entry->removed) {
        entry->removed = true;
        --added_;
      }
    }
    needsCompaction_ = true;
    DropAllIfNoneLeft();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    for (auto& entry : *entries_) entry->removed = true;
    added_ = 0;
    needsCompaction_ = true;
    DropAllIfNoneLeft();
  }

  // Small enough to be inlined where it is raised: an event nobody listens to costs one test.
  void Raise(Args... args) {
    if (added_ == 0) return;
    RaiseToHandlers(args...);
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  // Handlers that are still added and whose owner (if any) lives.
  std::size_t ListenerCount() const {
    if (added_ == 0) return 0;
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& entry : *entries_) {
      if (!entry->removed && !(entry->owner && !entry->owner->target)) ++count;
    }
    return count;
  }

 private:
  void RaiseToHandlers(Args... args) {
    std::shared_ptr<EntryList> snapshot;
    std::size_t count = 0;
    {
      std::lock_guard lock(mutex_);
      Compact();
      snapshot = entries_;
      count = snapshot->size();
      ++raising_;
    }
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<Entry> entry;
      {
        std::lock_guard lock(mutex_);
        entry = (*snapshot)[i];
        if (entry->removed || (entry->owner && !entry->owner->target)) continue;
      }
      entry->handler(args...);
    }
    std::lock_guard lock(mutex_);
    --raising_;
    DropAllIfNoneLeft();
  }

  struct Entry {
    std::uint64_t id;
    Handler handler;
    std::shared_ptr<LifeToken> owner;
    bool removed = false;
  };
  // Entries are shared between the list and snapshots of running raises, so a removal during a
  // raise is seen by that raise.
  using EntryList = std::vector<std::shared_ptr<Entry>>;

  ListenerId AddEntry(Handler handler, std::shared_ptr<LifeToken> owner) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = ++lastId_;
    // A raise in progress holds the current vector; new handlers go into a fresh copy.
    if (raising_ > 0) entries_ = std::make_shared<EntryList>(*entries_);
    entries_->push_back(std::make_shared<Entry>(Entry{id, std::move(handler), std::move(owner)}));
    ++added_;
    return ListenerId{id};
  }

  void Compact() {
    if (!needsCompaction_ || raising_ > 0) return;
    std::erase_if(*entries_, [this](const auto& e) {
      if (e->removed) return true;
      if (!e->owner || e->owner->target) return false;
      --added_;  // its owner is gone: it leaves uncounted
      return true;
    });
    needsCompaction_ = false;
  }
  // A raise without handlers returns before compacting, so the removed ones (and what their
  // functions hold) are let go as soon as the last leaves, or the raise running then ends.
  void DropAllIfNoneLeft() {
    if (added_ == 0) Compact();
  }

  // Entries not removed, those of destroyed owners included until a raise drops them: 0 means
  // no handler at all, which is read without the lock. First, so that the test of an event held
  // by a component reads the line next to the fields before it rather than one past the lock.
  std::atomic<std::size_t> added_ = 0;
  mutable std::mutex mutex_;
  std::shared_ptr<EntryList> entries_ = std::make_shared<EntryList>();
  std::uint64_t lastId_ = 0;
  int raising_ = 0;
  bool needsCompaction_ = false;
};

// Removes its handler from the event when destroyed. Move-only. The event must outlive it.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove_) std::exchange(remove_, nullptr)();
  }

 private:
  std::function<void()> remove_;
};

template <class... Args>
Subscription Event<Args...>::Subscribe(Handler handler) {
  const ListenerId id = Add(std::move(handler));
  return Subscription([this, id] { Remove(id); });
}

}  // namespace vex
