#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/main_thread_queue.hpp"
#include "engine/tasks/task.hpp"

namespace vex {

// Worker threads for jobs that must not hold up the frame (mesh deformation, damage records,
// picture encoding). A job gets copies of its input and a stop token; it must not touch engine
// objects. Its value or its failure comes back to the main thread through the main-thread queue
// at the start of a following frame.
class TaskPool {
 public:
  explicit TaskPool(std::size_t workerCount);
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // The process-wide pool, created on first use with one worker per spare core (at most four).
  static TaskPool& Shared();

  // Starts `job(token)` on a worker; call from the main thread. A job returning nothing gives a
  // Task<std::monostate>. Cancelling the returned task ends it as cancelled at once; cancelling
  // `external` does so in the frame after the job stops or is skipped. Either way nothing is
  // delivered.
  template <class Job>
  auto Run(Job job, std::stop_token external = {});

 private:
  void Enqueue(std::function<void()> work);
  void WorkerLoop(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> workers_;
};

template <class Job>
auto TaskPool::Run(Job job, std::stop_token external) {
  using Returned = std::invoke_result_t<Job&, std::stop_token>;
  using Value = std::conditional_t<std::is_void_v<Returned>, std::monostate, Returned>;
  MainThreadQueue::Attach();
  auto task = std::make_shared<Task<Value>>(std::move(external));
  std::weak_ptr<Task<Value>> weak = task;
  Enqueue([job = std::move(job), token = task->Token(), weak]() mutable {
    auto failed = [weak](std::string error) {
      MainThreadQueue::Post([weak, error = std::move(error)]() mutable {
        if (auto alive = weak.lock()) {
          alive->Fail(std::move(error));
        } else {
          Log::Error("A background task failed after its owner let go: {}", error);
        }
      });
    };
    if (token.stop_requested()) {
      // Never started: the main thread still has to learn the task is over, or whoever awaits
      // it would wait for good.
      MainThreadQueue::Post([weak] {
        if (auto alive = weak.lock()) alive->Cancel();
      });
      return;
    }
    try {
      std::shared_ptr<Value> value;
      if constexpr (std::is_void_v<Returned>) {
        job(token);
        value = std::make_shared<Value>();
      } else {
        value = std::make_shared<Value>(job(token));
      }
      MainThreadQueue::Post([weak, value]() mutable {
        if (auto alive = weak.lock()) alive->Deliver(std::move(*value));
      });
    } catch (const std::exception& error) {
      failed(error.what());
    } catch (...) {
      failed("unknown failure");
    }
  });
  return task;
}

}  // namespace vex
