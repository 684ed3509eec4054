#pragma once
// The hero preview: a camera away from the board renders the hero's stand into a texture that a
// UI raw image shows. The texture is released when the preview goes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace game {

class HeroData;

class HeroAnimDisplay : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> parent;
    std::shared_ptr<engine::RenderTexture> renderTexture;  // not used: each Init makes its own

    // A new 512 x 512 texture with a 24-bit depth buffer becomes the camera's target and the
    // image's picture.
    void Init(engine::RawImage& image);
    void Setup(const HeroData& heroData);

protected:
    void OnDestroy() override;
};

}  // namespace game
