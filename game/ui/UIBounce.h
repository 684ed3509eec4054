#pragma once
// Bounces a UI element up from where it rests, each hop lower than the last, and starts again at
// full height once the hops have died down (the upgrade arrow of the heroes' stat sheets).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIBounce : public engine::Component {
public:
    float bounceHeight = 50.0f;
    float bounceSpeed = 2.0f;
    float gravity = 9.8f;
    float bounceDamping = 0.8f;
    bool autoStart = true;

    void StartBounce();
    void StopBounce();
    void SetBounceParameters(float height, float speed, float damping);

    bool IsActive() const { return isActive; }
    float CurrentVelocity() const { return currentVelocity; }
    float CurrentHeight() const { return currentHeight; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec3 originalPosition{0.0f};
    float currentVelocity = 0.0f;
    float currentHeight = 0.0f;
    bool isActive = false;
};

}  // namespace game
