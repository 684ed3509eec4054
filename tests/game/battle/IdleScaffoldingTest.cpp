// The battle's idle scaffolding: the priority state machine, the bot brain's loop, transform
// recording and replay, and the navigation-mesh movement's arrival test.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/task/Scheduler.h"
#include "game/battle/BotBrain.h"
#include "game/battle/NavMeshMovement.h"
#include "game/battle/RigidbodyReplayRunner.h"
#include "game/battle/StateMachine.h"
#include "game/battle/TransformRecorderService.h"
#include "game/battle/TransformReplayRunner.h"
#include "game/flow/GameFlowService.h"
#include "tests/game/GameFixture.h"

using namespace game;
using namespace game::idle;

namespace {

// Writes to a log shared by all states of a test, so the order across states can be checked. The
// log must be set before the machine first enters or leaves the state, as neither method checks
// for null.
class RecordingState : public State {
public:
    std::vector<std::string>* log = nullptr;
    void Enter() override { log->push_back("enter " + gameObject().name()); }
    void Exit() override { log->push_back("exit " + gameObject().name()); }
};

class IdleScaffoldingTest : public hexpulse::test::GameFixture {
protected:
    // The bot brain test switches the game state through this service, so it must exist before the
    // test body runs.
    IdleScaffoldingTest() { Add<GameFlowService>(); }
};

TEST_F(IdleScaffoldingTest, StateMachineEndsEachUpdateInTheLastStateOfTheHighestPriority) {
    std::vector<std::string> log;
    auto& root = engine::GameObject::Create("Machine");
    std::vector<RecordingState*> states;
    // Created as A, B, C with priorities 2, 1, 2, they sort to B, A, C, which are states[1],
    // states[0] and states[2] below.
    for (auto [name, priority] : {std::pair{"A", 2}, std::pair{"B", 1}, std::pair{"C", 2}}) {
        auto& go = engine::GameObject::Create(name, &root.transform());
        auto& s = go.AddComponent<RecordingState>();
        s.SetPriority(priority);
        s.log = &log;
        states.push_back(&s);
    }
    // Added after its children, because it gathers their states when it is added. The first state
    // becomes current without an Enter, which is why the log is still empty later.
    auto& machine = root.AddComponent<StateMachine>();
    // Sorted by priority, equal ones in the order found; the first is current.
    ASSERT_EQ(machine.States().size(), 3u);
    EXPECT_EQ(machine.States()[0].get(), states[1]);
    EXPECT_EQ(machine.CurrentState(), states[1]);

    app.Step();  // not enabled yet
    EXPECT_TRUE(log.empty());
    machine.Enabled = true;
    app.Step();
    EXPECT_EQ(machine.CurrentState(), states[2]);
    // One update walks the whole sorted list, leaving each state before entering the next, and so
    // comes to rest in C, the later of the two with priority 2.
    EXPECT_EQ(log, (std::vector<std::string>{"exit B", "enter A", "exit A", "enter C"}));
    log.clear();
    app.Step();  // every update starts again from the first state
    EXPECT_EQ(machine.CurrentState(), states[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "enter B", "exit B", "enter A", "exit A",
                                             "enter C"}));

    log.clear();
    machine.Reset();  // back to the first, without leaving or entering
    EXPECT_EQ(machine.CurrentState(), states[1]);
    EXPECT_TRUE(log.empty());
}

