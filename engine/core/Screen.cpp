/*
 * Fits the picture into the window and stores its size and offset for the rest of the engine.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

PixelRect Screen::Fit(int outerW, int outerH, int shapeW, int shapeH) {
    // Sizes of zero or less count as one pixel, so the result is never empty.
    outerW = std::max(outerW, 1);
    outerH = std::max(outerH, 1);
    if (shapeW <= 0 || shapeH <= 0) return {0, 0, outerW, outerH};
    int w = outerW, h = outerH;
    // Wider than the shape: full height; else full width. In integers, so 720x1280 stays exact.
    if (static_cast<int64_t>(outerW) * shapeH > static_cast<int64_t>(outerH) * shapeW)
        w = static_cast<int>(static_cast<int64_t>(outerH) * shapeW / shapeH);
    else h = static_cast<int>(static_cast<int64_t>(outerW) * shapeH / shapeW);
    if (outerW - w <= 1 && outerH - h <= 1) return {0, 0, outerW, outerH};
    w = std::max(w, 1);
    h = std::max(h, 1);
    // For 9:16 in a 1920x1080 window, w is 1080 * 9 / 16 = 607 and x is 1313 / 2 = 656; the odd
    // pixel goes to the right bar.
    return {(outerW - w) / 2, (outerH - h) / 2, w, h};
}

void Screen::SetWindowSize(int windowW, int windowH) {
    windowWidth = std::max(windowW, 1);
    windowHeight = std::max(windowH, 1);
    const PixelRect r = Fit(windowWidth, windowHeight, aspectWidth, aspectHeight);
    areaX = r.x;
    areaY = r.y;
    width = r.width;
    height = r.height;
}

}  // namespace engine
