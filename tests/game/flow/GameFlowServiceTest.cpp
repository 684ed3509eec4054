/*
 * Checks which game flow commands run in which state, and what they leave behind in the flags, the
 * time scale and the save. Each command gets its sequence from a factory, so the tests plug in
 * factories whose elements count their starts or wait for a signal. A test sets the state, issues
 * the command and then reads the counter. Elements that complete at once make the whole run finish
 * inside the command, so no frames need to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/Tasks.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/SequenceService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Completes when the test says so; counts how often it was started.
struct GateElement : ISequenceElement {
    explicit GateElement(int& s) : starts(s) {}
    engine::Task<> Execute() override {
        ++starts;
        // The task stays pending until the test completes the gate, which keeps the sequence
        // running for as long as the test needs.
        return gate.task();
    }
    // Refers to the test's own counter, so the count survives the element and adds up over several
    // sequences.
    int& starts;
    engine::CompletionSource<> gate;
};

struct CountElement : ISequenceElement {
    explicit CountElement(int& s) : starts(s) {}
    engine::Task<> Execute() override {
        ++starts;
        // An already completed task lets the sequence go on without waiting for a frame.
        return engine::CompletedTask();
    }
    int& starts;
};

class GameFlowServiceTest : public hexpulse::test::GameFixture {
protected:
    GameFlowServiceTest() {
        Add<SequenceService>();
        flow = &Add<GameFlowService>();
    }
    // Plugs a counting sequence into a command.
    int& Count(FlowSequence kind) {
        // The slot lives in the fixture, so the reference stays valid for the whole test, both in
        // the factory and for the caller. Each run builds a new sequence, but all runs of one kind
        // count in the same slot.
        int& n = counts[static_cast<size_t>(kind)];
        flow->SetSequenceFactory(kind, [&n] {
            auto s = std::make_shared<GameSequence>();
            s->AppendElement(std::make_shared<CountElement>(n));
            return s;
        });
        return n;
    }
    GameFlowService* flow = nullptr;
    int counts[static_cast<size_t>(FlowSequence::Count)] = {};
};

TEST_F(GameFlowServiceTest, EverySetStateRaisesNewThenOld) {
    std::vector<std::pair<GameState, GameState>> seen;
    flow->OnStateChanged.Add([&](GameState n, GameState o) { seen.emplace_back(n, o); });
    flow->SetState(GameState::Prepare);
    // Setting the state already held still raises the event, with both values equal; listeners
    // cannot take the event as proof of a change.
    flow->SetState(GameState::Prepare);
    flow->StartBattle();
    using P = std::pair<GameState, GameState>;
    // The first pair shows that the service begins in Preload, and the last that StartBattle leads
    // to Gameplay.
    EXPECT_EQ(seen, (std::vector<P>{P{GameState::Prepare, GameState::Preload},
                                    P{GameState::Prepare, GameState::Prepare},
                                    P{GameState::Gameplay, GameState::Prepare}}));
    EXPECT_EQ(flow->State, GameState::Gameplay);
}

TEST_F(GameFlowServiceTest, StartGameRunsOnlyFromTheLobbyOrAtBoot) {
    int& starts = Count(FlowSequence::StartGame);
    const std::pair<GameState, bool> cases[] = {
        {GameState::Preload, true},       {GameState::Lobby, true}, {GameState::Prepare, false},
        {GameState::Gameplay, false},     {GameState::Won, false},  {GameState::Lost, false},
        {GameState::WaveComplete, false},
    };
    for (auto [state, runs] : cases) {
        // The counter is shared by all passes of the loop, so it has to go back to 0 for each
        // state.
        starts = 0;
        flow->SetState(state);
        flow->StartGame();
        EXPECT_EQ(starts, runs ? 1 : 0) << static_cast<int>(state);
    }
}

TEST_F(GameFlowServiceTest, ASecondStartWhileTheFirstIsRunningIsIgnored) {
    int starts = 0;
    std::shared_ptr<GateElement> gate;
    // Each call of the factory replaces the gate, so the variable points at the element of the
    // latest sequence and the test can release exactly that one.
    flow->SetSequenceFactory(FlowSequence::StartGame, [&] {
        auto s = std::make_shared<GameSequence>();
        gate = std::make_shared<GateElement>(starts);
        s->AppendElement(gate);
        return s;
    });
    flow->SetState(GameState::Lobby);
    flow->StartGame();
    // The state is still Lobby here, which alone would allow a start; the call is refused because
    // the first sequence has not finished.
    flow->StartGame();
    EXPECT_EQ(starts, 1);
    // Completing the gate ends the first run before this call returns, so the next StartGame is
    // accepted without a frame in between.
    gate->gate.TrySetResult();
    flow->StartGame();
    EXPECT_EQ(starts, 2) << "once the first start is over, the lobby may start again";
    gate->gate.TrySetResult();  // a sequence left waiting would hold itself for good
}

TEST_F(GameFlowServiceTest, LevelEndCommandsDoNothingOnceWonOrLost) {
    int& waves = Count(FlowSequence::WaveComplete);
    int& wins = Count(FlowSequence::WinGame);
    int& losses = Count(FlowSequence::LoseGame);
    for (GameState ended : {GameState::Won, GameState::Lost}) {
        flow->SetState(ended);
        flow->WaveComplete();
        flow->WinGame();
        flow->LoseGame();
    }
    EXPECT_EQ(waves + wins + losses, 0);
    // Refused commands must leave the flag alone as well, not just skip their sequences.
    EXPECT_FALSE(flow->HasAnyLevelEnded);

    flow->SetState(GameState::Gameplay);
    // Completing a wave does not end the level, so the win that follows is still accepted.
    flow->WaveComplete();
    flow->WinGame();
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(flow->HasAnyLevelEnded);
    // Puts the flow back into a running level, so that the loss is judged on its own and not on
    // what the win left behind.
    flow->SetState(GameState::Gameplay);
    flow->LoseGame();
    EXPECT_EQ(losses, 1);
}

TEST_F(GameFlowServiceTest, LoseSetsTheEndedFlagBeforeItsSequenceRuns) {
    bool seenInside = false;
    flow->SetSequenceFactory(FlowSequence::LoseGame, [&] {
        // The factory is called before there is a sequence to run, so a flag that is true here was
        // set ahead of all the sequence's elements.
        seenInside = flow->HasAnyLevelEnded;
        return std::make_shared<GameSequence>();
    });
    flow->SetState(GameState::Gameplay);
    flow->LoseGame();
    EXPECT_TRUE(seenInside);
}

TEST_F(GameFlowServiceTest, PreloadWithoutABootSequenceSaysSo) {
    // With no factory set, the command logs a warning and returns. Once one is plugged in, the
    // same command works, so the failed attempt does not block later ones.
    flow->PreloadGame();
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "PreloadGame: there is no sequence to run yet."));
    int& boots = Count(FlowSequence::Preload);
    flow->PreloadGame();
    EXPECT_EQ(boots, 1);
}

TEST_F(GameFlowServiceTest, PauseWritesTheEngineTimeScale) {
    flow->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(flow->IsPaused);
    flow->UnpauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(flow->IsPaused);
}

TEST_F(GameFlowServiceTest, ASaveWithoutTheFirstSessionFlagIsTheFirstSession) {
    LoadSave();
    EXPECT_TRUE(flow->IsFirstSession);
    // True from the first load on, even while IsFirstSession is true, so this call cannot be used
    // to tell the first session from later ones.
    EXPECT_TRUE(flow->FirstSessionAlreadyHappened());
    EXPECT_FALSE(flow->HasAnyLevelEnded);
    flow->HasAnyLevelEnded = true;
    WriteSave();

    // Creating the services anew drops the values in memory; the flags checked below have to come
    // from the file just written.
    Service::Create();
    Add<SaveService>();
    Add<SequenceService>();
    auto& again = Add<GameFlowService>();
    LoadSave();
    EXPECT_FALSE(again.IsFirstSession);
    EXPECT_TRUE(again.FirstSessionAlreadyHappened());
    EXPECT_TRUE(again.HasAnyLevelEnded);
}

}  // namespace
