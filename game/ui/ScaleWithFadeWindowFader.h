#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/ui/UiFader.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Grows the window in from `scale` while fading it in; fades it out while it returns to its
// design scale.
class ScaleWithFadeWindowFader : public UiFader {
public:
    float scale = 0.8f;
    float time = 0.2f;
    float fadeInTime = 0.1f;
    float appearDelay = 0.0f;

    void FadeIn(std::function<void()> onFinished) override;
    void FadeOut(std::function<void()> onFinished) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    glm::vec3 _cachedScale{1.0f};
};

}  // namespace game
