#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/time/async_operation.hpp"

namespace vex {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

// The main thread's handle to one background job (see TaskPool). It is touched on the main thread
// only: the worker never sees it, it posts its result through the main-thread queue. A routine can
// `co_await` it; a continuation added with Then runs on the main thread once it has succeeded or
// failed. A cancelled task never delivers: its continuation does not run and its result is dropped.
template <class T>
class Task final : public AsyncOperation {
 public:
  using Continuation = std::function<void(Task&)>;

  // `external` lets an owner cancel many tasks at once (a component's cancellation source).
  explicit Task(std::stop_token external = {}) {
    if (external.stop_possible()) {
      externalStop_ = std::make_unique<StopForwarder>(std::move(external), Forward{&source_});
    }
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() override {
    if (status_ == TaskStatus::Failed && !failureSeen_) {
      Log::Error("A background task failed and nobody looked: {}", error_);
    }
  }

  bool IsDone() const override { return status_ != TaskStatus::Running; }

  // Reading the status or the error counts as having seen a failure.
  TaskStatus Status() const {
    failureSeen_ = true;
    return status_;
  }
  const std::string& Error() const {
    failureSeen_ = true;
    return error_;
  }
  // The job's value; null unless the task succeeded.
  const T* Result() const { return status_ == TaskStatus::Succeeded ? &*value_ : nullptr; }
  T* Result() { return status_ == TaskStatus::Succeeded ? &*value_ : nullptr; }

  // Runs at once when the task has already ended (and was not cancelled).
  void Then(Continuation continuation) {
    if (status_ == TaskStatus::Running) {
      continuation_ = std::move(continuation);
    } else if (status_ != TaskStatus::Cancelled) {
      continuation(*this);
    }
  }

  // Asks the job to stop and drops whatever it will deliver.
  void Cancel() {
    source_.request_stop();
    if (status_ == TaskStatus::Running) {
      status_ = TaskStatus::Cancelled;
      continuation_ = nullptr;
    }
  }
  bool IsCancellationRequested() const { return source_.stop_requested(); }
  std::stop_token Token() const { return source_.get_token(); }

  // Called by TaskPool on the main thread.
  void Deliver(T value) {
    if (!Accepting()) return;
    value_.emplace(std::move(value));
    Finish(TaskStatus::Succeeded);
  }
  void Fail(std::string error) {
    if (!Accepting()) return;
    error_ = std::move(error);
    Finish(TaskStatus::Failed);
  }

 private:
  struct Forward {
    std::stop_source* target;
    void operator()() const { target->request_stop(); }
  };
  using StopForwarder = std::stop_callback<Forward>;

  bool Accepting() {
    if (status_ != TaskStatus::Running) return false;
    if (source_.stop_requested()) {
      status_ = TaskStatus::Cancelled;
      continuation_ = nullptr;
      return false;
    }
    return true;
  }

  void Finish(TaskStatus status) {
    status_ = status;
    if (continuation_) {
      Continuation continuation = std::move(continuation_);
      continuation_ = nullptr;
      continuation(*this);
    }
  }

  std::stop_source source_;
  std::unique_ptr<StopForwarder> externalStop_;  // declared after source_: it points into it
  TaskStatus status_ = TaskStatus::Running;
  std::optional<T> value_;
  std::string error_;
  mutable bool failureSeen_ = false;
  Continuation continuation_;
};

}  // namespace vex
