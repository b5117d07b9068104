/*
 * Runs queued closures on a fixed set of threads: Enqueue appends under the mutex and wakes one
 * worker, and each worker loops, taking the oldest job first.
 */
#include "engine/tasks/task_pool.hpp"

#include <algorithm>

namespace vex {

TaskPool::TaskPool(std::size_t workerCount) {
  workers_.reserve(workerCount);
  for (std::size_t i = 0; i < workerCount; ++i) {
    workers_.emplace_back([this](std::stop_token stop) { WorkerLoop(stop); });
  }
}

TaskPool::~TaskPool() {
  for (auto& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins; jobs still queued are dropped
}

TaskPool& TaskPool::Shared() {
  // The clamp comes before the subtraction because hardware_concurrency may answer 0: 0 gives 1
  // worker, 4 gives 3, 16 gives 4.
  static TaskPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 5) - 1);
  return pool;
}

void TaskPool::Enqueue(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void TaskPool::WorkerLoop(std::stop_token stop) {
  while (true) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      work = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so a long job blocks neither Enqueue nor other workers.
    work();
  }
}

}  // namespace vex
