/*
 * Spawns the effects of a dialog step on the left and right speaker slots, then waits for
 * Duration. The effects outlive the wait when DestroyAfterSeconds is longer, so the next step can
 * start while they still play.
 */
#include "game/onboarding/narrative/FX.h"

#include "engine/resources/Templates.h"
#include "engine/task/DelayedDestroy.h"
#include "game/onboarding/narrative/NarrativeView.h"

namespace game {

engine::Task<> FX::Trigger(NarrativeView& view) {
    view.ForEachSlot(FXLeft, FXRight, [this](NarrativeCharacterView& slot, const std::string& fx) {
        if (fx.empty()) return;
        auto effect = engine::Instantiate(fx, &slot.transform());
        if (!effect) return;
        // The effect is a child of the slot, not of PrefabParent: it starts at the portrait's
        // place but doesn't move with its tweens.
        if (slot.PrefabParent) effect->transform().SetPosition(slot.PrefabParent->position());
        engine::Destroy(effect.get(), DestroyAfterSeconds);
    });
    auto wait = view.Wait(Duration);
    co_await wait;
}

void FX::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Duration", Duration);
    r.Field("FXLeft", FXLeft);
    r.Field("FXRight", FXRight);
    r.Field("DestroyAfterSeconds", DestroyAfterSeconds);
}

}  // namespace game
