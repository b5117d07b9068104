#pragma once

namespace vex::bench {

// Heap allocations made by the whole program so far. Every benchmark program links the counting
// operator new, so a benchmark can show that its steady-state work allocates nothing.
long AllocationCount();

}  // namespace vex::bench
