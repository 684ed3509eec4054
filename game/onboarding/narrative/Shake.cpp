/*
 * Punches each slot whose flag is set and then holds the step for Duration, which is separate from
 * AnimSpeed, so the step can end before or after the punch.
 */
#include "game/onboarding/narrative/Shake.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> Shake::Trigger(NarrativeView& view) {
    view.ForEachSlot(ShakeLeft, ShakeRight, [this](NarrativeCharacterView& slot, bool chosen) {
        if (chosen) slot.Shake(AnimSpeed);
    });
    auto wait = view.Wait(Duration);
    co_await wait;
}

void Shake::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("ShakeLeft", ShakeLeft);
    r.Field("ShakeRight", ShakeRight);
    r.Field("AnimSpeed", AnimSpeed);
}

}  // namespace game
