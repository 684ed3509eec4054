#include "game/onboarding/narrative/SlideBoth.h"

#include <algorithm>

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> SlideBoth::Trigger(NarrativeView& view) {
    struct Side {
        engine::Ref<NarrativeCharacterView> slot;
        const std::string& visual;
    };
    const Side sides[] = {{view.CharacterLeft, CharacterLeftVisual},
                          {view.CharacterRight, CharacterRightVisual}};
    for (const Side& side : sides)
        if (side.slot && !side.slot->CurrentCharacter.empty() &&
            side.slot->CurrentCharacter != side.visual)
            side.slot->SlideOut(AnimOutSpeed);
    auto outWait = view.Wait(AnimOutSpeed);
    co_await outWait;
    for (const Side& side : sides) {
        if (!side.slot || side.slot->CurrentCharacter == side.visual) continue;
        side.slot->SetCharacter(side.visual);
        if (!side.visual.empty()) side.slot->SlideIn(AnimInSpeed);
    }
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
