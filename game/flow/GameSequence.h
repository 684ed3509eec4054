#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "game/flow/SequenceElementsContainer.h"

namespace game {

// A scripted transition: ordered steps, each a set of elements run together. A concrete sequence
// builds all its steps in its constructor. Sequences are owned through shared_ptr: a running
// sequence keeps itself alive until its last step is done.
class GameSequence : public std::enable_shared_from_this<GameSequence> {
public:
    virtual ~GameSequence() = default;

    // Raised once, after the last step has completed.
    engine::Event<> Finished;

    // Opens a new step holding element.
    void AppendElement(std::shared_ptr<ISequenceElement> element);
    // Adds element to the last step (opening the first step when there is none).
    void JoinElement(std::shared_ptr<ISequenceElement> element);

    // Walks the steps and returns at the first real wait (or at the end). Completion shows only
    // through Finished; a failing step ends the run with the failure in the error log.
    void Run();

    // Whether a Run has started and not yet ended (finished or failed).
    bool IsRunning() const { return _running; }
    const std::vector<SequenceElementsContainer>& Containers() const { return _containers; }

private:
    static engine::Task<> RunSteps(std::shared_ptr<GameSequence> self);

    std::vector<SequenceElementsContainer> _containers;
    bool _running = false;
};

}  // namespace game
