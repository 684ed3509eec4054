#include "game/flow/SequenceElementsContainer.h"

#include <exception>

#include "engine/task/WhenAll.h"

namespace game {

void SequenceElementsContainer::Add(std::shared_ptr<ISequenceElement> element) {
    _elements.push_back(std::move(element));
}

engine::Task<> SequenceElementsContainer::Run() {
    std::vector<engine::Task<>> tasks;
    tasks.reserve(_elements.size());
    for (const auto& element : _elements) {
        if (!element) continue;
        try {
            engine::Task<> task = element->Execute();
            // An element outlives a failed step (and its sequence) until its own work is done.
            task.OnCompleted([keep = element] {});
            tasks.push_back(std::move(task));
        } catch (...) {
            tasks.push_back(engine::FromException(std::current_exception()));
        }
    }
    return engine::WhenAll(tasks);
}

}  // namespace game
