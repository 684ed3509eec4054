/*
 * Loads one quest definition and finds a target's place in it by comparing pointers, so an equal
 * copy of a target gives -1.
 */
#include "game/meta/QuestData.h"

namespace game {

int QuestData::IndexOf(const QuestTarget* target) const {
    for (size_t i = 0; i < TargetVariants.size(); ++i)
        if (TargetVariants[i].get() == target) return static_cast<int>(i);
    return -1;
}

void QuestData::Read(const engine::AssetReader& r) {
    r.Field("QuestListener", QuestListener);
    r.Field("TargetVariants", TargetVariants);
    // Replaces any index the asset gave; null entries are skipped but still count.
    for (size_t i = 0; i < TargetVariants.size(); ++i)
        if (TargetVariants[i]) TargetVariants[i]->variantIndex = static_cast<int>(i);
}

}  // namespace game
