#pragma once
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"
#include "game/battle/BotAIConfig.h"
#include "game/battle/DecisionsChain.h"

namespace game::idle {

// Runs a bot's queued decisions during the battle phase, one pass per frame at most. Nothing in
// the game makes one.
class BotBrain {
public:
    explicit BotBrain(std::shared_ptr<BotAIConfig> config);
    ~BotBrain();
    BotBrain(const BotBrain&) = delete;
    BotBrain& operator=(const BotBrain&) = delete;

    // Ends the loop after its current pass, cancels the running decision and empties the queue.
    void Stop();
    // Runs the loop again; a loop that has not ended yet simply goes on.
    void Resume();

    DecisionsChain& Chain() { return *_decisionsChain; }
    bool IsRunning() const { return _isRunning; }
    // The loops alive now: one while running, none after a stop has taken effect.
    int RunningLoops() const { return _runningLoops; }

private:
    engine::Task<> Run();

    bool _isRunning = false;
    std::shared_ptr<BotAIConfig> _config;
    std::shared_ptr<DecisionsChain> _decisionsChain;
    engine::CancellationTokenSource _decisionChainTokenSource;
    // Cancelled when the brain goes, so its loop never wakes on a dead brain.
    engine::CancellationTokenSource _lifetime;
    int _runningLoops = 0;
};

}  // namespace game::idle
