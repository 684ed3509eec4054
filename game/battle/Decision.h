#pragma once
// One step a bot takes, and a step with the weight it is drawn by. No kind of step exists yet.
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"
#include "game/core/tools/IWeightedElement.h"

namespace game::idle {

class BotBrain;

class Decision {
public:
    virtual ~Decision() = default;
    // Waits that see a cancelled token end the step; the brain may be gone after one.
    virtual engine::Task<> Execute(BotBrain& botBrain,
                                   engine::CancellationToken cancellationToken) = 0;
};

template <typename T>
class DecisionData : public IWeightedElement {
public:
    std::shared_ptr<T> Decision;

    float Weight() const override { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

private:
    float _weight = 0.0f;
};

}  // namespace game::idle
