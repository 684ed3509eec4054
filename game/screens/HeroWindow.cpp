#include "game/screens/HeroWindow.h"

#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"

namespace game {

void HeroWindow::Show() {
    Window::Show();
    // The cards are made on the first showing; each showing selects again what was selected.
    if (game::HeroCollectionView* c = HeroCollectionView.get()) c->Build(*this);
}

void HeroWindow::Close() {
    Window::Close();
    if (game::HeroDetailsView* d = HeroDetailsView.get()) d->Close();
}

}  // namespace game
