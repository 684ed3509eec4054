#include "game/onboarding/narrative/SlideIn.h"

#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> SlideIn::Trigger(NarrativeView& view) {
    if (!CharacterLeftVisual.empty() && view.CharacterLeft) {
        view.CharacterLeft->SetCharacter(CharacterLeftVisual);
        view.CharacterLeft->SlideIn(AnimSpeed);
    }
    if (!CharacterRightVisual.empty() && view.CharacterRight) {
        view.CharacterRight->SetCharacter(CharacterRightVisual);
        view.CharacterRight->SlideIn(AnimSpeed);
    }
    auto wait = view.Wait(Duration);
    co_await wait;
}

void SlideIn::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("CharacterLeftVisual", CharacterLeftVisual);
    r.Field("CharacterRightVisual", CharacterRightVisual);
    r.Field("AnimSpeed", AnimSpeed);
}

}  // namespace game
