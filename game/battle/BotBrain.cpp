#include "game/battle/BotBrain.h"

#include "engine/task/Scheduler.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"

namespace game::idle {
namespace {

bool InGameplay() {
    auto* flow = Service::TryGet<GameFlowService>();
    return flow && flow->State == GameState::Gameplay;
}

}  // namespace

BotBrain::BotBrain(std::shared_ptr<BotAIConfig> config)
    : _config(std::move(config)), _decisionsChain(std::make_shared<DecisionsChain>(*this)) {
    engine::Forget(Run());
}

BotBrain::~BotBrain() {
    _isRunning = false;
    _decisionChainTokenSource.Cancel();
    _lifetime.Cancel();
}

void BotBrain::Stop() {
    _isRunning = false;
    _decisionChainTokenSource.Cancel();
    _decisionsChain->Clear();
}

void BotBrain::Resume() {
    _isRunning = true;
    if (_runningLoops == 0) engine::Forget(Run());
}

engine::Task<> BotBrain::Run() {
    const engine::CancellationToken life = _lifetime.Token();
    _isRunning = true;
    ++_runningLoops;
    while (_isRunning) {
        _decisionChainTokenSource = engine::CancellationTokenSource();
        if (InGameplay()) {
            std::shared_ptr<DecisionsChain> chain = _decisionsChain;
            auto pass = chain->Execute(_decisionChainTokenSource.Token());
            try {
                co_await pass;
            } catch (const engine::OperationCanceledException&) {
            }
            if (life.IsCancellationRequested()) co_return;
        }
        // Every pass waits for the next frame, so a brain outside the battle or with nothing to
        // do never holds the frame.
        auto frame = engine::NextFrame(life);
        try {
            co_await frame;
        } catch (const engine::OperationCanceledException&) {
            // The brain went (its members are gone) or the application is ending.
            if (!life.IsCancellationRequested()) --_runningLoops;
            co_return;
        }
        if (life.IsCancellationRequested()) co_return;
    }
    --_runningLoops;
}

}  // namespace game::idle
