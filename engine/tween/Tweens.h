#pragma once
// The tween module's entry points: generic value tweens, sequences, and kill/complete by target.
// The shortcuts for engine objects are in TransformTweens.h, UiTweens.h and SpriteTweens.h.
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/ValueTweens.h"

namespace engine {

namespace detail {
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T start, T end,
                     float duration, const Object* target);
}

namespace Tweens {

// Tweens whatever the getter reads and the setter writes, from its value when the tween starts to
// `endValue`. T: float, int, glm::vec2, glm::vec3 or glm::vec4 (colours). Bind it to an object with
// SetTarget when the getter or setter reaches into one.
template <typename T, typename Getter, typename Setter>
requires detail::kTweenable<T> Tween To(Getter&& getter, Setter&& setter, T endValue,
                                        float duration) {
    return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                     std::function<void(T)>(std::forward<Setter>(setter)), T{},
                                     endValue, duration, nullptr);
}

// A value of its own, from `from` to `to`, handed to onUpdate every frame.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
Tween Int(int from, int to, float duration, std::function<void(int)> onUpdate);

// A new, empty sequence (it plays once it has something, from the next tween run on).
engine::Sequence Sequence();

// Kills the tweens bound to `target` (see SetTarget; every shortcut binds its object); with
// complete, each first jumps to its end. Answers how many.
int Kill(const Object& target, bool complete = false);
// Completes the tweens bound to `target`; answers how many.
int Complete(const Object& target);

// Top-level tweens alive in the running application.
int TotalActiveTweens();

}  // namespace Tweens

inline int DOKill(const Object& target, bool complete = false) {
    return Tweens::Kill(target, complete);
}
inline int DOComplete(const Object& target) { return Tweens::Complete(target); }

}  // namespace engine
