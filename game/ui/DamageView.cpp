/*
 * Shows a damage number that flies up from its receiver, adds up further hits and then gives
 * itself back. Awake builds the tweens once and leaves them paused; OnSpawn stops them, Setup
 * places the view, and ShowDamage then starts or extends the animation. Which tween is playing
 * serves as the view's state: flying, hiding or idle. The end of the flight starts the hide tween,
 * whose callback calls Despawn.
 */
#include "game/ui/DamageView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/Service.h"
#include "game/ui/UIService.h"

namespace game {
void DamageView::Awake() {
    // Both roots fall back to the view itself, so a template that wires less still animates.
    engine::Transform* punch = punchRoot ? punchRoot.get() : &transform();
    engine::Transform* moving = movingRoot ? movingRoot.get() : &transform();
    // Written back so that ShowDamage can use movingRoot without a null check.
    punchRoot = punch;
    movingRoot = moving;
    // Taken before Setup first puts the view under a receiver.
    _authoredScale = transform().localScale();

    // Only x is read, so the punch treats the root's scale as uniform.
    originalScale = punch->localScale().x;
    const glm::vec3 from(originalScale);
    // The value is a relative gain: 0.2 on a scale of 1 peaks at 1.2. Two yoyo loops of half the
    // duration each go up and back, ending at the original scale.
    const glm::vec3 to((1.0f + punchAnimationParams.value) * originalScale);
    punchTween = engine::Tweens::To([from] { return from; },
                                    [punch](glm::vec3 v) { punch->SetLocalScale(v); }, to,
                                    punchAnimationParams.duration * 0.5f)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetEase(punchAnimationParams.ease)
                     .SetTarget(*punch);

    hideTween = engine::Tweens::Sequence().AppendCallback([this] { Despawn(); });
    // The same ending after a wait, used when a hit arrives while the view is about to hide.
    hideTweenDelayed =
        engine::Tweens::Sequence().AppendInterval(hideTweenDelay).AppendCallback([this] {
            Despawn();
        });

    originalMovingRootPosition = moving->localPosition();

    // Runs in order: a random tilt, full opacity, the pop-in, then the flight with the text
    // shrinking beside it. Without a text only the move and the closing callback remain.
    flyTween = engine::Tweens::Sequence();
    if (engine::Text* text = numberText.get()) {
        engine::Transform* t = &text->transform();
        flyTween
            .AppendCallback([t] {
                t->SetLocalEulerAngles(
                    {0.0f, 0.0f, static_cast<float>(engine::Random::Range(-30, 30))});
            })
            .AppendCallback([this] { SetTextAlpha(1.0f); })
            .Append(engine::Tweens::To([] { return glm::vec3(0.0f); },
                                       [t](glm::vec3 v) { t->SetLocalScale(v); },
                                       glm::vec3(kPopInScale), flyPunchScaleDuration)
                        .SetEase(flyPunchScaleCurve)
                        .SetTarget(*t));
    }
    // Captured by value, so every restart flies from the authored position and not from where the
    // last flight ended.
    const glm::vec3 start = originalMovingRootPosition;
    flyTween.Append(engine::Tweens::To([start] { return start; },
                                       [moving](glm::vec3 v) { moving->SetLocalPosition(v); },
                                       start + glm::vec3(0.0f, 1.0f, 0.0f) * flyDistance, flyTime)
                        .SetEase(flyMoveCurve)
                        .SetTarget(*moving));
    if (engine::Text* text = numberText.get()) {
        engine::Transform* t = &text->transform();
        // Joined to the move, so the text settles from the pop-in scale to 1 over the same
        // flyTime.
        flyTween.Join(engine::Tweens::To([] { return glm::vec3(kPopInScale); },
                                         [t](glm::vec3 v) { t->SetLocalScale(v); }, glm::vec3(1.0f),
                                         flyTime)
                          .SetTarget(*t));
    }
    flyTween.AppendCallback([this] { PlayHideTween(); });

    // Built once and restarted for every use of the pooled view; they die with it.
    const auto keep = [this](const auto& tween) {
        tween.SetTarget(*this).SetAutoKill(false);
        tween.Pause();
    };
    keep(flyTween);
    keep(hideTween);
    keep(hideTweenDelayed);
    // Set up apart from the others because the punch keeps its own root as target, where keep
    // would replace it with the view.
    punchTween.SetAutoKill(false);
    punchTween.Pause();
}

// With all four tweens stopped, the first ShowDamage takes the branch for a fresh number instead
// of adding to the previous use's total.
void DamageView::OnSpawn() {
    flyTween.Pause();
    hideTween.Pause();
    hideTweenDelayed.Pause();
    punchTween.Pause();
}

void DamageView::Setup(engine::Transform& receiver) {
    _damageReceiver = &receiver;
    transform().SetParent(&receiver, false);
    // A pooled view comes back with whatever scale its last parent left on it; each use starts
    // from the size it was built at, or the numbers would grow (or shrink) from one hit to the
    // next.
    transform().SetLocalScale(_authoredScale);
    // Scatters the numbers over a square around the receiver, up to randomPos each way, so that
    // they overlap less.
    transform().SetLocalPosition({engine::Random::Range(-randomPos, randomPos),
                                  engine::Random::Range(-randomPos, randomPos), 0.0f});
}

void DamageView::ShowDamage(int damage) {
    // A zero hit neither opens a number nor prolongs one.
    if (damage == 0) return;
    // Stacked hits stop at the ends of the integer range rather than wrapping round.
    const auto add = [this, damage] {
        // Summed in 64 bits first: 2147483640 plus 10 would overflow an int, but here it is
        // clamped to 2147483647.
        const int64_t sum = static_cast<int64_t>(currentDamage) + damage;
        currentDamage = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    };
    // Still flying: 30 followed by 12 shows 42 and punches, while the flight carries on without
    // restarting.
    if (flyTween.IsPlaying()) {
        add();
        UpdateText();
        punchTween.Restart();
    } else if (hideTween.IsPlaying() || hideTweenDelayed.IsPlaying()) {
        SetTextAlpha(1.0f);
        add();
        UpdateText();
        hideTween.Pause();
        // Each further hit starts the full delay again, so the number stays until the hits stop
        // for that long.
        hideTweenDelayed.Restart();
        punchTween.Restart();
    } else {
        movingRoot->SetLocalScale(glm::vec3(1.0f));
        flyTween.Restart();
        // Assigned, not added, so the total of an earlier use doesn't carry over.
        currentDamage = damage;
        UpdateText();
    }
}

// Reached from both hide tweens. The window service takes the view back if it is still registered.
void DamageView::Despawn() {
    if (UIService* ui = Service::TryGet<UIService>()) {
        ui->HideDamage(*this);
        return;
    }
    // No window service any more: nothing will take the view back.
    engine::Destroy(&gameObject());
}

void DamageView::PlayHideTween() { hideTween.Restart(); }

void DamageView::UpdateText() {
    if (engine::Text* text = numberText.get()) text->SetText(fmt::format("{0}", currentDamage));
}

// Changes only the alpha and keeps the text's own colour.
void DamageView::SetTextAlpha(float alpha) {
    engine::Text* text = numberText.get();
    if (!text) return;
    engine::Color c = text->color();
    c.a = alpha;
    text->SetColor(c);
}

}  // namespace game
