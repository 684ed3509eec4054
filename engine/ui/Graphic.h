#pragma once
// The base of everything a canvas draws: a colour, whether it takes pointer raycasts, and the
// drawing into the frame's draw list. Graphics draw in hierarchy order (children after parents,
// siblings in order) inside their canvas.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
struct UiDrawContext;

// How a graphic takes part in masking. WriteMask marks its rectangle as a hole in its canvas;
// OutsideMask draws only outside every hole of its canvas and lets taps inside a hole through to
// what is under it (the tutorial's dim with the cut-out around the highlighted button).
enum class MaskMode { None, WriteMask, OutsideMask };

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    MaskMode maskMode() const { return maskMode_; }
    void SetMaskMode(MaskMode m) { maskMode_ = m; }
    // Whether the mask-writing graphic shows its own shape too (false: it only cuts the hole).
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

    // A multiplier a selectable puts on its target graphic (pressed, disabled), apart from color().
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& c) { stateTint_ = c; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

    // Whether a screen point hits this graphic (its rectangle by default).
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* camera) const;

    // Draws this graphic; ctx carries the inherited alpha and the canvas's projection.
    virtual void Draw(UiDrawContext& ctx) const = 0;

    // The size layouts give it when it asks for nothing else (-1: no preference).
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }

protected:
    Color color_{1, 1, 1, 1};
    Color stateTint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    MaskMode maskMode_ = MaskMode::None;
    bool showMaskGraphic_ = false;
};

}  // namespace engine
