#include "game/flow/SequenceElementsContainer.h"

#include <exception>

#include "engine/task/WhenAll.h"

namespace game {

void SequenceElementsContainer::Add(std::shared_ptr<ISequenceElement> element) { _elements.push_back(std::move(element)); }

engine::Task<> SequenceElementsContainer::Run() {
    std::vector<engine::Task<>> tasks;
    tasks.reserve(_elements.size());
    for (const auto& element : _elements) {
        if (!element) continue;
        try {
            tasks.push_back(element->Execute());
        } catch (...) {
            tasks.push_back(engine::FromException(std::current_exception()));
        }
    }
    return engine::WhenAll(tasks);
}

}  // namespace game
