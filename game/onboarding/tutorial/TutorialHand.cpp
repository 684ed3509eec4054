/*
 * Draws a hand from plain boxes under a two-level object and bobs the inner level. Build returns
 * the outer root, so a caller can move the hand while the bob changes only the local position of
 * Art.
 */
#include "game/onboarding/tutorial/TutorialHand.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

constexpr engine::Color kSkin{1.0f, 0.86f, 0.72f, 1.0f};
constexpr engine::Color kOutline{0.18f, 0.12f, 0.1f, 1.0f};

}  // namespace

engine::GameObject& TutorialHand::Build(const std::string& name, engine::Transform& parent) {
    using namespace ui;
    auto& root = UiObject(name, &parent);
    Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& art = UiObject("Art", &root.transform());
    Place(art, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    // Outline first, then the skin over it: a finger up from a palm, the fingertip at the origin.
    Box("FingerOutline", art.transform(), {0.5f, 0.5f}, {0.0f, -38.0f}, {38.0f, 84.0f},
        "Background", kOutline);
    Box("PalmOutline", art.transform(), {0.5f, 0.5f}, {10.0f, -100.0f}, {84.0f, 88.0f},
        "Background", kOutline);
    // Centred at -38 and 76 high, the finger ends at y = 0. The 38 by 84 outline shows 5 units at
    // each side and 4 at each end.
    Box("Finger", art.transform(), {0.5f, 0.5f}, {0.0f, -38.0f}, {28.0f, 76.0f}, "Background",
        kSkin);
    Box("Palm", art.transform(), {0.5f, 0.5f}, {10.0f, -100.0f}, {74.0f, 78.0f}, "Background",
        kSkin);
    Box("Thumb", art.transform(), {0.5f, 0.5f}, {-30.0f, -92.0f}, {26.0f, 46.0f}, "Background",
        kSkin);
    // The hand lies over what it points at, so its images must not take the tap.
    for (auto* g : root.GetComponentsInChildren<engine::Image>(true)) g->SetRaycastTarget(false);
    art.AddComponent<TutorialHand>();
    return root;
}

void TutorialHand::OnEnable() {
    // A bob killed halfway leaves an offset; starting from zero keeps the hand from drifting each
    // time it is shown.
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine::DOLocalMoveY(transform(), kBobDistance, kBobTime)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(gameObject());
}

// The loop has no end of its own, so it must be killed here.
void TutorialHand::OnDisable() { engine::DOKill(gameObject()); }

}  // namespace game
