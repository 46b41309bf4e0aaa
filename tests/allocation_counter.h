#pragma once
// Counts every allocation through operator new, which this header replaces: include it in one
// source file of a test program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport {
inline std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++TestSupport::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the replaced operator new for a mismatch with the free below it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
