/*
 * Builds the object trees of the five tutorial windows in code and hands a builder for each to
 * WindowTemplates. A builder makes a root stretched under the given parent, adds the children,
 * then puts the window component on the root and points its public fields at the finished parts.
 * The tap and drag pop-ups share one helper for the hand over the board, and the picture and video
 * lessons share another for their panel. No state is kept between calls, so the returned tree is
 * the whole result.
 */
#include "game/onboarding/tutorial/TutorialTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/CutoutMaskUI.h"
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"
#include "game/onboarding/tutorial/ImageTutorialWindow.h"
#include "game/onboarding/tutorial/TutorialHand.h"
#include "game/onboarding/tutorial/TutorialHandPress.h"
#include "game/onboarding/tutorial/TutorialWindow.h"
#include "game/onboarding/tutorial/VideoTutorialWindow.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/tutorial/InvertedMaskButton.h"

namespace game {
namespace {

using namespace ui;

// Black at 0.72 opacity leaves 28% of the picture's brightness showing through the dim.
constexpr engine::Color kOverlayDim{0.0f, 0.0f, 0.0f, 0.72f};
// Zero alpha is for graphics that must exist for taps, masking or a window's field without being
// seen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kTargetRing{1.0f, 0.9f, 0.35f, 0.9f};

// Drawn first: the dim outside the holes, then the blocker, then the moving hole with its tap
// target and the hand, so a tap inside the hole meets its target before the blocker.
engine::GameObject& BuildTutorialWindow(engine::Transform* parent) {
    auto& root = Stretched("TutorialWindow", parent);

    auto& overlayObject = Stretched("Overlay", &root.transform());
    auto& overlay = overlayObject.AddComponent<CutoutMaskUI>();
    overlay.SetColor(kOverlayDim);

    auto& blocker = Backdrop("ClickBlocker", &root.transform(), kClear);

    // The hole and the hand are both children of this holder, so moving it carries them together
    // and keeps the hand's offset from the hole.
    auto& holder = UiObject("MaskHolder", &root.transform());
    Place(holder, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& holeObject = UiObject("InvertedMask", &holder.transform());
    Place(holeObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    auto& hole = holeObject.AddComponent<engine::Image>();
    hole.SetSprite("Background");
    hole.SetColor(kClear);
    // The image's shape goes into the mask, while its clear colour keeps the sprite itself from
    // showing.
    hole.SetMaskMode(engine::MaskMode::WriteMask);
    auto& holeButton = holeObject.AddComponent<engine::Button>();
    // Starts off, so the hole accepts no tap until a button is highlighted.
    holeButton.SetInteractable(false);
    auto& masked = holeObject.AddComponent<InvertedMaskButton>();
    masked._button = &holeButton;
    auto& handParent = UiObject("HandParent", &holder.transform());
    Place(handParent, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& handGroup = handParent.AddComponent<engine::CanvasGroup>();
    // The hand comes after the hole and can overlap it; without this it would swallow taps meant
    // for the hole's button.
    handGroup.SetBlocksRaycasts(false);
    auto& hand = TutorialHand::Build("BouncingHand", handParent.transform());
    auto& handImage = hand.AddComponent<engine::Image>();
    handImage.SetColor(kClear);
    handImage.SetRaycastTarget(false);
    // Hidden at first, so a freshly built overlay points at nothing.
    hand.SetActive(false);

    // The fields below are filled after AddComponent returns, so code that runs inside that call
    // can't rely on them yet.
    auto& window = root.AddComponent<TutorialWindow>();
    window._clickBlocker = &blocker;
    window._handParent = &handParent.transform();
    window._maskHolder = &holder.transform();
    window._invertedMaskImage = &hole;
    window._bouncingHandImage = &handImage;
    window._bouncingHandCanvasGroup = &handGroup;
    window._invertedMaskButton = &holeButton;
    window._overlayImage = &overlay;
    return root;
}

// A hand over the board; the guided tap adds a round target on the cell.
engine::GameObject& BuildBoardPointer(const std::string& name, engine::Transform* parent,
                                      engine::GameObject*& hand) {
    auto& root = Stretched(name, parent);
    auto& handRoot = UiObject("Hand", &root.transform());
    // Anchored to the root's bottom-left corner with a centred pivot: an anchored position of
    // (300, 500) puts the hand's centre 300 units right of and 500 above that corner.
    Place(handRoot, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}).SetPivot({0.5f, 0.5f});
    auto& ring = Box("Target", handRoot.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f},
                     "Ring", kTargetRing);
    // The ring only marks the cell; taps must pass through it.
    ring.SetRaycastTarget(false);
    auto& pointer = TutorialHand::Build("Pointer", handRoot.transform());
    Rect(pointer).SetAnchoredPosition({20.0f, -30.0f});
    // Callers get the parent of both ring and pointer, so moving it keeps the fingertip's offset
    // from the ring.
    hand = &handRoot;
    return root;
}

engine::GameObject& BuildClickTutorialWindow(engine::Transform* parent) {
    engine::GameObject* hand = nullptr;
    auto& root = BuildBoardPointer("ClickTutorialWindow", parent, hand);
    // A sibling of the hand, not its child, so moving one leaves the other behind and both need
    // placing. At 170 units against the ring's 120, it accepts taps up to 25 units outside the
    // ring.
    auto& target = UiObject("ClickButton", &root.transform());
    // Centred on the point it is put at: the cell's centre.
    Place(target, {0.0f, 0.0f}, {0.0f, 0.0f}, {170.0f, 170.0f}).SetPivot({0.5f, 0.5f});
    auto& image = target.AddComponent<engine::Image>();
    image.SetSprite("Circle");
    // Invisible, but still left as a raycast target, unlike the ring, because the button needs a
    // graphic to be hit.
    image.SetColor(kClear);
    auto& button = target.AddComponent<engine::Button>();
    auto& window = root.AddComponent<ClickTutorialWindow>();
    window.tutorialHandParent = hand;
    window.clickButton = &button;
    return root;
}

// Adds no button of its own, unlike the guided tap.
engine::GameObject& BuildDragDropTutorialWindow(engine::Transform* parent) {
    engine::GameObject* hand = nullptr;
    auto& root = BuildBoardPointer("DragDropTutorialWindow", parent, hand);
    // The press on the start cell is the hand's animator; the pop-up switches it on each loop.
    auto& animator = hand->AddComponent<engine::Animator>();
    animator.SetController(TutorialHandPress::Controller());
    // Off at the start, so the press doesn't play before the pop-up's first loop.
    animator.SetEnabled(false);
    auto& press = hand->AddComponent<TutorialHandPress>();
    press.animator = &animator;
    // Looked up by name: it must match the name BuildBoardPointer gives the pointer, or the press
    // has nothing to move.
    press.pointer = hand->transform().Find("Pointer");
    auto& window = root.AddComponent<DragDropTutorialWindow>();
    window.tutorialHandParent = hand;
    return root;
}

// The lesson panel: title at the top, the picture in its frame, the text, the close button.
struct LessonPanel {
    // Plain pointers into the built tree; this struct owns none of them and only carries them to
    // the calling builder.
    engine::GameObject* root;
    engine::Transform* frame;
    engine::Text* title;
    engine::Text* description;
    engine::Button* close;
};

LessonPanel BuildLessonPanel(const std::string& name, engine::Transform* parent) {
    auto& root = Stretched(name, parent);
    Backdrop("Dim", &root.transform(), colors::Dim);
    auto& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 920.0f},
                      "Background", colors::Panel);
    auto& title = TextAt("Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 80.0f},
                         "", 50.0f, colors::Gold);
    // Around the panel's centre the frame spans 310 down to -10 and the description -40 down to
    // -300, a gap of 30 units. A taller frame means moving the text as well.
    auto& frame = Box("ImageFrame", panel.transform(), {0.5f, 0.5f}, {0.0f, 150.0f},
                      {560.0f, 320.0f}, "Background", {0.08f, 0.09f, 0.14f, 1.0f});
    auto& description = TextAt("Description", panel.transform(), {0.5f, 0.5f}, {0.0f, -170.0f},
                               {580.0f, 260.0f}, "", 32.0f, colors::Text, false);
    // Long lesson texts break into lines within the 580-unit width instead of running out of the
    // panel.
    description.SetEnableWordWrapping(true);
    auto& close = MakeButton("CloseButton", panel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f},
                             {340.0f, 100.0f}, colors::Green, "Got it!", 44.0f);
    return {&root, &frame.transform(), &title, &description, &close};
}

