/*
 * Starts the slide of each flagged slot and then waits for Duration, not AnimSpeed, so a Duration
 * shorter than AnimSpeed lets the next step begin while a portrait is still moving.
 */
#include "game/onboarding/narrative/SlideOut.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> SlideOut::Trigger(NarrativeView& view) {
    view.ForEachSlot(LeftSlideOut, RightSlideOut,
                     [this](NarrativeCharacterView& slot, bool chosen) {
                         if (chosen) slot.SlideOut(AnimSpeed);
                     });
    auto wait = view.Wait(Duration);
    co_await wait;
}

void SlideOut::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("LeftSlideOut", LeftSlideOut);
    r.Field("RightSlideOut", RightSlideOut);
    r.Field("AnimSpeed", AnimSpeed);
}

}  // namespace game
