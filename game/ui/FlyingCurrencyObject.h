#pragma once
// A currency icon that springs up from a screen point and flies along a bent path into its
// counter. Positions are screen points used as world positions, so the icon must sit on a
// screen-space canvas. The completion callback (the payout) always runs once: on arrival, or at
// once when the icon is destroyed before it arrives.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace game {

class FlyingCurrencyObject : public engine::Component {
public:
    // Authored values, as the template sets them up.
    float flySpeed = 1.2f;  // screen widths (horizontally) or heights (vertically) per second
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve xTrajectory = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve yTrajectory = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve scaleEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float finalScale = 1.0f;
    float xDeviationAmount = 1.5f;
    float maxAnimationRotationAngle = 90.0f;
    float pushAmount = 50.0f;

    engine::Event<> finishedFlying;

    void Play(glm::vec2 startPosition, glm::vec2 targetPosition, float delay,
              std::function<void()> onComplete, float delayBeforeFly);

    // The time of the flight proper (after the spring and the pause) between two screen points.
    float FlightDuration(glm::vec2 pushStart, glm::vec2 target) const;
    const engine::Sequence& CurrentSequence() const { return s; }

protected:
    void OnDestroy() override;

private:
    engine::Sequence s;
    unsigned _flights = 0;
};

}  // namespace game
