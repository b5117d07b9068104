/*
 * Runs coroutines as cooperative routines hosted by behaviours. Starting one runs its body at once
 * to the first co_await, where an await_transform overload records the wait in the promise and
 * suspends; the phase walks later resume entries whose wait is over. Finish frees the frame, ends
 * nested routines and wakes a waiting parent. Entries are held by reference while routine code
 * runs, so ended ones stay in place until Compact. Nothing here locks, so calls must come from one
 * thread.
 */
#include "engine/core/routine.hpp"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VEX_ROUTINE_FRAME_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEX_ROUTINE_FRAME_POISONING 1
#endif
#endif
#ifdef VEX_ROUTINE_FRAME_POISONING
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

using WaitKind = Routine::WaitKind;

// One started routine. It owns the coroutine frame from Release until Finish destroys it, and sits
// on the heap so that references survive growth of the entries vector.
struct Entry {
  std::uint64_t id = 0;
  Routine::Handle coroutine;
  Ref<Behaviour> host;
  std::uint64_t parent = 0;
  // The body is on the call stack, so its frame must not be destroyed; a stop only sets
  // stopRequested, which Resume acts on at the next suspension.
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  bool hasChildren = false;  // it started nested routines: ending it looks for them
};

struct SchedulerState {
  std::vector<std::unique_ptr<Entry>> entries;
  // Entries of ended routines, kept for the next ones to start.
  std::vector<std::unique_ptr<Entry>> spareEntries;
  std::uint64_t nextId = 1;
  // Depth of walks and first runs in progress; Compact does nothing until it is back at 0.
  int walking = 0;
  bool hasFinished = false;
  // Set when a routine starts waiting for the next physics step or the end of the frame, and
  // cleared when that walk begins: in a frame where nothing waits for them, those walks are
  // skipped instead of visiting every routine.
  bool fixedStepWaiters = false;
  bool endOfFrameWaiters = false;
};

SchedulerState& State() {
  // Never freed: routines still waiting at exit keep their frames, and nothing runs their locals'
  // destructors after the program's other statics are gone.
  static SchedulerState* state = new SchedulerState();
  return *state;
}

std::unique_ptr<Entry> NewEntry() {
  auto& spare = State().spareEntries;
  if (spare.empty()) return std::make_unique<Entry>();
  std::unique_ptr<Entry> entry = std::move(spare.back());
  spare.pop_back();
  return entry;
}

// Frames are pooled by size in steps of kFrameGrain bytes, up to kPooledFrameBytes; larger ones
// come from the heap each time. Under the address sanitizer a pooled frame is poisoned until it
// is lent again, so a use after its routine ended is still caught.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledFrameBytes = 4096;

std::vector<std::vector<void*>>& FramePool() {
  static auto* pool = new std::vector<std::vector<void*>>(kPooledFrameBytes / kFrameGrain);
  return *pool;
}

// Rounds up: 64 bytes give class 1, 65 give class 2, and 4096 give 64, the last pooled class.
std::size_t FrameClass(std::size_t size) {
  return (size + kFrameGrain - 1) / kFrameGrain;  // 1 for up to 64 bytes
}

// Ids count up and are not reused, so an old handle cannot name a newer routine. An ended entry is
// still found until Compact, which is why Stop and IsRunning also test finished.
Entry* FindEntry(std::uint64_t id) {
  if (id == 0) return nullptr;
  for (auto& entry : State().entries) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

bool HostIsActive(const Entry& entry) {
  const Behaviour* host = entry.host.Get();
  return host && host->IsAttached() && host->GetGameObject().IsActiveInHierarchy();
}

void Resume(Entry& entry);

// Ends a routine: its frame is freed (locals destroyed), nested routines end with it, and a
// parent waiting on it goes on.
void Finish(Entry& entry) {
  if (entry.finished) return;
  // Set before the frame is destroyed: a local's destructor may call back into the scheduler and
  // must find this routine already ended.
  entry.finished = true;
  State().hasFinished = true;
  if (entry.coroutine) {
    if (auto failure = entry.coroutine.promise().failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& error) {
        Log::Error("a routine failed: {}", error.what());
      } catch (...) {
        Log::Error("a routine failed");
      }
    }
    entry.coroutine.destroy();
    entry.coroutine = nullptr;
  }
  // Indexed with a fresh size each turn, because ending a child can run code that starts routines
  // and grows the vector.
  for (std::size_t i = 0; entry.hasChildren && i < State().entries.size(); ++i) {
    Entry& child = *State().entries[i];
    if (child.parent == entry.id && !child.finished) {
      if (child.running) {
        child.stopRequested = true;
      } else {
        Finish(child);
      }
    }
  }
  // Only a parent suspended on this very routine is woken, and at once rather than in the next
  // walk. If its host has gone inactive it ends too, which can carry on up the chain of parents.
  if (Entry* parent = FindEntry(entry.parent); parent && !parent->finished && !parent->running) {
    const Routine::Wait& wait = parent->coroutine.promise().wait;
    if (wait.kind == WaitKind::Other && wait.other == entry.id) {
      if (HostIsActive(*parent)) {
        Resume(*parent);
      } else {
        Finish(*parent);
      }
    }
  }
}

