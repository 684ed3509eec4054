#pragma once
#include <glm/glm.hpp>

#include "game/ui/UiFader.h"

namespace game {

// Grows the window in from `scale` after `appearDelay`, and shrinks it to 0.9 when it goes.
class ScaleWindowFader : public UiFader {
public:
    float scale = 0.8f;
    float time = 0.2f;
    float appearDelay = 0.3f;

    void FadeIn(std::function<void()> onFinished) override;
    void FadeOut(std::function<void()> onFinished) override;

protected:
    void Awake() override;

private:
    // The scale the window was designed at; a window shown again grows back to it, not to the
    // shrunk scale its last fade-out left.
    glm::vec3 _designScale{1.0f};
};

}  // namespace game
