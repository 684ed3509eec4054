#pragma once
// A UI image: a sprite of the sprite table (a shape with its own colour) tinted by the image
// colour, optionally filled partly (horizontal, vertical or radial).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // The sprite's name in the sprite table; empty draws a plain white rectangle.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // 0..1; only a Filled image uses it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // Per-instance offset of the image's texture coordinates (scrolling patterns); kept per image
    // so animating one never moves another.
    glm::vec2 textureOffset() const { return textureOffset_; }
    void SetTextureOffset(glm::vec2 v) { textureOffset_ = v; }

    // Sets the rectangle size to the sprite's own size.
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    glm::vec2 textureOffset_{0.0f};
};

}  // namespace engine
