/*
 * Points the player at one button: it opens a hole over it, keeps hole and hand on it while it
 * moves, and passes a tap in the hole to the real button before advancing the tutorial. ResetMask
 * prepares a step, HighlightTutorialButton starts the fade and the delayed reveal, and Update then
 * follows the button every frame. The delayed work runs in tweens bound to the hole's rectangle
 * and the overlay, so killing those by target cancels whatever a previous step left pending.
 */
#include "game/onboarding/tutorial/TutorialWindow.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/input/CameraService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {

// Falls back to a default TutorialConfig when no configs are loaded or the tutorial one is absent,
// so callers may use the result without a null check.
std::shared_ptr<TutorialConfig> Settings() {
    auto config = ConfigsData::Exists() ? ConfigsData::Tutorial() : nullptr;
    return config ? config : std::make_shared<TutorialConfig>();
}

// Accepts null and returns null, so callers can pass an unchecked Ref and test once.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The centre of a UI element's rectangle in world space (its pivot may sit anywhere).
glm::vec3 WorldCentre(const engine::RectTransform& rt) {
    std::array<glm::vec3, 4> w;
    rt.GetWorldCorners(w);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    return (w[0] + w[2]) * 0.5f;
}

}  // namespace

void TutorialWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = _invertedMaskButton.get())
        b->onClick.AddListener([this] { OnInvertedMaskButtonClicked(); }, this);
    // Must be read before the first highlight or cover, since both set the overlay to clear and
    // the fade needs the original colour.
    if (CutoutMaskUI* overlay = _overlayImage.get()) _overlayColor = overlay->color();
    _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
}

// The tweens and the click listener capture this window, so they are removed before it goes away.
void TutorialWindow::OnDestroy() {
    if (engine::Button* b = _invertedMaskButton.get()) b->onClick.RemoveOwner(this);
    StopHoleTweens();
    if (CutoutMaskUI* overlay = _overlayImage.get()) engine::DOKill(*overlay);
    Window::OnDestroy();
}

// Stops both stages of a highlight: the sizing of the hole and the wait before the hand appears,
// which is targeted at the same rectangle.
void TutorialWindow::StopHoleTweens() {
    if (engine::Image* hole = _invertedMaskImage.get())
        if (auto* rt = RectOf(hole)) engine::DOKill(*rt);
}

TutorialButton* TutorialWindow::CurrentTutorialButton() const {
    return _currentTutorialButton.get();
}

void TutorialWindow::ResetMask() {
    if (engine::Button* b = _invertedMaskButton.get()) b->SetInteractable(false);
    StopHoleTweens();
    if (auto* hole = RectOf(_invertedMaskImage.get())) {
        const auto* parent = transform().parent();
        const auto* parentRect =
            parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        // A 720 by 1280 parent gives a hole of 1512 by 2688. More than twice the size is needed
        // because the hole may be centred near a corner and must still reach the opposite one.
        const glm::vec2 size = parentRect ? parentRect->rect().size() : glm::vec2(720, 1280);
        hole->SetSizeDelta(size * kOpenHoleScale);
    }
    if (engine::Image* hand = _bouncingHandImage.get()) hand->gameObject().SetActive(false);
    if (engine::CanvasGroup* g = _bouncingHandCanvasGroup.get()) g->SetAlpha(1.0f);
    _currentTutorialButton = nullptr;
    _hasButton = false;
}

// Expects ResetMask to have run, because the hand and the tap target are switched on here but not
// switched off first. With a null button the holder stays where it is and the hole takes the
// step's own size.
void TutorialWindow::HighlightTutorialButton(TutorialButton* tutorialButton,
                                             const TutorialStep& tutorialStep) {
    _currentTutorialStep = tutorialStep;
    _currentTutorialButton = tutorialButton ? engine::Ref<TutorialButton>(tutorialButton)
                                            : engine::Ref<TutorialButton>();
    _hasButton = tutorialButton != nullptr;
    auto settings = Settings();

    if (engine::Transform* hand = _handParent.get()) {
        if (engine::Transform* holder = _maskHolder.get()) hand->SetParent(holder, true);
        hand->SetLocalPosition(kHandOffset);
    }
    // Releasing the cover deactivates the holder, so a highlight that follows has to bring it
    // back.
    if (engine::Transform* holder = _maskHolder.get()) holder->gameObject().SetActive(true);

    if (CutoutMaskUI* overlay = _overlayImage.get()) {
        // An earlier fade still running would keep writing its colour over this one.
        engine::DOKill(*overlay);
        overlay->SetEnabled(false);
        if (tutorialStep.ShowDim) overlay->SetEnabled(true);
        overlay->SetColor({0, 0, 0, 0});
        engine::DOColor(*overlay, _overlayColor, settings->FadeDuration())
            .SetDelay(tutorialStep.DimFadeDelay)
            .SetUpdate(true);
    }

    // The step's size wins when it overrides; otherwise the hole fits the inner Button, or the
    // TutorialButton itself if it has none. The step's size also remains when no rectangle is
    // found.
    glm::vec2 target = tutorialStep.InvertedMaskSize;
    if (!tutorialStep.OverrideInvertedMaskSize)
        if (TutorialButton* b = tutorialButton)
            if (auto* rt = RectOf(b->Button ? static_cast<engine::Component*>(b->Button.get())
                                            : static_cast<engine::Component*>(b)))
                target = rt->rect().size();

    auto* hole = RectOf(_invertedMaskImage.get());
    if (!hole) return;
    StopHoleTweens();
    const float dimFadeDelay = tutorialStep.DimFadeDelay;
    // With zero duration this is a delayed snap, not a shrink. If FadeDelay is 0.3 and
    // DimFadeDelay 0.2, the hole closes on the button at 0.3 s, and the hand and the tap arrive at
    // 0.5 s.
    engine::DOSizeDelta(*hole, target, 0.0f)
        .SetDelay(settings->FadeDelay())
        .SetUpdate(true)
        .OnUpdate([this] { TryFollowTutorialButton(); })
        .OnComplete([this, dimFadeDelay] {
            TryFollowTutorialButton();
            // The hand and the tap come a moment after the hole has settled.
            auto* rt = RectOf(_invertedMaskImage.get());
            if (!rt) return;
            // An empty tween used as a timer. Its target lets StopHoleTweens cancel it, or a hand
            // from an old step could appear during the next.
            engine::Tweens::Float(0.0f, 1.0f, dimFadeDelay, [](float) {})
                .SetTarget(*rt)
                .SetUpdate(true)
                .OnComplete([this] {
                    if (engine::Image* hand = _bouncingHandImage.get())
                        hand->gameObject().SetActive(true);
                    if (engine::Button* b = _invertedMaskButton.get()) b->SetInteractable(true);
                });
        });
}

