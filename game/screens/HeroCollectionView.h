#pragma once
// The hero cards of the hero window: one card per hero of the upgrade settings, built when the
// collection is created. Tapping a card shows its hero in the window's details panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class HeroCardView;
class HeroWindow;

class HeroCollectionView : public engine::Component {
public:
    std::string heroCardViewPrefab;  // template of a HeroCardView
    engine::Ref<engine::Transform> container;

    game::HeroWindow* heroWindow() const { return HeroWindow.get(); }
    const std::vector<engine::Ref<HeroCardView>>& HeroCardViews() const { return _heroCardViews; }
    HeroCardView* selectedCardView() const { return _selectedCardView.get(); }

    // Builds the cards (once) and selects the first.
    void Build(game::HeroWindow& window);
    void Select(HeroCardView& card);

private:
    engine::Ref<game::HeroWindow> HeroWindow;
    engine::Ref<HeroCardView> _selectedCardView;
    engine::Ref<HeroCardView> _equippedCardView;
    std::vector<engine::Ref<HeroCardView>> _heroCardViews;
};

}  // namespace game
