#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/AllocationCount.h"

namespace {

using engine::Event;

// Removed handlers' holders are reused by later adds, also to other events: a reused holder must
// carry only its new handler, and a removed handler's captures must go at once.
TEST(EventTest, RemovedHandlersLeaveAtOnceAndTheirHoldersCarryOnlyTheNewOnes) {
    std::vector<std::string> log;
    Event<int> a, b;
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    const int owner = 0;
    a.Add([&log, captured](int v) { log.push_back("a1:" + std::to_string(v)); }, &owner);
    captured.reset();
    a.Add([&log](int v) { log.push_back("a2:" + std::to_string(v)); });
    EXPECT_EQ(a.RemoveOwner(&owner), 1u);
    EXPECT_TRUE(watch.expired());  // the removed handler's captures are freed, not kept for reuse

    const auto hb = b.Add([&log](int v) { log.push_back("b:" + std::to_string(v)); });
    a.Invoke(1);
    b.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2:1", "b:2"}));

    // Many moves between two events, as a troop re-targeting does: each raise calls its own.
    log.clear();
    for (int i = 0; i < 300; ++i) {
        Event<int>& from = i % 2 ? a : b;
        Event<int>& to = i % 2 ? b : a;
        from.RemoveOwner(&owner);
        to.Add([&log, i](int) { log.push_back(std::to_string(i)); }, &owner);
    }
    a.Invoke(0);
    b.Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a2:0", "b:0", "299"}));
    EXPECT_EQ(a.Count() + b.Count(), 3u);
    EXPECT_TRUE(b.Remove(hb));
}

// A handler removed while a raise is under way is not called again, nor reused under the raise.
TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAndNotReusedUnderIt) {
    Event<> e;
    std::vector<std::string> log;
    engine::EventHandle second;
    e.Add([&] {
        log.push_back("first");
        e.Remove(second);
        e.Add([&] { log.push_back("added"); });  // waits for the next raise
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// Chasers leave a dying target's event from inside its raise and go on to watch someone else:
// the holders they left must serve those next watches, or every death costs an allocation per
// chaser.
struct Prey {};  // a signature of its own, so no other test's holders are on hand
TEST(EventTest, WatchersLeavingDuringARaiseLeaveTheirHoldersForTheNextWatches) {
    Event<const Prey&> dying, next;
    struct Watcher {
        Event<const Prey&>* watched = nullptr;
        engine::EventHandle handle;
        int calls = 0;
    };
    std::vector<Watcher> watchers(20);
    for (auto& w : watchers) {
        w.watched = &dying;
        w.handle = dying.Add([self = &w](const Prey&) {
            ++self->calls;
            self->watched->Remove(self->handle);
        });
    }
    dying.Invoke(Prey{});
    EXPECT_EQ(dying.Count(), 0u);
    next.Reserve(watchers.size());
    long allocations = 0;
    {
        hexpulse::test::AllocationCount counting;
        for (auto& w : watchers) next.Add([self = &w](const Prey&) { ++self->calls; });
        allocations = counting.count();
    }
    if (hexpulse::test::kRecycling) {
        EXPECT_EQ(allocations, 0);
    }
    next.Invoke(Prey{});
    for (const auto& w : watchers) EXPECT_EQ(w.calls, 2);
}

}  // namespace
