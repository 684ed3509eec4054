#pragma once
// The two events through which the narrative service drives its view.
#include <memory>

#include "engine/core/Event.h"

namespace game {

class INarrativeStep;

class NarrativeEvents {
public:
    // Show (true) or hide (false) the dialog overlay.
    static inline engine::Event<bool> OnNarrativeView;
    // Play this step.
    static inline engine::Event<std::shared_ptr<INarrativeStep>> OnStep;
};

}  // namespace game
