#pragma once
// A needle sweeping to and fro over multiplier sectors on the results window.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace game {

struct RouletteSector {
    float angleRange = 20.0f;  // degrees
    float multiplier = 1.0f;
};

class MultiplierRoulette : public engine::Component {
public:
    static constexpr float Epsilon = 1e-6f;

    engine::Ref<engine::Transform> rotationRoot;
    engine::Ref<engine::GameObject> multiplier;
    engine::Ease rotateEase = engine::Ease::Linear;
    engine::LoopType rotateLoop = engine::LoopType::Yoyo;
    float speed = 0.75f;  // sweeps per second
    float totalAngleRange = 45.0f;
    std::vector<RouletteSector> sectors;
    float currentRotationValueNormalized = 0.0f;

    void StartRotating();
    void KillAnimation();
    void UpdateRotation(float v);
    // The multiplier of the first sector holding v; throws std::logic_error when none does.
    float GetMultiplier() const;
    float LastMultiplier() const { return _lastMultiplier; }
    // Stretches the last sector so the sectors cover the whole sweep.
    void SetLastPerfectly();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween tween;
    float _lastMultiplier = 1.0f;
};

}  // namespace game
