#pragma once
// Points at one board cell and turns the player's next tap on it into a tap on the board (the
// overlay would take the real one). The windows below get their input back when it is used or
// goes.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace game {

class ClickTutorialWindow : public Window {
public:
    ClickTutorialWindow() { destroyOnClose = true; }

    engine::Ref<engine::GameObject> tutorialHandParent;
    engine::Ref<engine::Button> clickButton;

    void SetupHexClick(glm::ivec2 clickPosition, std::function<void()> callback);
    const glm::vec3& ClickPosition() const { return _clickPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    glm::vec3 _clickPosition{0.0f};
    std::function<void()> _onClickCallback;
};

}  // namespace game
