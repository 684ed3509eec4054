#pragma once
// The lobby: a row of tabs, each opening its own window while it is selected.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/Window.h"

namespace game {

class HomeScreenButtonBase;

class HomeWindow : public Window {
public:
    std::vector<engine::Ref<HomeScreenButtonBase>> _homeButtons;
    engine::Ref<engine::GameObject> windowSelector;

    void OnWindowOpened() override;
    void OnButtonSelected(HomeScreenButtonBase& tab);

protected:
    void OnDestroy() override;
};

}  // namespace game
