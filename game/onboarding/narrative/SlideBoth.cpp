/*
 * Changes portraits in two passes over the slots with a wait between them, so that the old picture
 * has AnimOutSpeed seconds to leave before SetCharacter replaces it.
 */
#include "game/onboarding/narrative/SlideBoth.h"

#include <algorithm>

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> SlideBoth::Trigger(NarrativeView& view) {
    view.ForEachSlot(CharacterLeftVisual, CharacterRightVisual,
                     [this](NarrativeCharacterView& slot, const std::string& visual) {
                         if (!slot.CurrentCharacter.empty() && slot.CurrentCharacter != visual)
                             slot.SlideOut(AnimOutSpeed);
                     });
    auto outWait = view.Wait(AnimOutSpeed);
    co_await outWait;
    view.ForEachSlot(CharacterLeftVisual, CharacterRightVisual,
                     [this](NarrativeCharacterView& slot, const std::string& visual) {
                         // An unchanged slot skipped the first pass too. An empty name still
                         // reaches SetCharacter, but nothing slides in.
                         if (slot.CurrentCharacter == visual) return;
                         slot.SetCharacter(visual);
                         if (!visual.empty()) slot.SlideIn(AnimInSpeed);
                     });
    // The first wait has used part of Duration: by default 0.5 - 0.1 leaves 0.4 seconds. A
    // Duration below AnimOutSpeed gives 0, not a negative wait.
    auto inWait = view.Wait(std::max(0.0f, Duration - AnimOutSpeed));
    co_await inWait;
}

void SlideBoth::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("CharacterLeftVisual", CharacterLeftVisual);
    r.Field("CharacterRightVisual", CharacterRightVisual);
    r.Field("AnimOutSpeed", AnimOutSpeed);
    r.Field("AnimInSpeed", AnimInSpeed);
}

}  // namespace game
