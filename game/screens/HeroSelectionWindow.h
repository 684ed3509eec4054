#pragma once
// A hero picker kept for a later onboarding; nothing opens it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace game {

class HeroSelectionWindow : public Window {
public:
    std::string tutorialName;
    std::string tutorial2Name;
    float selectedScale = 1.0f;
    float deSelectedScale = 1.0f;
    float scaleDuration = 0.0f;
    engine::Ease scaleEase = engine::Ease::Linear;
    std::vector<engine::Ref<engine::GameObject>> heroInfos;
    engine::Ref<engine::Button> getButton;
    int _selectedIndex = 0;
};

}  // namespace game
