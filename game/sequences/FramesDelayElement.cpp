/*
 * Hands back the scheduler's delay task for the stored frame count.
 */
#include "game/sequences/FramesDelayElement.h"

#include "engine/task/Scheduler.h"

namespace game {

engine::Task<> FramesDelayElement::Execute() { return engine::DelayFrame(_framesAmount); }

}  // namespace game
