#pragma once
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// One step of a sequence: elements started together, in the order added, and awaited together.
class SequenceElementsContainer {
public:
    void Add(std::shared_ptr<ISequenceElement> element);
    // Starts every element, then completes when all of them have; complete on return when every
    // element finished at once. An element that throws while starting counts as a failed element:
    // the rest of the step still starts.
    engine::Task<> Run();

    const std::vector<std::shared_ptr<ISequenceElement>>& Elements() const { return _elements; }

private:
    std::vector<std::shared_ptr<ISequenceElement>> _elements;
};

}  // namespace game
