#pragma once
// One finger on the screen, as the frame sees it. Positions are pixels, origin at the bottom-left.
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 rawPosition{0.0f};
    glm::vec2 deltaPosition{0.0f};  // moved since the previous frame
    float deltaTime = 0.0f;         // since the previous change of this touch
    int tapCount = 1;
};

}  // namespace engine