void TutorialWindow::Update() { TryFollowTutorialButton(); }

// Leaves the holder at its last place when the button is gone.
void TutorialWindow::TryFollowTutorialButton() {
    if (!_hasButton) return;
    TutorialButton* button = _currentTutorialButton.get();
    engine::Transform* holder = _maskHolder.get();
    if (!button || !holder) return;
    // The same choice as for the hole's size, so size and centre come from one rectangle.
    engine::Component* target = button->Button
                                    ? static_cast<engine::Component*>(button->Button.get())
                                    : static_cast<engine::Component*>(button);
    const engine::RectTransform* targetRect = RectOf(target);
    const glm::vec3 world = targetRect ? WorldCentre(*targetRect) : target->transform().position();
    // A button in the game world is projected to the screen and then into the space of the
    // holder's parent; a canvas button's world position can be used directly.
    if (_currentTutorialStep.IsWorldSpace) {
        auto* cameras = Service::TryGet<CameraService>();
        engine::Camera* camera = cameras ? cameras->Camera() : engine::Camera::main();
        const auto* parent = holder->parent();
        const auto* parentRect =
            parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (camera && parentRect) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            glm::vec2 local{0.0f};
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *parentRect, glm::vec2(screen), nullptr, local))
                holder->SetLocalPosition({local.x, local.y, 0.0f});
        }
    } else {
        holder->SetPosition(world);
    }
    // Runs after the move, because it decides from the holder's new position.
    KeepHandOnScreen();
    // While the real button cannot be pressed, the hand fades out and the hole stops taking taps.
    // Alpha is used so that the hand's active state stays with the highlight's timing.
    const bool interactable = button->Button && button->Button->interactable();
    if (engine::CanvasGroup* g = _bouncingHandCanvasGroup.get()) g->SetAlpha(interactable ? 1 : 0);
    if (engine::Image* hole = _invertedMaskImage.get()) hole->SetRaycastTarget(interactable);
}

void TutorialWindow::KeepHandOnScreen() {
    engine::Transform* hand = _handParent.get();
    engine::Transform* holder = _maskHolder.get();
    if (!hand || !holder) return;
    // Screen-space canvas: world units are screen pixels, from the bottom edge up.
    const float scale = holder->lossyScale().y;
    // At scale 1 the hand needs 100 + 150 = 250 pixels under the hole's centre: a centre at 300
    // keeps it below, one at 200 flips it above. At scale 0.5 the limit is 125.
    const bool below = holder->position().y + (kHandOffset.y - kHandReach) * scale >= 0.0f;
    hand->SetLocalPosition(below ? kHandOffset
                                 : glm::vec3(kHandOffset.x, -kHandOffset.y, kHandOffset.z));
    hand->SetLocalScale({1.0f, below ? 1.0f : -1.0f, 1.0f});
}

// Locking shrinks the hole to nothing under an enabled but clear overlay, so the screen looks the
// same while no opening is left to tap.
void TutorialWindow::LockUIInputWithCover(bool isLock) {
    engine::Transform* holder = _maskHolder.get();
    if (!isLock) {
        if (holder) holder->gameObject().SetActive(false);
        return;
    }
    if (holder) holder->gameObject().SetActive(true);
    if (CutoutMaskUI* overlay = _overlayImage.get()) {
        engine::DOKill(*overlay);
        overlay->SetEnabled(true);
        overlay->SetColor({0, 0, 0, 0});
    }
    // A pending highlight would otherwise reopen the hole and enable its tap target under the
    // cover.
    StopHoleTweens();
    if (auto* hole = RectOf(_invertedMaskImage.get())) hole->SetSizeDelta({0.0f, 0.0f});
    if (engine::Image* hand = _bouncingHandImage.get()) hand->gameObject().SetActive(false);
}

void TutorialWindow::EnableClickBlocker(bool enable) {
    if (engine::GameObject* blocker = _clickBlocker.get()) blocker->SetActive(enable);
}

void TutorialWindow::OnInvertedMaskButtonClicked() {
    // Pressed before advancing, while the stored button still belongs to this step. If it has
    // gone, the tutorial moves on all the same.
    if (TutorialButton* button = _currentTutorialButton.get()) button->TriggerButtonClick();
    if (auto* tutorials = Service::TryGet<TutorialService>()) tutorials->SetNextTutorialStep();
}

}  // namespace game
