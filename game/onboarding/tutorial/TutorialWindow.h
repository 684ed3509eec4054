#pragma once
// The overlay of a running tutorial: a dim with a hole over the highlighted button, a pointing
// hand beside the hole, a tap target in the hole that presses the real button, and two locks: the
// click blocker (taps anywhere but the hole go nowhere) and the cover (taps go nowhere at all).
// Every timing here is unscaled, so a highlight works while the game is paused.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/tutorial/TutorialStep.h"
#include "game/onboarding/tutorial/CutoutMaskUI.h"
#include "game/ui/Window.h"

namespace game {

class TutorialButton;

class TutorialWindow : public Window {
public:
    // Where the hand sits from the hole's centre, canvas units.
    static constexpr glm::vec3 kHandOffset{25.0f, -100.0f, 0.0f};
    // How far the hand reaches below its fingertip, canvas units: a hole too close to the bottom
    // edge for that gets the hand mirrored above it, pointing down, so a person sees it.
    static constexpr float kHandReach = 150.0f;
    // A hole this many times the window's size uncovers the whole screen.
    static constexpr float kOpenHoleScale = 2.1f;

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::Transform> _handParent;
    engine::Ref<engine::Transform> _maskHolder;
    engine::Ref<engine::Image> _invertedMaskImage;
    engine::Ref<engine::Image> _bouncingHandImage;
    engine::Ref<engine::CanvasGroup> _bouncingHandCanvasGroup;
    engine::Ref<engine::Button> _invertedMaskButton;
    engine::Ref<CutoutMaskUI> _overlayImage;

    // No hole, no hand: the start of every step.
    void ResetMask();
    void HighlightTutorialButton(TutorialButton* tutorialButton, const TutorialStep& tutorialStep);
    void LockUIInputWithCover(bool isLock);
    void EnableClickBlocker(bool enable);
    void TryFollowTutorialButton();
    void OnInvertedMaskButtonClicked();

    TutorialButton* CurrentTutorialButton() const;
    const engine::Color& OverlayColor() const { return _overlayColor; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopHoleTweens();
    void KeepHandOnScreen();

    TutorialStep _currentTutorialStep;
    engine::Ref<engine::Canvas> _canvas;
    engine::Color _overlayColor{0, 0, 0, 0.7f};
    engine::Ref<TutorialButton> _currentTutorialButton;
    bool _hasButton = false;
};

}  // namespace game
