// Counts the heap allocations of the bench program (every operator new of the process), so a bench can
// check that a per-frame path allocates nothing.
#pragma once

#include <cstdint>

namespace benchalloc {

// Allocations made so far by any thread.
uint64_t count();

}  // namespace benchalloc
