#include "game/flow/GameSequence.h"

#include "engine/core/Log.h"

namespace game {

void GameSequence::AppendElement(std::shared_ptr<ISequenceElement> element) {
    _containers.emplace_back();
    _containers.back().Add(std::move(element));
}

void GameSequence::JoinElement(std::shared_ptr<ISequenceElement> element) {
    if (_containers.empty()) _containers.emplace_back();
    _containers.back().Add(std::move(element));
}

void GameSequence::Run() {
    // The run holds the sequence; one that nobody shares could die under a waiting step.
    std::shared_ptr<GameSequence> self = weak_from_this().lock();
    if (!self) {
        engine::Debug::LogError("A sequence must be made with std::make_shared to run.");
        return;
    }
    engine::Forget(RunSteps(std::move(self)));
}

engine::Task<> GameSequence::RunSteps(std::shared_ptr<GameSequence> self) {
    self->_running = true;
    struct Clear {
        GameSequence* s;
        ~Clear() { s->_running = false; }
    } clear{self.get()};
    // Indexing: the step list does not change while the sequence runs.
    for (size_t i = 0; i < self->_containers.size(); ++i) co_await self->_containers[i].Run();
    self->_running = false;
    self->Finished.Invoke();
}

}  // namespace game
