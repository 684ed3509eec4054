#include "game/sequences/SecondsDelayElement.h"

#include "engine/task/Scheduler.h"

namespace game {

engine::Task<> SecondsDelayElement::Execute() {
    // Whole milliseconds, truncated toward zero.
    return engine::Delay(static_cast<int>(_seconds * 1000.0f), engine::DelayType::DeltaTime);
}

}  // namespace game
