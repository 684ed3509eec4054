#include "game/ui/ImageOffsetAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ImageOffsetAnimator::Awake() {
    _image = GetComponent<engine::Image>();
    // The copy starts where the image's own texture offset is.
    if (_image) material.SetMainTextureOffset(_image->textureOffset());
}

void ImageOffsetAnimator::Update() {
    if (!_image) return;
    material.SetMainTextureOffset(material.mainTextureOffset() +
                                  offsetSpeed * engine::Time::deltaTime);
    _image->SetTextureOffset(material.mainTextureOffset());
}

}  // namespace game
