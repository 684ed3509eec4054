#include "engine/task/BlockRecycler.h"

#include <array>

namespace engine::detail {
#ifndef HEXPULSE_NO_RECYCLING
namespace {

constexpr std::size_t kClasses = BlockRecycler::kLargestBlock / BlockRecycler::kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// The thread's lists. After the thread's teardown has destroyed them (objects torn down at exit
// may still end tasks), blocks go straight back to the heap.
struct Lists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
    bool alive = true;
    ~Lists() {
        for (FreeBlock*& head : heads) {
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
        alive = false;
    }
};

Lists& ThreadLists() {
    thread_local Lists lists;
    return lists;
}

// The size class of a block of `size` bytes, or kClasses when it is not recycled.
std::size_t ClassOf(std::size_t size) {
    if (size == 0 || size > BlockRecycler::kLargestBlock) return kClasses;
    return (size - 1) / BlockRecycler::kGrain;
}

}  // namespace
#endif

void* BlockRecycler::Allocate(std::size_t size) {
#ifdef HEXPULSE_NO_RECYCLING
    return ::operator new(size);
#else
    const std::size_t c = ClassOf(size);
    if (c == kClasses) return ::operator new(size);
    Lists& lists = ThreadLists();
    if (lists.alive && lists.heads[c]) {
        FreeBlock* block = lists.heads[c];
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
    }
    // Every block of a class has the class's full size, so any freed one fits any request.
    return ::operator new((c + 1) * kGrain);
#endif
}

void BlockRecycler::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifdef HEXPULSE_NO_RECYCLING
    (void)size;
    ::operator delete(block);
#else
    const std::size_t c = ClassOf(size);
    Lists& lists = ThreadLists();
    if (c == kClasses || !lists.alive || lists.counts[c] >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = lists.heads[c];
    lists.heads[c] = b;
    ++lists.counts[c];
#endif
}

}  // namespace engine::detail
