// The replacement operator new/delete below pair malloc with free; GCC cannot see that through
// inlined library code and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

// Counts heap allocations while switched on: running thousands of tweens a frame must not allocate
// once they are set up.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {

TEST(TweenSteadyState, ThousandsOfTweensRunWithoutAllocating) {
    hexpulse::test::TestApp app;
    std::vector<float> values(1000, 0.0f);
    for (int i = 0; i < 1000; ++i) {
        Transform& t = GameObject::Create("t").transform();
        DOLocalMove(t, {1, 2, 3}, 10.0f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Float(0, 1, 10.0f, [&values, i](float v) { values[static_cast<size_t>(i)] = v; }).OnUpdate([] {});
    }
    Tweens::Sequence().Append(Tweens::Float(0, 1, 10.0f, nullptr)).AppendCallback([] {}).SetLoops(-1);
    app.Step(2);  // started, and the list settled
    TweenManager& manager = TweenManager::Current();
    ASSERT_EQ(manager.activeCount(), 2001u);
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 20; ++i) manager.Tick();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(values[999], 0.0f);
}

}  // namespace
