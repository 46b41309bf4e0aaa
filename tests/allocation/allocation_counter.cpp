// Replaces the global operator new and delete of this program to count the allocations.
#include "tests/allocation/allocation_counter.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  ++TestSupport::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the replaced operator new for a mismatch with the free below it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
