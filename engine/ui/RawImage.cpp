/*
 * Projects the rectangle's world corners to one screen quad and adds it to the draw list, with the
 * texture mapped through the UV rectangle, or in plain colour when no texture is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

void RawImage::Draw(UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = color_ * stateTint_;
    c.a *= ctx.alpha;
    std::array<glm::vec3, 4> w;
    rt->GetWorldCorners(w);
    const std::array<glm::vec2, 4> s{ctx.Project(w[0]), ctx.Project(w[1]), ctx.Project(w[2]),
                                     ctx.Project(w[3])};
    if (texture_) ctx.list.AddTexture(texture_->id(), s, uvRect_, ToColor32(c));
    else ctx.list.AddQuad(s, ToColor32(c));
}

}  // namespace engine
