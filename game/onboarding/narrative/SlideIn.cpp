/*
 * Sets each named portrait before starting its slide, so the new picture is the one that moves; a
 * slot with an empty name is left as it is.
 */
#include "game/onboarding/narrative/SlideIn.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> SlideIn::Trigger(NarrativeView& view) {
    view.ForEachSlot(CharacterLeftVisual, CharacterRightVisual,
                     [this](NarrativeCharacterView& slot, const std::string& visual) {
                         if (visual.empty()) return;
                         slot.SetCharacter(visual);
                         slot.SlideIn(AnimSpeed);
                     });
    auto wait = view.Wait(Duration);
    co_await wait;
}

}  // namespace game
