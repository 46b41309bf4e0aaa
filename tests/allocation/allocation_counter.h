#pragma once
// The count of every allocation through operator new, which allocation_counter.cpp replaces for
// the whole allocation test program.
#include <atomic>

namespace TestSupport {
inline std::atomic<long> allocations{0};
}
