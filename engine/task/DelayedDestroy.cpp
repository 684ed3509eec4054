/*
 * Waits out a delay in a coroutine nobody awaits, then destroys the object if it still exists.
 */
#include "engine/task/DelayedDestroy.h"

#include <cmath>

#include "engine/task/Scheduler.h"

namespace engine {
namespace {

Task<> DestroyLater(Ref<GameObject> object, int milliseconds) {
    auto wait = Delay(milliseconds, DelayType::DeltaTime);
    co_await wait;
    if (auto* go = object.get()) Destroy(go);
}

}  // namespace

void Destroy(GameObject* object, float seconds) {
    if (!object) return;
    // Written as a negation so that NaN also takes the immediate path.
    if (!(seconds > 0.0f)) {
        Destroy(object);
        return;
    }
    Forget(DestroyLater(Ref<GameObject>(object), static_cast<int>(std::lround(seconds * 1000.0f))));
}

}  // namespace engine
