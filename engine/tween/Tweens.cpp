/*
 * Builds generic value tweens and sequences, and passes kill, complete and count requests to the
 * current TweenManager. Creation registers the new core with the manager, which holds it by shared
 * pointer, while the caller gets a handle holding a weak one. A handle therefore doesn't keep its
 * tween alive.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/task/BlockRecycler.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

namespace detail {
// A non-positive duration is clamped to 0 in MakeTweener: -2 becomes 0, and Render then uses t = 1
// instead of dividing.
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T start, T end,
                     float duration, const Object* target) {
    ValuePlugin<T> plugin{std::move(getter), std::move(setter), start, end};
    return MakeTweener(std::move(plugin), duration, target);
}
// The template body is visible only here, so Tweens::To links only for types instantiated below;
// keep this list matching kTweenable.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float,
                                     float, float, const Object*);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, int, float,
                                   const Object*);
template Tween MakeValueTween<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                         glm::vec2, glm::vec2, float, const Object*);
template Tween MakeValueTween<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                         glm::vec3, glm::vec3, float, const Object*);
template Tween MakeValueTween<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                         glm::vec4, glm::vec4, float, const Object*);
}  // namespace detail

namespace Tweens {

// With a null getter, Setup leaves `start` at `from`; with a null target, Kill by target can't
// find this tween.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return detail::MakeValueTween<float>(nullptr, std::move(onUpdate), from, to, duration, nullptr);
}

Tween Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    return detail::MakeValueTween<int>(nullptr, std::move(onUpdate), from, to, duration, nullptr);
}

engine::Sequence Sequence() {
    auto core = std::allocate_shared<detail::SequenceCore>(
        detail::RecyclingAllocator<detail::SequenceCore>{});
    // Taken before the move below, which leaves `core` null.
    engine::Sequence handle{std::weak_ptr<detail::TweenCore>(core)};
    TweenManager::Current().Add(std::move(core));
    return handle;
}

// Tweens are matched by the object's address, not its value.
int Kill(const Object& target, bool complete) {
    return TweenManager::Current().Kill(&target, complete);
}
int Complete(const Object& target) { return TweenManager::Current().Complete(&target); }
int TotalActiveTweens() { return static_cast<int>(TweenManager::Current().activeCount()); }

}  // namespace Tweens
}  // namespace engine
