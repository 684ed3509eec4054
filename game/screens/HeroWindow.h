#pragma once
// The hero screen: the hero cards and the details panel of the selected hero.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Window.h"

namespace game {

class HeroCollectionView;
class HeroDetailsView;

class HeroWindow : public Window {
public:
    engine::Ref<game::HeroCollectionView> HeroCollectionView;
    engine::Ref<game::HeroDetailsView> HeroDetailsView;

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show() override;
    // Closes, then lets the details panel drop its hero preview.
    void Close() override;
};

}  // namespace game