void Resume(Entry& entry) {
  // Clearing the old wait releases its predicate or operation and leaves the kind at None, which
  // IsDue does not report as over, until the body's next co_await fills it in.
  entry.coroutine.promise().wait = {};
  entry.running = true;
  entry.coroutine.resume();
  entry.running = false;
  if (entry.stopRequested || entry.coroutine.done()) Finish(entry);
}

// Tells ResumeFrame which waits are over. A timed or predicate wait made at frame count 10 is due
// at 11 at the earliest, so even WaitSeconds{0} lasts until the next frame. The count is tested
// first, so a predicate is not called in the frame that set it.
bool IsDue(const Entry& entry) {
  const Routine::Wait& wait = entry.coroutine.promise().wait;
  const bool nextFrame = Time::FrameCount() > wait.afterFrame;
  switch (wait.kind) {
    case WaitKind::NextFrame:
      return nextFrame;
    case WaitKind::ScaledUntil:
      return nextFrame && Time::ScaledTimeAsDouble() >= wait.until;
    case WaitKind::RealUntil:
      return nextFrame && Time::RealtimeSinceStartupAsDouble() >= wait.until;
    case WaitKind::Until:
      return nextFrame && wait.predicate();
    case WaitKind::While:
      return nextFrame && !wait.predicate();
    case WaitKind::Async:
      return nextFrame && (!wait.operation || wait.operation->IsDone());
    case WaitKind::Other:
      // No frame check: a routine waiting on a handle can go on in the same walk if the awaited
      // one ended earlier in it, otherwise in a later one.
      return !RoutineScheduler::IsRunning(RoutineHandle(wait.other));
    case WaitKind::None:
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return false;
  }
  return false;
}

void Compact() {
  auto& state = State();
  if (state.walking > 0 || !state.hasFinished) return;
  // Ended entries go to the spares, the others keep their order.
  std::size_t kept = 0;
  // With entries A, B, C, D where A and C have ended, B and D move to slots 0 and 1, kept becomes
  // 2, and resize drops the emptied tail.
  for (std::size_t i = 0; i < state.entries.size(); ++i) {
    if (state.entries[i]->finished) {
      *state.entries[i] = Entry{};
      state.spareEntries.push_back(std::move(state.entries[i]));
    } else {
      state.entries[kept++] = std::move(state.entries[i]);
    }
  }
  state.entries.resize(kept);
  state.hasFinished = false;
}

// Resumes every routine whose wait `due` says is over. Routines started during the walk have
// already run to their first wait and are not resumed again in it.
template <class Due>
void Walk(Due due) {
  auto& state = State();
  ++state.walking;
  const std::size_t count = state.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *state.entries[i];
    if (entry.finished || entry.running) continue;
    // A walk that finds the host inactive ends the routine; it is not paused and does not pick up
    // again when the host is reactivated.
    if (!HostIsActive(entry)) {
      Finish(entry);
      continue;
    }
    if (due(entry)) Resume(entry);
  }
  --state.walking;
  Compact();
}

Routine::promise_type::Suspend SuspendWith(Routine::Wait& slot, WaitKind kind) {
  slot.kind = kind;
  slot.afterFrame = Time::FrameCount();
  if (kind == WaitKind::FixedStep) State().fixedStepWaiters = true;
  if (kind == WaitKind::EndOfFrame) State().endOfFrameWaiters = true;
  return {};
}

}  // namespace