engine::GameObject& BuildImageTutorialWindow(engine::Transform* parent) {
    LessonPanel p = BuildLessonPanel("ImageTutorialWindow", parent);
    auto& picture = UiObject("Image", p.frame);
    // A 300-unit square leaves 10 units free above and below in the 320-unit frame.
    Place(picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    auto& image = picture.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    auto& window = p.root->AddComponent<ImageTutorialWindow>();
    window.closeButton = p.close;
    window.image = &image;
    window.imageFrame = p.frame->gameObject().GetComponent<engine::RectTransform>();
    window.titleText = p.title;
    window.descriptionText = p.description;
    return *p.root;
}

engine::GameObject& BuildVideoTutorialWindow(engine::Transform* parent) {
    LessonPanel p = BuildLessonPanel("VideoTutorialWindow", parent);
    auto& screen = UiObject("Video", p.frame);
    // 560 by 315 is 16:9 at the frame's full width, leaving 2.5 units above and below.
    Place(screen, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 315.0f});
    auto& raw = screen.AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    auto& player = screen.AddComponent<engine::VideoPlayer>();
    // The clip repeats for as long as the lesson stays open.
    player.isLooping = true;
    auto& window = p.root->AddComponent<VideoTutorialWindow>();
    window.closeButton = p.close;
    // Image and player aren't connected here; the window joins them through its render texture.
    window.videoImage = &raw;
    window.videoPlayer = &player;
    window.videoFrame = p.frame->gameObject().GetComponent<engine::RectTransform>();
    window.titleText = p.title;
    window.descriptionText = p.description;
    return *p.root;
}

}  // namespace

// Only the builder functions are passed on, so no window is built here. The type in each call must
// be the component its builder adds to the root.
void RegisterTutorialTemplates() {
    WindowTemplates::Register<TutorialWindow>("TutorialWindow", "TutorialWindow", true,
                                              BuildTutorialWindow);
    WindowTemplates::Register<ClickTutorialWindow>("ClickTutorialWindow", "ClickTutorialWindow",
                                                   true, BuildClickTutorialWindow);
    WindowTemplates::Register<DragDropTutorialWindow>(
        "DragDropTutorialWindow", "DragDropTutorialWindow", true, BuildDragDropTutorialWindow);
    WindowTemplates::Register<ImageTutorialWindow>("ImageTutorialWindow", "ImageTutorialWindow",
                                                   true, BuildImageTutorialWindow);
    WindowTemplates::Register<VideoTutorialWindow>("VideoTutorialWindow", "VideoTutorialWindow",
                                                   true, BuildVideoTutorialWindow);
}

}  // namespace game
