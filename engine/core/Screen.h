#pragma once
// The screen as the game sees it: the picture it draws, in pixels. Cameras, screen-space canvases
// and touch points all live in the picture's pixels, with the origin at its bottom-left.
//
// The picture keeps its own shape (a 9:16 portrait game, say) inside a window of any shape: it is
// the largest rectangle of that shape that fits the window, centred, with bars on the two other
// sides. Window points are mapped into the picture before anyone sees them.
#include <glm/glm.hpp>

namespace engine {

// A rectangle of whole pixels, from the bottom-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Screen {
    // The picture.
    static inline int width = 720;
    static inline int height = 1280;
    // The window (or image) the picture is shown in, and where in it the picture sits.
    static inline int windowWidth = 720;
    static inline int windowHeight = 1280;
    static inline int areaX = 0;
    static inline int areaY = 0;
    // The shape the picture keeps, width:height; 0:0 fills the whole window.
    static inline int aspectWidth = 0;
    static inline int aspectHeight = 0;

    static inline float dpi = 160.0f;
    static inline int sleepTimeout = -2;  // SystemSetting; -1 never sleeps
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // The window changed size: lays the picture in it again.
    static void SetWindowSize(int windowW, int windowH);
    // The picture's place in the window.
    static PixelRect area() { return {areaX, areaY, width, height}; }
    // A window point (pixels from the bottom-left) as a point of the picture; points on the bars
    // fall outside the picture.
    static glm::vec2 WindowToScreenPoint(glm::vec2 window) {
        return window - glm::vec2(static_cast<float>(areaX), static_cast<float>(areaY));
    }

    // The largest rectangle of shape shapeW:shapeH inside outerW x outerH, centred. An outer
    // rectangle within a pixel of that shape is used whole, so no bar is a lone pixel row.
    static PixelRect Fit(int outerW, int outerH, int shapeW, int shapeH);
};

}  // namespace engine