using Promise = Routine::promise_type;

Promise::Suspend Promise::await_transform(NextFrame) {
  return SuspendWith(wait, WaitKind::NextFrame);
}

Promise::Suspend Promise::await_transform(EndOfFrame) {
  return SuspendWith(wait, WaitKind::EndOfFrame);
}

Promise::Suspend Promise::await_transform(NextFixedStep) {
  return SuspendWith(wait, WaitKind::FixedStep);
}

Promise::Suspend Promise::await_transform(WaitSeconds seconds) {
  // An absolute deadline: at scaled time 12, WaitSeconds{1.5} is over from 13.5 on.
  wait.until = Time::ScaledTimeAsDouble() + seconds.seconds;
  return SuspendWith(wait, WaitKind::ScaledUntil);
}

Promise::Suspend Promise::await_transform(WaitRealSeconds seconds) {
  wait.until = Time::RealtimeSinceStartupAsDouble() + seconds.seconds;
  return SuspendWith(wait, WaitKind::RealUntil);
}

Promise::Suspend Promise::await_transform(WaitUntil until) {
  wait.predicate = std::move(until.predicate);
  return SuspendWith(wait, WaitKind::Until);
}

Promise::Suspend Promise::await_transform(WaitWhile whileTrue) {
  wait.predicate = std::move(whileTrue.predicate);
  return SuspendWith(wait, WaitKind::While);
}

Promise::Suspend Promise::await_transform(std::shared_ptr<AsyncOperation> operation) {
  wait.operation = std::move(operation);
  return SuspendWith(wait, WaitKind::Async);
}

Promise::Suspend Promise::await_transform(RoutineHandle other) {
  if (!RoutineScheduler::IsRunning(other)) return {true};
  wait.other = other.Id();
  return SuspendWith(wait, WaitKind::Other);
}

Promise::Suspend Promise::await_transform(Routine nested) {
  // The child runs to its first wait inside this call. If it ends there, or could not be started,
  // the parent continues without suspending.
  RoutineHandle child = RoutineScheduler::StartNested(id, std::move(nested));
  if (!RoutineScheduler::IsRunning(child)) return {true};
  wait.other = child.Id();
  return SuspendWith(wait, WaitKind::Other);
}

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t sizeClass = FrameClass(size);
  if (sizeClass > FramePool().size()) return ::operator new(size);
  std::vector<void*>& spare = FramePool()[sizeClass - 1];
  // Allocates the whole class size, not the requested one, so that the frame fits a later routine
  // of the class: 100 bytes take 128.
  if (spare.empty()) return ::operator new(sizeClass* kFrameGrain);
  void* frame = spare.back();
  spare.pop_back();
#ifdef VEX_ROUTINE_FRAME_POISONING
  ASAN_UNPOISON_MEMORY_REGION(frame, sizeClass * kFrameGrain);
#endif
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = FrameClass(size);
  if (sizeClass > FramePool().size()) {
    ::operator delete(frame);
    return;
  }
  // push_back can throw while this function is noexcept; a frame the pool has no room to record
  // goes back to the heap.
  try {
    FramePool()[sizeClass - 1].push_back(frame);
  } catch (const std::bad_alloc&) {
    ::operator delete(frame);
    return;
  }
#ifdef VEX_ROUTINE_FRAME_POISONING
  ASAN_POISON_MEMORY_REGION(frame, sizeClass * kFrameGrain);
#endif
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
  if (!host.IsAttached() || !host.GetGameObject().IsActiveInHierarchy() ||
      host.IsDestroyRequested()) {
    return {};
  }
  std::unique_ptr<Entry> entry = NewEntry();
  entry->id = State().nextId++;
  entry->coroutine = routine.Release();
  if (!entry->coroutine) return {};
  entry->coroutine.promise().id = entry->id;
  entry->host = Ref<Behaviour>(&host);
  host.hostedRoutines_ = true;
  Entry& started = *entry;
  State().entries.push_back(std::move(entry));
  ++State().walking;  // keep the entry in place while it runs to its first wait
  Resume(started);
  --State().walking;
  // Read before Compact, which resets the entry if the routine ended during its first run.
  const RoutineHandle handle(started.id);
  Compact();
  return handle;
}

