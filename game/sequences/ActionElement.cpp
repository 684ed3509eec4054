/*
 * Runs the plain callback if there is one, otherwise hands back the asynchronous callback's own
 * task; with neither set it completes at once.
 */
#include "game/sequences/ActionElement.h"

namespace game {

engine::Task<> ActionElement<void>::Execute() {
    if (_action) {
        _action();
        return engine::CompletedTask();
    }
    if (_asyncAction) return _asyncAction();
    return engine::CompletedTask();
}

}  // namespace game