TEST_F(IdleScaffoldingTest, StateMachineWithoutStatesDoesNothing) {
    auto& machine = engine::GameObject::Create("Empty").AddComponent<StateMachine>();
    machine.Enabled = true;
    // Capturing begins before the first step, so an error logged during an update counts as well
    // as one from the direct calls.
    engine::LogCapture log;
    app.Step(3);
    machine.SetState(nullptr);
    machine.Reset();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(IdleScaffoldingTest, ReplayAppliesOneFramePerFrameThenCompletesAndGoes) {
    auto config = std::make_shared<ReplayConfig>();
    // The quaternion takes w first, so (1, 0, 0, 0) is no rotation and only x changes.
    for (float x : {1.0f, 2.0f, 3.0f})
        config->TransformFrames.push_back({{x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0)});
    auto& go = engine::GameObject::Create("Replayed");
    auto& body = go.AddComponent<engine::Rigidbody>();
    auto& transformRunner = go.AddComponent<TransformReplayRunner>();
    auto& bodyRunner = go.AddComponent<RigidbodyReplayRunner>();
    // The runner removes itself when done, so it is watched through a Ref, which turns false; the
    // plain reference must not be used after that.
    engine::Ref<TransformReplayRunner> runner(transformRunner);
    int completions = 0;
    transformRunner.Run(config, [&] { ++completions; });
    app.Step(3);
    // Three steps have used up the three frames, but completion is only reported by the next step,
    // which finds none left.
    EXPECT_EQ(runner->CurrentFrameIndex(), 3);
    EXPECT_EQ(completions, 0);
    // Each frame eases the pose by ten times the frame's time towards the stored one.
    const float t = 10.0f / 64.0f;
    float x = 0.0f;
    // With t = 0.15625 the pose goes 0.156, 0.444, 0.844: it trails the stored frames and does not
    // reach 3.
    for (float target : {1.0f, 2.0f, 3.0f}) x += (target - x) * t;
    EXPECT_NEAR(go.transform().position().x, x, 1e-5f);
    app.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(runner);
    app.Step(2);
    EXPECT_EQ(completions, 1);

    // The rigid body's runner moves the body, which is the object's pose.
    go.transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The same config plays from its first frame again, since the position in it is kept by the
    // runner. A null callback is accepted. One step from 0 towards 1 gives exactly t.
    bodyRunner.Run(config, nullptr);
    app.Step();
    EXPECT_NEAR(body.position().x, t, 1e-5f);
}

TEST_F(IdleScaffoldingTest, RecorderDropsDestroyedTransforms) {
    TransformRecorderService recorder;
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B");
    recorder.RegisterTransform(a.transform(), "Alpha");
    recorder.RegisterTransform(b.transform(), "");
    recorder.OnUpdate();  // not recording
    EXPECT_TRUE(recorder.RecordedFrames(a.transform()).empty());
    recorder.StartRecording();
    a.transform().SetPosition({1, 2, 3});
    recorder.OnUpdate();
    // An update adds a frame even when the transform has not moved, hence two frames.
    recorder.OnUpdate();
    ASSERT_EQ(recorder.RecordedFrames(a.transform()).size(), 2u);
    EXPECT_EQ(recorder.RecordedFrames(a.transform())[0].Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(recorder.NameOf(a.transform()), "Alpha");

    // Nothing unregisters A, so the recorder has to notice by itself that the transform is gone.
    // From here on A cannot serve as a key, and only the count can be checked.
    engine::DestroyImmediate(&a);
    engine::LogCapture log;
    recorder.OnUpdate();
    EXPECT_EQ(recorder.RegisteredCount(), 1u);
    // B was recorded in both earlier updates and in this one, so dropping A in the same pass did
    // not make it miss a frame.
    EXPECT_EQ(recorder.RecordedFrames(b.transform()).size(), 3u);
    EXPECT_TRUE(log.Lines().empty());

    recorder.UnregisterTransform(b.transform());
    EXPECT_EQ(recorder.RegisteredCount(), 0u);
    // Unregistering discards the recorded frames too, and asking for an unregistered transform
    // gives an empty list.
    EXPECT_TRUE(recorder.RecordedFrames(b.transform()).empty());
}

// Records each run and then waits a frame, or until cancelled.
class CountingDecision : public Decision {
public:
    int runs = 0;
    int cancelled = 0;
    engine::Task<> Execute(BotBrain&, engine::CancellationToken token) override {
        ++runs;
        // The wait is far longer than the few frames the test steps, so the decision is still
        // running whenever the brain is stopped or destroyed.
        auto wait = engine::Delay(10000, engine::DelayType::DeltaTime, token);
        try {
            co_await wait;
        } catch (const engine::OperationCanceledException&) {
            ++cancelled;
            // Passed on after counting, so the brain sees a cancellation and not a decision that
            // finished normally.
            throw;
        }
    }
};

TEST_F(IdleScaffoldingTest, BotBrainWaitsAFramePerPassAndResumesOneLoop) {
    Service::GameFlow().SetState(GameState::Lobby);
    auto brain = std::make_unique<BotBrain>(std::make_shared<BotAIConfig>());  // returns at once
    // Shared with the test, so the counters can still be read after the brain is destroyed.
    auto decision = std::make_shared<CountingDecision>();
    brain->Chain().AppendDecision(decision);
    app.Step(5);
    EXPECT_EQ(decision->runs, 0);  // outside the battle the queue waits
    EXPECT_EQ(brain->RunningLoops(), 1);

    Service::GameFlow().SetState(GameState::Gameplay);
    app.Step(2);
    EXPECT_EQ(decision->runs, 1);
    brain->Stop();  // cancels the running decision and empties the queue
    // The cancellation is given a frame to reach the waiting decision before it is counted.
    app.Step();
    EXPECT_EQ(decision->cancelled, 1);
    brain->Resume();
    brain->Stop();
    brain->Resume();  // the loop had not ended yet: it goes on, no second one
    app.Step(3);
    EXPECT_EQ(brain->RunningLoops(), 1);
    EXPECT_TRUE(brain->IsRunning());

    brain->Stop();
    // Without a Resume the stopped loop gets to its end, so the next Resume has to start a new
    // one.
    app.Step(3);
    EXPECT_EQ(brain->RunningLoops(), 0);
    brain->Resume();
    // Stop emptied the queue, so the decision must be added again to run a second time.
    brain->Chain().AppendDecision(decision);
    app.Step(2);
    EXPECT_EQ(brain->RunningLoops(), 1);
    EXPECT_EQ(decision->runs, 2);
    brain.reset();  // its loop and decision end without touching it
    app.Step(3);
    EXPECT_EQ(decision->cancelled, 2);
}

TEST_F(IdleScaffoldingTest, ArrivalUsesAtLeastAHundredthOfAUnit) {
    auto& movement = engine::GameObject::Create("Mover").AddComponent<NavMeshMovement>();
    EXPECT_TRUE(movement.IsStopped());
    struct Case {
        glm::vec3 target;
        float range;
        bool arrived;
    };
    // The first two cases bracket the floor: with range 0, 0.005 has arrived and 0.02 has not. The
    // last one shows that the range itself is excluded: 1.0 away with range 1.0 has not arrived.
    for (Case c : {Case{{0.005f, 0, 0}, 0.0f, true}, Case{{0.02f, 0, 0}, 0.0f, false},
                   Case{{0, 0.5f, 0}, 1.0f, true}, Case{{0, 0, 1.0f}, 1.0f, false}}) {
        movement.GoTowardsPosition(c.target);
        EXPECT_EQ(movement.HasArrivedAtTargetPosition(c.range), c.arrived)
            << c.target.x << "," << c.target.y << "," << c.target.z << " within " << c.range;
    }
    EXPECT_THROW(movement.Run(), std::logic_error);
}

}  // namespace
