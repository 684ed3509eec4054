#pragma once
// Counts heap allocations while switched on, for tests that a steady per-frame loop allocates
// nothing. It replaces the global operator new and delete, so include it in exactly one source
// file of a test program.
//
// The replacement operator new/delete below pair malloc with free; GCC cannot see that through
// inlined library code and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace hexpulse::test {
// False in the sanitizer builds, where memory kept for reuse goes back to the heap instead: what
// is allocation-free only thanks to reuse allocates there.
#ifdef HEXPULSE_NO_RECYCLING
inline constexpr bool kRecycling = false;
#else
inline constexpr bool kRecycling = true;
#endif
inline std::atomic<bool> g_countAllocations{false};
inline std::atomic<long> g_allocations{0};

// Counts the allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        g_allocations = 0;
        g_countAllocations = true;
    }
    ~AllocationCount() { g_countAllocations = false; }
    long count() const { return g_allocations.load(); }
};
}  // namespace hexpulse::test

void* operator new(std::size_t size) {
    if (hexpulse::test::g_countAllocations.load(std::memory_order_relaxed))
        hexpulse::test::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (hexpulse::test::g_countAllocations.load(std::memory_order_relaxed))
        hexpulse::test::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
