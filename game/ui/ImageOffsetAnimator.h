#pragma once
// Scrolls a UI image's texture by a speed per second. The image gets a material of its own, so
// other images drawn alike do not move with it (the tiles of the lobby's drifting backdrop).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

class ImageOffsetAnimator : public engine::Component {
public:
    glm::vec2 offsetSpeed{0.0f, 1.0f};  // texture sizes per second
    engine::Material material;          // this image's own copy

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace game
