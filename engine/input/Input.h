#pragma once
// The game's view of the input devices for the current frame (see InputSystem). Without a running
// application every question answers "nothing pressed".
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();
    static glm::vec2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);  // index in 0..touchCount()-1; a default touch otherwise
    static std::vector<Touch> touches();
    static bool touchSupported();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static std::string inputString();

    // The screen in pixels (the window's drawable size, or the offscreen image's).
    static glm::ivec2 screenSize();
};

}  // namespace engine
