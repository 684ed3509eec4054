/*
 * Answers the game's static input questions by forwarding them to the InputSystem of the running
 * application. The system is looked up afresh on each question, and a neutral value is returned
 * when there is none, so callers need no check of their own.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// The const pointer keeps this layer to reading; events are injected on InputSystem itself.
const InputSystem* Sys() { return InputSystem::Find(); }
}  // namespace

bool Input::GetMouseButton(int b) { return Sys() && Sys()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return Sys() && Sys()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return Sys() && Sys()->GetMouseButtonUp(b); }
glm::vec3 Input::mousePosition() {
    return Sys() ? glm::vec3(Sys()->mousePosition(), 0.0f) : glm::vec3(0.0f);
}
glm::vec2 Input::mouseScrollDelta() { return Sys() ? Sys()->mouseScrollDelta() : glm::vec2(0.0f); }
bool Input::mousePresent() { return Sys() && Sys()->mousePresent(); }

int Input::touchCount() { return Sys() ? static_cast<int>(Sys()->touches().size()) : 0; }
Touch Input::GetTouch(int i) {
    // The range is checked on the signed index, before the cast to size_t would turn -1 into a
    // huge one.
    if (!Sys() || i < 0 || i >= static_cast<int>(Sys()->touches().size())) return {};
    return Sys()->touches()[static_cast<size_t>(i)];
}
std::vector<Touch> Input::touches() { return Sys() ? Sys()->touches() : std::vector<Touch>{}; }
bool Input::touchSupported() { return true; }

bool Input::GetKey(KeyCode k) { return Sys() && Sys()->GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return Sys() && Sys()->GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return Sys() && Sys()->GetKeyUp(k); }
bool Input::anyKey() { return Sys() && Sys()->anyKey(); }
bool Input::anyKeyDown() { return Sys() && Sys()->anyKeyDown(); }
std::string Input::inputString() { return Sys() ? Sys()->inputString() : std::string(); }

// Read from Screen, so this needs no InputSystem.
glm::ivec2 Input::screenSize() { return {Screen::width, Screen::height}; }

}  // namespace engine
