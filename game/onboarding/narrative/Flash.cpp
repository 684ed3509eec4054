#include "game/onboarding/narrative/Flash.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> Flash::Trigger(NarrativeView& view) {
    if (auto* flash = view.FlashObject.get()) {
        // Off and on again: the effect on it starts over.
        flash->SetActive(false);
        flash->SetActive(true);
    }
    auto wait = view.Wait(Duration);
    co_await wait;
}

void Flash::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
}

}  // namespace game
