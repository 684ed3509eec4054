#pragma once
// The home screen's settings button: opens the settings pop-up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class SettingsButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
