#pragma once
// A UI image that shows a texture: the picture of a render texture (the preview camera).
#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<RenderTexture> t) { texture_ = std::move(t); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r; }

    void Draw(UiDrawContext& ctx) const override;

private:
    std::shared_ptr<RenderTexture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
