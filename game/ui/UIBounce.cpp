/*
 * Runs a vertical hop as a small hand-made physics step: a launch sets an upward speed, each frame
 * moves the height and lets gravity eat the speed, and the result is drawn as an offset from the
 * resting position taken in Start.
 */
#include "game/ui/UIBounce.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void UIBounce::Start() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rectTransform) {
        engine::Debug::LogError("UIBounce requires a RectTransform component!");
        return;
    }
    originalPosition = {rectTransform->anchoredPosition(), 0.0f};
    if (autoStart) StartBounce();
}

void UIBounce::StartBounce() {
    if (!rectTransform) return;
    currentHeight = 0.0f;
    isActive = true;
    // Gravity is scaled by bounceSpeed in Update too, so the factor cancels and the peak stays
    // near bounceHeight: the defaults give sqrt(1960), about 44.3, against a pull of 19.6, which
    // tops out near 50.
    currentVelocity = std::sqrt(2.0f * gravity * bounceHeight * bounceSpeed);
}

void UIBounce::StopBounce() {
    isActive = false;
    if (rectTransform) rectTransform->SetAnchoredPosition(glm::vec2(originalPosition));
}

void UIBounce::SetBounceParameters(float height, float speed, float damping) {
    bounceHeight = height;
    bounceSpeed = speed;
    bounceDamping = damping;
}

void UIBounce::Update() {
    if (!isActive || !rectTransform) return;
    const float dt = engine::Time::deltaTime;
    currentHeight += currentVelocity * dt;
    currentVelocity -= gravity * bounceSpeed * dt;
    if (currentHeight <= 0.0f) {
        currentHeight = 0.0f;
        // Damping acts on speed, so height falls by its square: 0.8 turns a peak of 50 into about
        // 32.
        currentVelocity = -currentVelocity * bounceDamping;
        if (std::abs(currentVelocity) < 0.1f) StartBounce();
    }
    rectTransform->SetAnchoredPosition(glm::vec2(originalPosition) +
                                       glm::vec2(0.0f, 1.0f) * currentHeight);
}

}  // namespace game
