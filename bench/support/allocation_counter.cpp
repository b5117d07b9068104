#include "bench/support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
constinit thread_local long tAllocations = 0;

void* CountedAllocation(std::size_t size) noexcept {
  ++gAllocations;
  ++tAllocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

// Every plain form of new and delete is replaced together, so that memory from one is always
// given back to the matching other (the sanitizers check that). GCC pairs inlined library news
// with these frees and warns of a mismatch that is not there.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* memory = CountedAllocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocation(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
#pragma GCC diagnostic pop

namespace vex::bench {

long AllocationCount() {
  return gAllocations.load();
}

long ThisThreadAllocationCount() {
  return tAllocations;
}

}  // namespace vex::bench
