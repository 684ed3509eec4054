/*
 * Animates one portrait holder with a single tween at a time: each slide, shake or turn first
 * completes the one before, so it starts from a settled pose. The portrait is a child of the
 * holder, so it can be swapped without touching the holder's motion. A full turn is StartRotate,
 * then SetCharacter, then EndRotate.
 */
#include "game/onboarding/narrative/NarrativeCharacterView.h"

#include "engine/resources/Templates.h"
#include "engine/tween/TransformTweens.h"

namespace game {

// Jumps to the tween's end rather than stopping midway; a shake cut off halfway would leave the
// holder at a wrong scale.
void NarrativeCharacterView::CompleteTween() {
    if (_currentTween.IsActive()) _currentTween.Complete();
}

void NarrativeCharacterView::DestroyVisual() {
    // Removed at once, so the old and the new portrait never share a frame.
    if (auto* visual = _currentVisual.get()) engine::DestroyImmediate(visual);
    _currentVisual = nullptr;
}

void NarrativeCharacterView::Init() {
    // A tween still running would pull the holder off the mark set below.
    CompleteTween();
    DestroyVisual();
    CurrentCharacter.clear();
    if (!PrefabParent) return;
    if (SlideStart) PrefabParent->SetLocalPosition(SlideStart->localPosition());
    // glm takes w first, so this is the identity rotation.
    PrefabParent->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void NarrativeCharacterView::SetCharacter(const std::string& visual) {
    DestroyVisual();
    if (!visual.empty() && PrefabParent)
        _currentVisual = engine::Instantiate(visual, PrefabParent.get());
    CurrentCharacter = visual;
}

void NarrativeCharacterView::SlideIn(float duration) {
    CompleteTween();
    if (!PrefabParent || !SlideEnd) return;
    // SetUpdate(true) ignores the time scale, so the slide also ends while the game is paused.
    // OutBack runs slightly past the mark and settles back.
    _currentTween = engine::DOLocalMove(*PrefabParent, SlideEnd->localPosition(), duration)
                        .SetEase(engine::Ease::OutBack)
                        .SetUpdate(true);
}

void NarrativeCharacterView::SlideOut(float duration) {
    CompleteTween();
    if (!PrefabParent || !SlideStart) return;
    _currentTween = engine::DOLocalMove(*PrefabParent, SlideStart->localPosition(), duration)
                        .SetEase(engine::Ease::OutQuad)
                        .SetUpdate(true);
}

void NarrativeCharacterView::Shake(float duration) {
    CompleteTween();
    if (!PrefabParent) return;
    _currentTween =
        engine::DOPunchScale(*PrefabParent, glm::vec3(0.35f), duration, 5, 1.0f).SetUpdate(true);
}

void NarrativeCharacterView::StartRotate(float duration) {
    CompleteTween();
    if (!PrefabParent) return;
    PrefabParent->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Edge-on: a quarter turn about the vertical axis hides the portrait while it is swapped.
    // In game time, like the wait between the two halves, so the swap always happens edge-on.
    _currentTween = engine::DOLocalRotate(*PrefabParent, {0.0f, 90.0f, 0.0f}, duration);
}

void NarrativeCharacterView::EndRotate(float duration) {
    CompleteTween();
    if (!PrefabParent) return;
    _currentTween = engine::DOLocalRotate(*PrefabParent, {0.0f, 0.0f, 0.0f}, duration);
}

}  // namespace game
