#pragma once
// The results window of a lost level; it only closes.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace game {

class LevelFailedWindow : public Window {
public:
    engine::Ref<engine::Button> _continueButton;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
