#pragma once
// Recycled memory blocks for what every task allocates and soon frees again: coroutine frames and
// task states. A freed block goes back to a per-thread list of its size class, and the next block
// of that class is taken from there, so a game that keeps starting short tasks (a wait per pulse
// step, a task per bounce) stops allocating once the lists hold its usual number of blocks.
// Built with HEXPULSE_NO_RECYCLING (the sanitizer builds), every block is a plain heap block, so
// a use of a freed frame or tween core is caught where it happens.
#include <cstddef>
#include <new>

namespace engine::detail {

class BlockRecycler {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks of at most this many bytes are recycled; larger ones go straight to the heap.
    static constexpr std::size_t kLargestBlock = 4096;
    static constexpr std::size_t kGrain = 32;
    // Blocks kept per size class and thread; beyond that a freed block goes back to the heap.
    static constexpr std::size_t kKeptPerClass = 512;
};

// A standard allocator over the recycled blocks, for std::allocate_shared.
template <typename T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockRecycler::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockRecycler::Free(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