RoutineHandle RoutineScheduler::StartNested(std::uint64_t parentId, Routine routine) {
  Entry* parent = FindEntry(parentId);
  if (!parent || !parent->host) return {};
  std::unique_ptr<Entry> entry = NewEntry();
  entry->id = State().nextId++;
  entry->coroutine = routine.Release();
  if (!entry->coroutine) return {};
  entry->coroutine.promise().id = entry->id;
  entry->host = parent->host;
  entry->parent = parentId;
  parent->hasChildren = true;
  Entry& started = *entry;
  State().entries.push_back(std::move(entry));
  ++State().walking;
  // The parent is suspending right now; its child must not wake it from inside this call.
  const std::uint64_t keepParent = started.parent;
  started.parent = 0;
  Resume(started);
  if (!started.finished) started.parent = keepParent;
  --State().walking;
  return RoutineHandle(started.id);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  Entry* entry = FindEntry(handle.Id());
  if (!entry || entry->finished) return;
  // A routine stopping itself, directly or through code it calls, runs on to its next suspension
  // and is then ended by Resume.
  if (entry->running) {
    entry->stopRequested = true;
    return;
  }
  Finish(*entry);
  Compact();
}

void RoutineScheduler::StopAllOf(const Behaviour& host) {
  if (!host.hostedRoutines_) return;
  auto& state = State();
  ++state.walking;
  // Unlike Walk this reads the live size, so routines the host starts meanwhile are stopped too.
  // Parents come before their nested routines in the order, so a parent ends before its child
  // could wake it.
  for (std::size_t i = 0; i < state.entries.size(); ++i) {
    Entry& entry = *state.entries[i];
    // Get is null once the host's life token is cleared, so this finds the routines only while the
    // host still counts as alive.
    if (entry.finished || entry.host.Get() != &host) continue;
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      Finish(entry);
    }
  }
  --state.walking;
  Compact();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) {
  const Entry* entry = FindEntry(handle.Id());
  return entry && !entry->finished;
}

void RoutineScheduler::ResumeFrame() {
  Walk(IsDue);
}

void RoutineScheduler::ResumeFixedStep() {
  // Cleared before the walk, so a routine that waits for another step while being resumed sets it
  // again for the next one.
  if (!std::exchange(State().fixedStepWaiters, false)) return;
  Walk([](const Entry& entry) {
    return entry.coroutine.promise().wait.kind == WaitKind::FixedStep;
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  if (!std::exchange(State().endOfFrameWaiters, false)) return;
  Walk([](const Entry& entry) {
    return entry.coroutine.promise().wait.kind == WaitKind::EndOfFrame;
  });
}

std::size_t RoutineScheduler::RunningCount() {
  return std::count_if(State().entries.begin(), State().entries.end(),
                       [](const auto& entry) { return !entry->finished; });
}

void RoutineScheduler::ResetForTests() {
  for (auto& entry : State().entries) {
    if (entry->coroutine) entry->coroutine.destroy();
  }
  State().entries.clear();
}

bool RoutineHandle::IsRunning() const {
  return RoutineScheduler::IsRunning(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  RoutineScheduler::Stop(handle);
}

void Behaviour::StopAllRoutines() {
  RoutineScheduler::StopAllOf(*this);
}

namespace {

// The action is taken by value because the frame outlives the call to Invoke; a reference could
// dangle after the first wait.
Routine DelayedCall(float seconds, bool realtime, std::function<void()> action) {
  if (realtime) {
    co_await WaitRealSeconds{seconds};
  } else {
    co_await WaitSeconds{seconds};
  }
  action();
}

Routine RepeatingCall(float delay, float period, std::function<void()> action) {
  if (delay > 0.f) co_await WaitSeconds{delay};  // a delay of 0 makes the first call at once
  for (;;) {
    action();
    // The period counts from the frame in which the action ran: with a period of 1, a call at 1.02
    // is followed by one at 2.02 or later, so lateness adds up. A period of 0 calls once per
    // frame.
    co_await WaitSeconds{period};
  }
}

}  // namespace

RoutineHandle Behaviour::Invoke(float seconds, std::function<void()> action, bool realtime) {
  return StartRoutine(DelayedCall(seconds, realtime, std::move(action)));
}

RoutineHandle Behaviour::InvokeRepeating(float delay, float period, std::function<void()> action) {
  return StartRoutine(RepeatingCall(delay, period, std::move(action)));
}

}  // namespace vex
