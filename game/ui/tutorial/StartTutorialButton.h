#pragma once
// A button that starts a named tutorial when clicked (templates carry it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class StartTutorialButton : public engine::Component {
public:
    std::string _tutorialToStartName;
    engine::Ref<engine::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
