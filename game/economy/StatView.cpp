/*
 * Copies one stat's display data into its widgets; a widget whose reference yields null is
 * skipped.
 */
#include "game/economy/StatView.h"

namespace game {

void StatView::Init(const StatDisplayData& statString) {
    if (engine::Text* t = nameText.get()) t->SetText(statString.Name);
    if (engine::Text* t = valueText.get()) t->SetText(statString.Value);
    if (engine::Image* i = icon.get()) i->SetSprite(statString.Icon);
}

}  // namespace game
