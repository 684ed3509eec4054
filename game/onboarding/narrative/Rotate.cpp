/*
 * Changes a speaker's portrait halfway through a turn: a slot with a named visual starts to
 * rotate, then gets its new character and finishes the rotation after half of AnimSpeed. A slot
 * whose visual is empty is left as it is.
 */
#include "game/onboarding/narrative/Rotate.h"

#include <algorithm>

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> Rotate::Trigger(NarrativeView& view) {
    const float half = AnimSpeed * 0.5f;
    view.ForEachSlot(CharacterLeftVisual, CharacterRightVisual,
                     [half](NarrativeCharacterView& slot, const std::string& visual) {
                         if (!visual.empty()) slot.StartRotate(half);
                     });
    auto turnWait = view.Wait(half);
    co_await turnWait;
    view.ForEachSlot(CharacterLeftVisual, CharacterRightVisual,
                     [half](NarrativeCharacterView& slot, const std::string& visual) {
                         if (visual.empty()) return;
                         slot.SetCharacter(visual);
                         slot.EndRotate(half);
                     });
    // AnimSpeed is used as a time in seconds: with 0.4 and a Duration of 1, the first wait takes
    // 0.2 and this one 0.8. If Duration is no longer than the first half, the step ends without
    // waiting for the second.
    const float rest = std::max(0.0f, Duration - half);
    if (rest > 0.0f) {
        auto restWait = view.Wait(rest);
        co_await restWait;
    }
}

}  // namespace game
