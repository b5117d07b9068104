#pragma once

namespace vex::bench {

// Heap allocations made by the whole program so far. Every benchmark program links the counting
// operator new, so a benchmark can show that its steady-state work allocates nothing.
long AllocationCount();
// The same for the calling thread alone, for work that hands a part to a thread of its own.
long ThisThreadAllocationCount();

}  // namespace vex::bench
