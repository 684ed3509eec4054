/*
 * Creates one card for each hero in the upgrades config and shows the selected hero in the
 * window's details panel. Build stores the window first, because Select reaches the details
 * through it, then fills the container and selects the first card; later clicks go through the
 * same Select.
 */
#include "game/screens/HeroCollectionView.h"

#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "game/core/ConfigsData.h"
#include "game/economy/HeroData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroDetailsView.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/RarityColors.h"

namespace game {

void HeroCollectionView::Build(game::HeroWindow& window) {
    // Updated even when the cards already exist, so a repeated Build only points the collection at
    // the given window.
    HeroWindow = &window;
    if (!_heroCardViews.empty()) return;
    auto config = ConfigsData::Exists() ? ConfigsData::Upgrades() : nullptr;
    // The card list stays empty here, so a later Build can try again.
    if (!config) return;
    engine::Transform* parent = container ? container.get() : &transform();
    for (const auto& data : config->UpgradeDatas) {
        // Entries of the config that are not heroes give null and get no card.
        auto hero = std::dynamic_pointer_cast<HeroData>(data);
        if (!hero) continue;
        engine::Ref<engine::GameObject> go = engine::Instantiate(heroCardViewPrefab, parent);
        HeroCardView* card = go ? go->GetComponent<HeroCardView>() : nullptr;
        if (!card) continue;
        go->SetName(hero->name);
        if (auto* back = go->GetComponent<engine::Image>())
            back->SetColor(RarityColors::CardBack(hero->Rarity));
        card->Setup(this, hero);
        engine::Ref<HeroCardView> ref(card);
        engine::Ref<HeroCollectionView> self(this);
        if (engine::Button* b = card->button.get())
            b->onClick.AddListener(
                [self, ref] {
                    if (HeroCollectionView* c = self.get())
                        if (HeroCardView* cv = ref.get()) c->Select(*cv);
                },
                this);
        _heroCardViews.push_back(ref);
    }
    // Selecting a card at once fills the details panel before the first click.
    if (!_heroCardViews.empty())
        if (HeroCardView* first = _heroCardViews.front().get()) Select(*first);
}

void HeroCollectionView::Select(HeroCardView& card) {
    _selectedCardView = &card;
    game::HeroWindow* window = HeroWindow.get();
    if (!window || !card.HeroData) return;
    if (HeroDetailsView* details = window->HeroDetailsView.get()) details->Setup(card.HeroData);
}

}  // namespace game
