#include "game/onboarding/narrative/Rotate.h"

#include <algorithm>

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> Rotate::Trigger(NarrativeView& view) {
    const float half = AnimSpeed * 0.5f;
    struct Side {
        engine::Ref<NarrativeCharacterView> slot;
        const std::string& visual;
    };
    const Side sides[] = {{view.CharacterLeft, CharacterLeftVisual},
                          {view.CharacterRight, CharacterRightVisual}};
    for (const Side& side : sides)
        if (side.slot && !side.visual.empty()) side.slot->StartRotate(half);
    auto turnWait = view.Wait(half);
    co_await turnWait;
    for (const Side& side : sides) {
        if (!side.slot || side.visual.empty()) continue;
        side.slot->SetCharacter(side.visual);
        side.slot->EndRotate(half);
    }
    const float rest = std::max(0.0f, Duration - half);
    if (rest > 0.0f) {
        auto restWait = view.Wait(rest);
        co_await restWait;
    }
}

void Rotate::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("CharacterLeftVisual", CharacterLeftVisual);
    r.Field("CharacterRightVisual", CharacterRightVisual);
    r.Field("AnimSpeed", AnimSpeed);
}

}  // namespace game
