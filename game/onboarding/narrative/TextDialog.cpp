/*
 * Opens the bubble first and hands over the lines only after AnimSpeed seconds, so the text does
 * not start in a half-open bubble; without a TextView the wait still runs.
 */
#include "game/onboarding/narrative/TextDialog.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> TextDialog::Trigger(NarrativeView& view) {
    if (view.TextView) view.TextView->Show(AnimSpeed, RightIsTalking);
    auto wait = view.Wait(AnimSpeed);
    co_await wait;
    view.PlayText(Speech);
}

void TextDialog::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("RightIsTalking", RightIsTalking);
    r.Field("Speech", Speech);
    r.Field("AnimSpeed", AnimSpeed);
}

}  // namespace game
