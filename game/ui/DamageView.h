#pragma once
// A floating damage number over whatever took the hit: it pops in, rises and goes back to its
// pool. More damage while it is up adds to the number and punches it instead of making another.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/pools/IPoolable.h"
#include "game/core/tools/TweenSettings.h"

namespace game {

class DamageView : public engine::Component, public IPoolable {
public:
    // The text pops in to this scale before it settles at 1 while it rises.
    static constexpr float kPopInScale = 1.25f;

    // Wiring and authored values, as the template sets them up.
    engine::Ref<engine::Transform> movingRoot;
    float fadeTime = 0.3f;
    float endSize = 0.9f;
    float flyTime = 0.5f;
    float flyDistance = 0.8f;  // along the local up axis
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Transform> punchRoot;
    float hideTweenDelay = 0.4f;
    float flyPunchScaleDuration = 0.1f;
    engine::AnimationCurve flyPunchScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve flyMoveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    TweenSettings<float> punchAnimationParams = [] {
        TweenSettings<float> s;
        s.duration = 0.2f;
        s.ease = engine::Ease::OutQuad;
        s.value = 0.15f;
        return s;
    }();
    float randomPos = 0.1f;

    // Sits the view on the receiver, a little off its origin.
    void Setup(engine::Transform& receiver);
    void ShowDamage(int damage);
    void Despawn();

    engine::Transform* DamageReceiver() const { return _damageReceiver.get(); }
    int CurrentDamage() const { return currentDamage; }

    void OnSpawn() override;
    void OnDespawn() override {}

protected:
    void Awake() override;

private:
    void PlayHideTween();
    void UpdateText();
    void SetTextAlpha(float alpha);

    engine::Sequence flyTween;
    engine::Sequence hideTween;
    engine::Sequence hideTweenDelayed;
    engine::Tween punchTween;
    float originalScale = 1.0f;
    int currentDamage = 0;
    glm::vec3 originalMovingRootPosition{0.0f};
    glm::vec3 _authoredScale{1.0f};
    engine::Ref<engine::Transform> _damageReceiver;
};

}  // namespace game
