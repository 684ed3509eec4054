#pragma once
// The input state of the running application, rebuilt once per frame at Stage::Input from the
// device events queued since the previous frame: SDL events when a window is open, and events that
// tests inject. Input (Input.h) reads it the way the game asks.
//
// Events inside a frame are applied in order, but a press and a release of the same button or
// finger in one frame are spread over two frames, so a quick tap is never lost: the frame sees the
// press (down / Began), the next one the release (up / Ended).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem : public ApplicationExtension {
public:
    explicit InputSystem(Application& app);
    ~InputSystem() override;

    static InputSystem* Find();  // null without a running application
    static InputSystem& Current();

    // --- device events (tests inject these; the SDL pump writes them too) ---
    void InjectMouseMove(glm::vec2 position);
    void InjectMouseButton(int button, bool down, std::optional<glm::vec2> position = std::nullopt);
    void InjectMouseWheel(glm::vec2 delta);
    void InjectTouchDown(int fingerId, glm::vec2 position);
    void InjectTouchMove(int fingerId, glm::vec2 position);
    void InjectTouchUp(int fingerId, glm::vec2 position);
    void InjectTouchCancel(int fingerId);
    void InjectKey(KeyCode key, bool down);
    void InjectText(std::string utf8);

    // Pumps SDL events into the queue at every Stage::Input while SDL video runs (a window is
    // open).
    void SetPumpSdlEvents(bool on) { pumpSdl_ = on; }

    // --- the frame's state ---
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseScrollDelta() const { return scrollDelta_; }
    bool mousePresent() const { return mousePresent_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(KeyCode k) const { return keys_.count(k) > 0; }
    bool GetKeyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
    bool GetKeyUp(KeyCode k) const { return keysUp_.count(k) > 0; }
    bool anyKey() const { return !keys_.empty() || mouseHeld_ != 0; }
    bool anyKeyDown() const { return !keysDown_.empty() || mouseDown_ != 0; }
    const std::string& inputString() const { return inputString_; }

    // The primary touch drives mouse button 0 and the mouse position (on by default).
    bool simulateMouseWithTouches = true;

    // Applies the queued events; Stage::Input calls it.
    void Update();

private:
    enum class Kind {
        MouseMove,
        MouseButton,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Key,
        Text
    };
    struct RawEvent {
        Kind kind;
        int id = 0;  // button, finger or key
        bool down = false;
        glm::vec2 value{0.0f};
        bool hasPosition = false;
        std::string text;
    };
    struct Finger {
        Touch touch;
        bool beganThisFrame = false;
        bool movedThisFrame = false;
        float lastChange = 0.0f;
    };

    void PumpSdl();
    void Apply(const RawEvent& e, std::vector<RawEvent>& deferred);
    void SetMouseButton(int button, bool down, std::vector<RawEvent>& deferred, const RawEvent& e);
    Finger* FindFinger(int id);
    static int Category(Kind k);

    Application& app_;
    EventHandle hook_;
    bool pumpSdl_ = true;  // only acts once a window has initialised SDL video
    std::vector<RawEvent> queue_;

    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scrollDelta_{0.0f};
    bool mousePresent_ = false;
    unsigned mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;  // bit per button
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    int primaryFinger_ = -1;
    std::unordered_set<KeyCode> keys_, keysDown_, keysUp_;
    std::string inputString_;
    std::unordered_map<int64_t, int> sdlFingerIds_;
};

}  // namespace engine
