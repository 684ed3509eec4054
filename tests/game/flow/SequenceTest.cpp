/*
 * Checks how a game sequence runs: its steps follow one another, while the elements within a step
 * start together and the step waits for all of them. The elements write their start and end into a
 * shared journal, so the order of the run can be compared as a list. Elements without a delay
 * finish inside the starting call; those with a delay need the test app to step frames. The later
 * tests cover the lifetime of a running sequence and the handling of failures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/task/Tasks.h"
#include "game/core/Service.h"
#include "game/flow/GameSequence.h"
#include "game/flow/SequenceService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

using Journal = std::vector<std::string>;

// Records its start and its end; waits `frames` frames in between (0: completes at once).
struct Element : ISequenceElement {
    Element(Journal& j, std::string n, int f = 0) : journal(j), name(std::move(n)), frames(f) {}
    // Forwards to a coroutine that reads the members through this, so the element has to stay
    // alive until its wait is over.
    engine::Task<> Execute() override { return Run(); }
    engine::Task<> Run() {
        journal.push_back(name + "+");
        // With 0 frames the wait is skipped altogether, so both entries are written before Execute
        // returns.
        if (frames > 0) co_await engine::DelayFrame(frames);
        journal.push_back(name + "-");
    }
    Journal& journal;
    std::string name;
    int frames;
};

// Throws from Execute itself, before any task exists.
struct ThrowingElement : ISequenceElement {
    // Not a coroutine, so the exception leaves the call directly instead of being stored in a
    // task.
    engine::Task<> Execute() override { throw std::runtime_error("element broke"); }
};

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() {
        // The app member is constructed before this body runs, so it already exists when the
        // services are created. The destructor body releases them before the app goes away.
        Service::Create();
        Service::Register(std::make_shared<SequenceService>());
    }
    ~SequenceTest() override { Service::ReleaseAtExit(); }

    std::shared_ptr<GameSequence> Make(bool* finished = nullptr) {
        auto s = std::make_shared<GameSequence>();
        // Keeps a plain pointer to the caller's flag, so the flag has to outlive the run.
        if (finished) s->Finished.Add([finished] { *finished = true; });
        return s;
    }
    hexpulse::test::TestApp app;
    Journal journal;
};

TEST_F(SequenceTest, AppendOpensStepsAndJoinAddsToTheLastOne) {
    auto s = Make();
    s->JoinElement(std::make_shared<Element>(journal, "a"));  // a first join opens the first step
    s->JoinElement(std::make_shared<Element>(journal, "b"));
    s->AppendElement(std::make_shared<Element>(journal, "c"));
    s->AppendElement(std::make_shared<Element>(journal, "d"));
    s->JoinElement(std::make_shared<Element>(journal, "e"));
    // The three steps are a and b, then c alone, then d and e.
    ASSERT_EQ(s->Containers().size(), 3u);
    EXPECT_EQ(s->Containers()[0].Elements().size(), 2u);
    EXPECT_EQ(s->Containers()[1].Elements().size(), 1u);
    EXPECT_EQ(s->Containers()[2].Elements().size(), 2u);
}

TEST_F(SequenceTest, ImmediateElementsRunToFinishedInsideStartSequence) {
    bool finished = false;
    auto empty = Make(&finished);
    Service::Sequence().StartSequence(empty);
    EXPECT_TRUE(finished) << "a sequence without steps finishes inside the call";

    // The empty sequence above left the flag true, so it has to be reset before it can say
    // something about this run.
    finished = false;
    auto s = Make(&finished);
    s->AppendElement(std::make_shared<Element>(journal, "a"));
    s->JoinElement(std::make_shared<Element>(journal, "b"));
    s->AppendElement(std::make_shared<Element>(journal, "c"));
    Service::Sequence().StartSequence(s);
    EXPECT_TRUE(finished);
    // Elements of one step start in the order they were added. Here a has already ended when b
    // starts, because it never waits.
    EXPECT_EQ(journal, (Journal{"a+", "a-", "b+", "b-", "c+", "c-"}));
    EXPECT_FALSE(s->IsRunning());
}

TEST_F(SequenceTest, AOneFrameElementHoldsItsStepWhileTheImmediateOneIsAlreadyDone) {
    bool finished = false;
    auto s = Make(&finished);
    s->AppendElement(std::make_shared<Element>(journal, "wait", 1));
    s->JoinElement(std::make_shared<Element>(journal, "now"));
    s->AppendElement(std::make_shared<Element>(journal, "next"));
    Service::Sequence().StartSequence(s);
    // The joined element starts although the first one is still waiting, but the next step does
    // not start yet.
    EXPECT_EQ(journal, (Journal{"wait+", "now+", "now-"}));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(s->IsRunning());
    // A single frame ends the wait, runs the whole next step and raises Finished; moving on to
    // another step costs no extra frame.
    app.Step();
    EXPECT_EQ(journal, (Journal{"wait+", "now+", "now-", "wait-", "next+", "next-"}));
    EXPECT_TRUE(finished);
}

TEST_F(SequenceTest, TheRunningSequenceKeepsItselfAlive) {
    bool finished = false;
    std::weak_ptr<GameSequence> weak;
    {
        auto s = Make(&finished);
        s->AppendElement(std::make_shared<Element>(journal, "wait", 2));
        weak = s;
        // After the block ends, the test holds just a weak pointer, so anything that keeps the
        // sequence alive comes from the run itself.
        Service::Sequence().StartSequence(s);
    }
    EXPECT_FALSE(weak.expired());
    app.Step(2);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(weak.expired()) << "nothing holds a finished sequence";
}

// Step 2 fails, by a throw while starting or by a failed task: its other elements still start and
// finish, no later step runs, Finished is never raised, and the failure is logged.
TEST_F(SequenceTest, AFailingStepEndsTheRunAfterItsOtherElements) {
    for (bool throwWhileStarting : {true, false}) {
        SCOPED_TRACE(throwWhileStarting ? "throws in Execute" : "returns a failed task");
        journal.clear();
        app.log().Clear();
        bool finished = false;
        auto s = Make(&finished);
        s->AppendElement(std::make_shared<Element>(journal, "first"));
        if (throwWhileStarting) {
            s->AppendElement(std::make_shared<ThrowingElement>());
        } else {
            // Covers the other way to fail: Execute returns normally, but its task already carries
            // the exception.
            struct Failing : ISequenceElement {
                engine::Task<> Execute() override {
                    return engine::FromException(
                        std::make_exception_ptr(std::runtime_error("element broke")));
                }
            };
            s->AppendElement(std::make_shared<Failing>());
        }
        // Joins the failing step and needs one frame, which shows that the failure does not cut
        // its siblings short.
        s->JoinElement(std::make_shared<Element>(journal, "sibling", 1));
        s->AppendElement(std::make_shared<Element>(journal, "later"));
        // The exception is caught within the run and logged; the caller is not told about it.
        EXPECT_NO_THROW(Service::Sequence().StartSequence(s));
        // More frames than the sibling needs, so the later step would have had time to run if the
        // sequence had gone on.
        app.Step(3);
        EXPECT_EQ(journal, (Journal{"first+", "first-", "sibling+", "sibling-"}));
        EXPECT_FALSE(finished);
        EXPECT_FALSE(s->IsRunning());
        EXPECT_TRUE(app.log().Contains(engine::LogType::Exception, "element broke"));
    }
}

TEST_F(SequenceTest, TryStartSequenceRunsAndAnswersTrue) {
    bool finished = false;
    auto s = Make(&finished);
    // The sequence is empty, so it has already finished when the call answers true.
    EXPECT_TRUE(Service::Sequence().TryStartSequence(s));
    EXPECT_TRUE(finished);
}

}  // namespace
