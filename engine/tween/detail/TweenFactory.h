#pragma once
// Creating tweens: a plugin (see TweenerCore.h) wrapped in a tween, registered with the running
// application's tween manager. For the shortcut files of the tween module.
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/task/BlockRecycler.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenerCore.h"

namespace engine::detail {

template <typename Plugin>
Tween MakeTweener(Plugin plugin, float duration, const Object* target) {
    // Bounces, flashes and fades start a tween every few frames: their memory is recycled once
    // the manager and every handle have let go of a finished one.
    auto core = std::allocate_shared<TweenerCore<Plugin>>(RecyclingAllocator<TweenerCore<Plugin>>{},
                                                          std::move(plugin));
    core->duration = duration > 0.0f ? duration : 0.0f;
    if (target) core->BindTarget(*target);
    Tween handle{std::weak_ptr<TweenCore>(core)};
    TweenManager::Current().Add(std::move(core));
    return handle;
}

}  // namespace engine::detail
