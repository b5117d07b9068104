#include "engine/tasks/main_thread_queue.hpp"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace vex {
namespace {

struct Inbox {
  std::mutex mutex;
  std::vector<MainThreadQueue::Action> pending;
  std::vector<MainThreadQueue::Action> running;  // kept between frames so draining reuses memory
  std::thread::id mainThread = std::this_thread::get_id();
  bool draining = false;  // an action that drains again must not touch the running list
};

Inbox& TheInbox() {
  // Never freed: workers may still post while statics are torn down at exit.
  static Inbox* inbox = new Inbox();
  return *inbox;
}

}  // namespace

MainThreadQueue::MainThreadQueue() {
  TheInbox().mainThread = std::this_thread::get_id();
}

void MainThreadQueue::Post(Action action) {
  Inbox& inbox = TheInbox();
  std::lock_guard lock(inbox.mutex);
  inbox.pending.push_back(std::move(action));
}

MainThreadQueue& MainThreadQueue::Attach() {
  return EngineSystems::Get<MainThreadQueue>();
}

void MainThreadQueue::Drain() {
  Inbox& inbox = TheInbox();
  if (inbox.draining) return;
  inbox.draining = true;
  {
    std::lock_guard lock(inbox.mutex);
    inbox.running.swap(inbox.pending);
  }
  for (Action& action : inbox.running) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("A main-thread callback failed: {}", error.what());
    } catch (...) {
      Log::Error("A main-thread callback failed with an unknown error");
    }
  }
  inbox.running.clear();
  inbox.draining = false;
}

bool MainThreadQueue::IsMainThread() {
  return std::this_thread::get_id() == TheInbox().mainThread;
}

std::size_t MainThreadQueue::PendingCount() {
  Inbox& inbox = TheInbox();
  std::lock_guard lock(inbox.mutex);
  return inbox.pending.size();
}

}  // namespace vex
