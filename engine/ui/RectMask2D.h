#pragma once
// Clips everything under its object to its rectangle: a scroll view's viewport. Graphics under it
// are drawn only inside the rectangle and are hit only inside it, so a row scrolled out of view
// neither shows over the screen's other parts nor takes taps. Nested masks clip to their overlap.
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

class RectMask2D : public Component {
public:
    // The screen rectangle this mask keeps (the bounds of its projected corners); none when the
    // object has no rectangle.
    std::optional<Rect> ScreenRect(const Camera* camera) const;

    // The overlap of two clips; a clip of zero size where they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
