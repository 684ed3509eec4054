#pragma once
#include "engine/task/Task.h"

namespace game {

// One element of a sequence step. Execute starts the element's work and answers a task that
// completes when the work is done (often at once).
class ISequenceElement {
public:
    virtual ~ISequenceElement() = default;
    virtual engine::Task<> Execute() = 0;
};

}  // namespace game
