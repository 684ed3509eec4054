#pragma once
// The play tab's window: the level to play and the button that starts it.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class MenuWindow : public Window {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> startButton;

    void OnWindowOpened() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
