/*
 * Runs one icon's whole life as a single tween sequence: wait hidden, appear and spring up, pause,
 * fly, pay out, destroy itself. Play builds the sequence, and its completion callback is the one
 * place where the payout happens. Replaying and destroying both force that callback by killing the
 * sequence with completion. The flight counter tells the callback whether it still belongs to the
 * current flight and may remove the icon.
 */
#include "game/ui/FlyingCurrencyObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kSpringTime = 0.15f;

}  // namespace

float FlyingCurrencyObject::FlightDuration(glm::vec2 pushStart, glm::vec2 target) const {
    // A zero-sized screen or a speed that is not positive would give an endless or undefined
    // flight: the icon then arrives at once.
    const float width = static_cast<float>(std::max(engine::Screen::width, 1));
    const float height = static_cast<float>(std::max(engine::Screen::height, 1));
    const float dx = (pushStart.x - target.x) / width;
    const float dy = (pushStart.y - target.y) / height;
    const float duration = std::sqrt(dx * dx + dy * dy) / flySpeed;
    return flySpeed > 0.0f && std::isfinite(duration) ? duration : 0.0f;
}

void FlyingCurrencyObject::Play(glm::vec2 startPosition, glm::vec2 targetPosition, float delay,
                                std::function<void()> onComplete, float delayBeforeFly) {
    // A second play replaces the first: the first one's payout still happens, but the icon stays
    // for the new flight.
    const unsigned playId = ++_flights;
    // Completing the old sequence runs its callback right here. The counter has to be raised
    // first, so that the callback sees a newer flight and leaves the icon alive.
    s.Kill(true);

    engine::Transform* t = &transform();
    t->SetLocalScale(glm::vec3(0.0f));
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float xDeviation = engine::Random::Range(-xDeviationAmount, xDeviationAmount);
    t->SetPosition({startPosition.x, startPosition.y, 0.0f});

    const glm::vec2 pushStart = startPosition + glm::vec2(0.0f, pushAmount);
    const float duration = FlightDuration(pushStart, targetPosition);

    // The flight holds copies, so changing the fields later doesn't bend a path already under way.
    const engine::AnimationCurve xCurve = xTrajectory;
    const engine::AnimationCurve yCurve = yTrajectory;
    const glm::vec2 delta = targetPosition - pushStart;
    engine::Tween flight =
        engine::Tweens::Float(
            0.0f, 1.0f, duration,
            [t, pushStart, delta, xDeviation, xCurve, yCurve](float v) {
                // The deviation scales how far x strays from a straight run. With v at 0.5 and the
                // curve at 0.75, a deviation of 1 gives 0.75, 0 gives 0.5 and -1 gives 0.25. Both
                // curves should end at 1, or the icon misses its target.
                const float x = pushStart.x + (v + (xCurve.Evaluate(v) - v) * xDeviation) * delta.x;
                const float y = pushStart.y + yCurve.Evaluate(v) * delta.y;
                t->SetPosition({x, y, 0.0f});
            })
            .SetEase(speedCurve)
            .SetTarget(*t);

    // Stays hidden through the start delay; the sequence's first callback shows it.
    gameObject().SetActive(false);
    const glm::vec3 endRotation =
        t->eulerAngles() +
        glm::vec3(0.0f, 0.0f,
                  engine::Random::Range(-maxAnimationRotationAngle, maxAnimationRotationAngle));

    // Moves y alone, up to the point where the flight begins, so the flight takes over without a
    // jump.
    engine::Tween springY = engine::Tweens::To([t] { return t->position().y; },
                                               [t](float y) {
                                                   glm::vec3 p = t->position();
                                                   p.y = y;
                                                   t->SetPosition(p);
                                               },
                                               pushStart.y, kSpringTime)
                                .SetEase(engine::Ease::OutBack)
                                .SetTarget(*t);

    engine::Ref<engine::GameObject> self(&gameObject());
    // Join runs a tween beside the one appended before it. A delay of 0.1, the 0.15 spring, a
    // pause of 0.2 and a flight of 0.5 bring the icon in after 0.95 seconds.
    s = engine::Tweens::Sequence();
    s.AppendCallback([self] {
         if (auto* go = self.get()) go->SetActive(true);
     })
        .Append(engine::DOScale(*t, 1.0f, kSpringTime).SetEase(engine::Ease::OutBack))
        .Join(springY)
        .AppendInterval(delayBeforeFly)
        .Append(flight)
        .Join(engine::DOScale(*t, finalScale, duration).SetEase(scaleEase))
        .Join(engine::DORotate(*t, endRotation, duration, engine::RotateMode::FastBeyond360))
        .SetDelay(delay)
        .OnComplete([this, self, playId, onComplete = std::move(onComplete)] {
            // The payout comes before the checks, so it happens even for a replaced flight or an
            // icon that is gone.
            if (onComplete) onComplete();
            // The payout may have destroyed the icon, so self is tested before any member is read.
            if (!self || playId != _flights) return;
            finishedFlying.Invoke();
            // Listeners may have destroyed it too, and when OnDestroy forced this callback the
            // object is already on its way out.
            if (auto* go = self.get(); go && !go->IsBeingDestroyed()) engine::Destroy(go);
        });
}

void FlyingCurrencyObject::OnDestroy() {
    // Destroyed on the way (its window or target went): finish at once so the payout is not lost.
    if (s.IsActive()) s.Kill(true);
}

}  // namespace game
