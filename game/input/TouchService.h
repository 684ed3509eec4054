#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "game/core/IService.h"

namespace game {

// Turns the pointer into six screen-space events, raised inside OnUpdate: touch begin, touch
// (every held frame), swipe (movement since the last frame), touch end (a press that stayed a
// click), hold end (every release) and pinch zoom. Touch screens are read on phones and tablets,
// the mouse elsewhere, so the same listeners serve both.
class TouchService : public IService {
public:
    TouchService();

    engine::Event<glm::vec3> OnTouchBegin;
    engine::Event<glm::vec2> OnSwiped;
    engine::Event<glm::vec3> OnTouchEnd;
    engine::Event<glm::vec3> OnTouch;
    engine::Event<glm::vec3> OnTouchHoldEnd;
    engine::Event<glm::vec3, float> OnPinchZoom;  // centre, spread change in pixels

    // While disabled only pinch zoom is raised.
    void Enable(bool isEnabled) { _isEnabled = isEnabled; }

    void OnUpdate() override;
    void DeInit() override;

    // Squared click radius in pixels: 1% of the shorter screen side at construction.
    float ClickThreshold() const { return _clickThreshold; }
    // Reads touches (true) or the mouse; tests of the touch path switch it.
    void SetMobileForTests(bool isMobile) { _isMobile = isMobile; }

private:
    void UpdateTouch();
    void UpdateMouse();
    void UpdateKeyboard();
    void PinchTouches();
    void TouchBegin(glm::vec3 point);
    void Touch(glm::vec3 point);
    void TouchMoved(glm::vec2 delta);
    void CheckClickDistance(glm::vec3 point);
    void TouchEnd(glm::vec3 point);

    bool _isMobile = false;
    glm::vec3 _touchBeginPosition{0.0f};
    glm::vec3 _oldMousePosition{0.0f};
    int _currentFingerId = 0;
    bool _isTouch = false;
    bool _isClick = false;
    bool _isPinching = false;
    float _clickThreshold = 0.0f;
    bool _isEnabled = true;
};

}  // namespace game
