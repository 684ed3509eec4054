#pragma once
// One quest definition of the quest settings: the listener class to create and its target
// variants. A definition's place in the settings identifies it in saves.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/meta/QuestTarget.h"

namespace game {

struct QuestData {
    std::string QuestListener;  // class name of the listener
    std::vector<std::shared_ptr<QuestTarget>> TargetVariants;

    // The target's place in TargetVariants, or -1.
    int IndexOf(const QuestTarget* target) const;

    // Each target's variantIndex becomes its place in the list, as the settings editor keeps it.
    void Read(const engine::AssetReader& r);
};

// A target drawn for a quest, with the definition it belongs to (not saved).
struct QuestVariant {
    int QuestDataIndex = 0;
    const game::QuestData* QuestData = nullptr;
    std::shared_ptr<QuestTarget> Target;
};

}  // namespace game
