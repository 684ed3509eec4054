#pragma once
// The hero screen: the hero cards, the details panel of the selected hero and every hero's stat
// sheet under them.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Window.h"

namespace game {

class HeroCollectionView;
class HeroDetailsView;
class UpgradesList;

class HeroWindow : public Window {
public:
    engine::Ref<game::HeroCollectionView> HeroCollectionView;
    engine::Ref<game::HeroDetailsView> HeroDetailsView;

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The stat sheets: one upgrade card per hero.
    engine::Ref<UpgradesList> heroUpgrades;

    void Show() override;
    // Closes, then lets the details panel drop its hero preview.
    void Close() override;

private:
    void LockSheetsOfLockedHeroes();
};

}  // namespace game
