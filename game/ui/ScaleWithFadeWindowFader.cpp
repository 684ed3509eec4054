/*
 * Opens and closes a window by tweening its scale and its canvas group's alpha side by side. Awake
 * caches the design scale and secures the group, so it has to run before either fade.
 */
#include "game/ui/ScaleWithFadeWindowFader.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void ScaleWithFadeWindowFader::Awake() {
    _cachedScale = transform().localScale();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    // The group sits on the window's own object, so switching that object off or on switches the
    // whole window.
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
}

void ScaleWithFadeWindowFader::FadeIn(std::function<void()> onFinished) {
    // Switched off and on again, so the window's components see a disable and an enable.
    gameObject().SetActive(false);
    engine::DOKill(transform());
    transform().SetLocalScale(glm::vec3(scale));
    // This tween reports the end of the opening, not the alpha fade, which with the default times
    // is over after half as long.
    engine::DOScale(transform(), _cachedScale, time)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(appearDelay)
        .OnComplete([onFinished] {
            if (onFinished) onFinished();
        });
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    group->gameObject().SetActive(true);
    group->SetAlpha(0.0f);
    engine::DOKill(*group);
    engine::DOFade(*group, 1.0f, fadeInTime).SetDelay(appearDelay);
}

void ScaleWithFadeWindowFader::FadeOut(std::function<void()> onFinished) {
    engine::DOKill(transform());
    engine::DOScale(transform(), _cachedScale, 0.15f);
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        // Without a group there is no fade to wait for, so the caller is told at once.
        if (onFinished) onFinished();
        return;
    }
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::DOKill(*group);
    engine::DOFade(*group, 0.0f, 0.15f)
        .OnStart([ref] {
            // A fade-in stopped part-way leaves a lower alpha; this puts it back to full as the
            // fade-out begins.
            if (auto* g = ref.get()) g->SetAlpha(1.0f);
        })
        .OnComplete([ref, onFinished] {
            // The window is switched off before the callback runs.
            if (auto* g = ref.get()) g->gameObject().SetActive(false);
            if (onFinished) onFinished();
        });
}

}  // namespace game
