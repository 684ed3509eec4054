#pragma once
// Drives the UI of a running test application the way a player does: touches and mouse clicks are
// injected into the input system and go through the event system's raycasts, so covered or
// non-interactable buttons behave as they would on a phone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

namespace engine {
class Graphic;
class ScrollRect;
}  // namespace engine

namespace hexpulse::test {

class UiDriver {
public:
    explicit UiDriver(engine::Application& app) : app_(app) {}

    // An active object by path from a root ("Canvas/Popup/OkButton") or by name.
    static engine::GameObject* Find(std::string_view path);
    // The screen point at the centre of a UI object's rectangle (through its canvas's camera).
    static std::optional<glm::vec2> ScreenCenter(const engine::GameObject& go);

    // Taps the centre of the object at `path` with a finger (down, a frame, up, a frame).
    // Fails, saying why, when the object is missing or inactive, when there is no event system, or
    // when other UI covers it there.
    ::testing::AssertionResult ClickButton(std::string_view path, int finger = 0);
    // The same with the left mouse button.
    ::testing::AssertionResult ClickButtonWithMouse(std::string_view path);

    // A tap at a screen point: down, a frame, up, a frame.
    void Tap(glm::vec2 screen, int finger = 0);
    // A drag in `steps` frames of equal moves, then the release and one more frame.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, int finger = 0);
    // Injected for the next frame; nothing is stepped.
    void TouchDown(int finger, glm::vec2 p);
    void TouchMove(int finger, glm::vec2 p);
    void TouchUp(int finger, glm::vec2 p);
    void MouseClick(glm::vec2 p);

    void Step(int frames = 1) { app_.StepFrames(frames); }

private:
    ::testing::AssertionResult CheckReachable(std::string_view path, glm::vec2& at) const;
    engine::Application& app_;
};

// What the UI draws this frame, as a person sees it: every graphic of the screen canvases that is
// active, enabled and not see-through, in drawing order, with its box on the screen.
struct DrawnGraphic {
    const engine::Graphic* graphic = nullptr;
    std::string path;  // from the canvas down ("ResourcesWindow/Bar/Gold/Amount")
    bool isText = false;
    engine::Rect box;                  // screen pixels; a text's inked lines, not its rectangle
    std::optional<engine::Rect> clip;  // the masks above it, when there are any
    // The part that shows: the box cut to the masks; empty (zero size) when nothing shows.
    engine::Rect shown;
    // An unturned image of a rectangular sprite (a panel, a bar, a box): one that covers a text
    // drawn before it wherever they meet.
    bool panelLike = false;
    // Such an image that hides what was drawn under it (nearly opaque).
    bool opaque = false;
    // For a text: the box of the nearest visible image above it, the panel it sits on.
    std::optional<engine::Rect> panel;
    std::string panelPath;
    // Under a scroll view: that view's visible window.
    std::optional<engine::Rect> scrollView;
};
std::vector<DrawnGraphic> DrawnGraphics();

// What is wrong with a drawn screen, one line per fault: a text or an image outside the screen or
// outside the scroll view it scrolls in, two texts over one another (unless an opaque image drawn
// between them hides the overlap), a text sticking out of the panel it sits on, a text partly
// under a panel drawn after it (one that covers it whole, a dim or a pop-up, hides it on purpose).
// Empty when the screen is sound. Overlaps of a pixel or less count as touching.
std::vector<std::string> LayoutFaults(const std::vector<DrawnGraphic>& drawn);

// Every active scroll view of the screen canvases.
std::vector<engine::ScrollRect*> ActiveScrollViews();

}  // namespace hexpulse::test
