#include "game/screens/HomeWindow.h"

#include "game/core/ILevelProgress.h"
#include "game/core/ITutorialRegistry.h"
#include "game/core/Service.h"
#include "game/screens/HomeScreenButtonBase.h"

namespace game {

void HomeWindow::OnWindowOpened() {
    engine::Ref<HomeWindow> self(this);
    for (auto& ref : _homeButtons) {
        HomeScreenButtonBase* tab = ref.get();
        if (!tab) continue;
        tab->OnSelected.Add(
            [self](HomeScreenButtonBase& clicked) {
                if (auto* w = self.get()) w->OnButtonSelected(clicked);
            },
            this);
        tab->UpdateState(tab->IsDefault());
    }
    // The second level is where upgrades start to matter: show the shop's upgrade once.
    if (Service::LevelProgress().CurrentLevelNo() == 2)
        if (ITutorialRegistry* tutorials = Service::TutorialRegistry())
            tutorials->StartTutorial("TroopUpgrade", false, -1);
}

void HomeWindow::OnButtonSelected(HomeScreenButtonBase& clicked) {
    for (auto& ref : _homeButtons)
        if (HomeScreenButtonBase* tab = ref.get()) tab->UpdateState(tab == &clicked);
}

void HomeWindow::OnDestroy() {
    // The selected tab closes its window with the home screen.
    for (auto& ref : _homeButtons) {
        if (HomeScreenButtonBase* tab = ref.get()) {
            tab->UpdateState(false);
            tab->OnSelected.RemoveOwner(this);
        }
    }
    Window::OnDestroy();
}

}  // namespace game
